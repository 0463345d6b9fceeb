#include "AboutDlg.h"

#include "VersionInfo.h"
#include "platform/ResourceIds.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

// The template is laid out in dialog units of its 8-point font: a horizontal unit is a quarter
// of the font's average character width, a vertical unit an eighth of its height.
constexpr double kPixelsPerUnitX = 1.5;
constexpr double kPixelsPerUnitY = 1.625;

QRect DialogUnits(int x, int y, int cx, int cy)
{
    auto px = [](int n) { return static_cast<int>(n * kPixelsPerUnitX); };
    auto py = [](int n) { return static_cast<int>(n * kPixelsPerUnitY); };
    return {px(x), py(y), px(cx), py(cy)};
}

QLabel* AddText(QWidget* pParent, int nId, const char* szText, const QRect& rect)
{
    auto* pLabel = new QLabel(QString::fromLatin1(szText), pParent);
    pLabel->setObjectName(QString::number(nId));
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pLabel->setGeometry(rect);
    return pLabel;
}

QString VersionString(std::string_view name)
{
    const std::optional<std::string_view> value
        = VerQueryValue(StringFileInfoKey(VerQueryTranslation(), name));
    return value ? QString::fromUtf8(value->data(), static_cast<qsizetype>(value->size()))
                 : QString();
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* pParent)
    : CDialog(pParent)
{
    setObjectName(QString::number(ids::IDD_ABOUTBOX));
    setWindowTitle(QStringLiteral("About chess"));
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);
    setFixedSize(DialogUnits(0, 0, 200, 82).size());

    auto* pIcon = new QLabel(this);
    const QRect iconRect = DialogUnits(11, 17, 18, 20);
    pIcon->setGeometry(iconRect);
    pIcon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    m_wndDescription
        = AddText(this, ids::IDC_ABOUT_DESCRIPTION, "FileDescription", DialogUnits(40, 10, 119, 8));
    m_wndVersion
        = AddText(this, ids::IDC_ABOUT_VERSION, "ProductVersion", DialogUnits(40, 25, 119, 8));
    auto* pOk = new QPushButton(QStringLiteral("OK"), this);
    pOk->setObjectName(QString::number(ids::IDOK));
    pOk->setGeometry(DialogUnits(84, 60, 32, 14));
    pOk->setDefault(true);
    connect(pOk, &QPushButton::clicked, this, &CAboutDlg::accept);
    m_wndCopyright
        = AddText(this, ids::IDC_ABOUT_COPYRIGHT, "LegalCopyright", DialogUnits(40, 41, 119, 8));
}

void CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const QString strDescription = QStringLiteral("About %1").arg(VersionString("FileDescription"));
    m_wndDescription->setText(strDescription);
    setWindowTitle(strDescription);
    m_wndVersion->setText(QStringLiteral("Version %1").arg(VersionString("ProductVersion")));
    m_wndCopyright->setText(VersionString("LegalCopyright"));

    if (QWidget* pOwner = parentWidget()) {
        winId(); // a window that exists knows the size of its frame, where the system tells it
        const QScreen* pScreen = pOwner->screen();
        move(CenterOver(pOwner->frameGeometry(), frameGeometry().size(),
            pScreen ? pScreen->geometry() : QRect()));
    }
}

QPoint CenterOver(const QRect& owner, const QSize& dialog, const QRect& screen)
{
    // A window rectangle's right and bottom edges lie just outside it.
    const int nRight = owner.x() + owner.width();
    const int nBottom = owner.y() + owner.height();
    auto place = [](int nCentre, int nSize, int nScreenEnd) {
        int nPos = nCentre - nSize / 2;
        if (nPos < 0)
            nPos = 0;
        else if (nPos + nSize > nScreenEnd)
            nPos = nScreenEnd - nSize;
        return nPos;
    };
    return {place((owner.x() + nRight) / 2, dialog.width(), screen.x() + screen.width()),
        place((owner.y() + nBottom) / 2, dialog.height(), screen.y() + screen.height())};
}
