#include "AboutDlg.h"

#include "VersionInfo.h"
#include "platform/DialogTemplate.h"
#include "platform/Screen.h"
#include "platform/WindowRect.h"
#include "platform/core/ResourceIds.h"

#include <QApplication>
#include <QLabel>

CAboutDlg::CAboutDlg(QWidget* pParent)
    : CDialog(ids::IDD_ABOUTBOX, pParent)
{
    CDialogTemplate dlgTemplate(*this, QStringLiteral("About chess"), 200, 82);
    // A static icon takes the size of its 32 x 32 icon wherever the template places it.
    QLabel* pIcon = dlgTemplate.AddLabel(QString(), 11, 17, 18, 20, false);
    pIcon->resize(32, 32);
    pIcon->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    auto addText = [&](int nId, const char* szText, int y) {
        QLabel* pText = dlgTemplate.AddLabel(QString::fromLatin1(szText), 40, y, 119, 8, false);
        pText->setObjectName(QString::number(nId));
        return pText;
    };
    m_wndDescription = addText(ids::IDC_ABOUT_DESCRIPTION, "FileDescription", 10);
    m_wndVersion = addText(ids::IDC_ABOUT_VERSION, "ProductVersion", 25);
    dlgTemplate.AddButton(ids::IDOK, QStringLiteral("OK"), 84, 60, 32, 14, true);
    m_wndCopyright = addText(ids::IDC_ABOUT_COPYRIGHT, "LegalCopyright", 41);
}

void CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const QString strDescription
        = QStringLiteral("About %1").arg(QString::fromUtf8(kFileDescription));
    m_wndDescription->setText(strDescription);
    setWindowTitle(strDescription);
    m_wndVersion->setText(QStringLiteral("Version %1").arg(QString::fromUtf8(kProductVersion)));
    m_wndCopyright->setText(QString::fromUtf8(kLegalCopyright));

    // Centred by the box's window rectangle, border included, which the window system tells
    // before the box is first shown.
    if (QWidget* pOwner = parentWidget()) {
        const QRect rect = GetWindowRect(this);
        MoveWindow(this,
            QRect(CenterOver(GetWindowRect(pOwner), rect.size(), GetScreenGeometry(pOwner)),
                rect.size()));
    }
}

QPoint CenterOver(const QRect& owner, const QSize& dialog, const QRect& screen)
{
    // A window rectangle's right and bottom edges lie just outside it.
    const int nRight = owner.x() + owner.width();
    const int nBottom = owner.y() + owner.height();
    return {CentredEdge(
                (owner.x() + nRight) / 2, dialog.width(), screen.x(), screen.x() + screen.width()),
        CentredEdge(
            (owner.y() + nBottom) / 2, dialog.height(), screen.y(), screen.y() + screen.height())};
}
