#include "DialogTemplate.h"

#include "Dialog.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ResourceIds.h"

#include <QButtonGroup>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <string>

namespace {

int MulDiv(int nNumber, int nNumerator, int nDenominator)
{
    return (nNumber * nNumerator * 2 + nDenominator) / (nDenominator * 2);
}

enum class ParsedInt
{
    Ok,
    NotInteger,
    OutOfRange
};

ParsedInt ParseInt(QStringView text, int nMin, int nMax, int& nValue)
{
    text = text.trimmed();
    bool bNegative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        bNegative = text.front() == u'-';
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return ParsedInt::NotInteger;
    // Digits beyond what any int can hold only need to be known as too large, so the
    // accumulator stops growing instead of overflowing.
    constexpr long long nBeyondInt = 1LL << 40;
    long long nMagnitude = 0;
    for (const QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            return ParsedInt::NotInteger;
        if (nMagnitude < nBeyondInt)
            nMagnitude = nMagnitude * 10 + (ch.unicode() - u'0');
    }
    const long long nSigned = bNegative ? -nMagnitude : nMagnitude;
    if (nSigned < nMin || nSigned > nMax)
        return ParsedInt::OutOfRange;
    nValue = static_cast<int>(nSigned);
    return ParsedInt::Ok;
}

// Shows the start of a text too long for the field, as a freshly filled edit does.
void ExchangeIntoEdit(QLineEdit* pEdit, const QString& strValue)
{
    pEdit->setText(strValue);
    pEdit->setCursorPosition(0);
}

// The templates' 8-point face where the system has it installed. Elsewhere the system's
// sans-serif face: what asking for the missing face gives too, but found without the search for
// a stand-in that a missing face costs. The installed families are looked at directly: asking
// fontconfig first what the name stands for would cost a substitution of its own at start-up.
QFont DialogFont()
{
    const QString strTemplateFace = QStringLiteral("MS Sans Serif");
    QFont font(QFontDatabase::families().contains(strTemplateFace, Qt::CaseInsensitive)
            ? strTemplateFace
            : QStringLiteral("Sans Serif"),
        8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The buttons that exclude `pRadio` and it: its button group, else its auto-exclusive
// siblings.
QList<QAbstractButton*> ExclusiveSetOf(QRadioButton* pRadio)
{
    if (pRadio->group())
        return pRadio->group()->buttons();
    QList<QAbstractButton*> set;
    for (QAbstractButton* pButton :
        pRadio->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
        if (pButton->autoExclusive() && pButton->isCheckable() && !pButton->group())
            set.push_back(pButton);
    }
    return set;
}

// Tab enters a set of radio buttons at its checked one, whichever way it was checked; the
// arrow keys move within the set. The tab order itself stays that of the template.
void KeepTabStopOnChecked(QRadioButton* pRadio)
{
    QObject::connect(pRadio, &QRadioButton::toggled, pRadio, [pRadio](bool bChecked) {
        if (!bChecked)
            return;
        for (QAbstractButton* pButton : ExclusiveSetOf(pRadio)) {
            const int nPolicy = pButton->focusPolicy();
            pButton->setFocusPolicy(Qt::FocusPolicy(
                pButton == pRadio ? nPolicy | Qt::TabFocus : nPolicy & ~Qt::TabFocus));
        }
    });
}

// A field that cannot be edited shows the window's background instead of the white of an
// editable one, as read-only fields do on the desktop.
void LookReadOnly(QLineEdit* pEdit)
{
    QPalette palette = pEdit->palette();
    for (const QPalette::ColorGroup group :
        {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Base, palette.brush(group, QPalette::Window));
    pEdit->setPalette(palette);
}

// The width `pControl` needs to show its text whole, or 0 for a control without text.
int NeededWidth(const QWidget* pControl)
{
    const QFontMetrics metrics = pControl->fontMetrics();
    if (const auto* pLabel = qobject_cast<const QLabel*>(pControl)) {
        if (pLabel->text().isEmpty())
            return 0;
        const int nFrame = pLabel->width() - pLabel->contentsRect().width();
        return metrics.horizontalAdvance(pLabel->text()) + nFrame;
    }
    if (const auto* pRadio = qobject_cast<const QRadioButton*>(pControl))
        return pRadio->sizeHint().width();
    if (const auto* pButton = qobject_cast<const QPushButton*>(pControl)) {
        // The text without its mnemonic mark, the bevel and a little air each side.
        const int nBevel = 2 * pButton->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        return metrics.horizontalAdvance(QString(pButton->text()).remove(u'&')) + nBevel + 4;
    }
    if (const auto* pGroup = qobject_cast<const QGroupBox*>(pControl))
        return metrics.horizontalAdvance(pGroup->title()) + 16;
    return 0;
}

bool RefuseField(QLineEdit* pEdit)
{
    pEdit->setFocus();
    pEdit->selectAll();
    return false;
}

} // namespace

CDialogTemplate::CDialogTemplate(CDialog& dlg, const QString& strCaption, int cx, int cy)
    : m_dlg(dlg)
{
    m_dlg.setFont(DialogFont());
    const QFontMetrics metrics(m_dlg.font());
    const int nAlphabetWidth = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_nBaseX = (nAlphabetWidth / 26 + 1) / 2;
    m_nBaseY = metrics.height();

    m_dlg.setWindowTitle(strCaption);
    m_dlg.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    m_dlg.setFixedSize(MulDiv(cx, m_nBaseX, 4), MulDiv(cy, m_nBaseY, 8));
}

QPushButton* CDialogTemplate::AddButton(
    int nId, const QString& strText, int x, int y, int cx, int cy, bool bDefault)
{
    auto* pButton = new QPushButton(strText, &m_dlg);
    pButton->setDefault(bDefault);
    Place(pButton, nId, x, y, cx, cy);
    FollowInTabOrder(pButton);
    if (nId == ids::IDOK)
        QObject::connect(pButton, &QPushButton::clicked, &m_dlg, &CDialog::accept);
    else if (nId == ids::IDCANCEL)
        QObject::connect(pButton, &QPushButton::clicked, &m_dlg, &CDialog::reject);
    return pButton;
}

QRadioButton* CDialogTemplate::AddRadio(
    int nId, const QString& strText, int x, int y, int cx, int cy)
{
    auto* pRadio = new QRadioButton(strText, &m_dlg);
    Place(pRadio, nId, x, y, cx, cy);
    FitText(pRadio, false);
    FollowInTabOrder(pRadio);
    KeepTabStopOnChecked(pRadio);
    return pRadio;
}

QLineEdit* CDialogTemplate::AddEdit(int nId, int x, int y, int cx, int cy, bool bReadOnly)
{
    auto* pEdit = new QLineEdit(&m_dlg);
    pEdit->setReadOnly(bReadOnly);
    if (bReadOnly)
        LookReadOnly(pEdit);
    Place(pEdit, nId, x, y, cx, cy);
    FollowInTabOrder(pEdit);
    return pEdit;
}

QListWidget* CDialogTemplate::AddList(int nId, int x, int y, int cx, int cy)
{
    auto* pList = new QListWidget(&m_dlg);
    Place(pList, nId, x, y, cx, cy);
    FollowInTabOrder(pList);
    return pList;
}

QLabel* CDialogTemplate::AddLabel(
    const QString& strText, int x, int y, int cx, int cy, bool bRightAligned)
{
    auto* pLabel = new QLabel(strText, &m_dlg);
    pLabel->setAlignment((bRightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    Place(pLabel, 0, x, y, cx, cy);
    FitText(pLabel, bRightAligned);
    return pLabel;
}

QGroupBox* CDialogTemplate::AddGroupBox(
    int nId, const QString& strText, int x, int y, int cx, int cy)
{
    auto* pGroup = new QGroupBox(strText, &m_dlg);
    Place(pGroup, nId, x, y, cx, cy);
    // The controls it frames are its siblings, created before it; a group box above them
    // would swallow their mouse clicks.
    pGroup->lower();
    return pGroup;
}

void CDialogTemplate::Place(QWidget* pControl, int nId, int x, int y, int cx, int cy)
{
    if (nId != 0)
        pControl->setObjectName(QString::number(nId));
    pControl->setGeometry(MulDiv(x, m_nBaseX, 4), MulDiv(y, m_nBaseY, 8), MulDiv(cx, m_nBaseX, 4),
        MulDiv(cy, m_nBaseY, 8));
}

void CDialogTemplate::FitText(QWidget* pControl, bool bKeepRightEdge)
{
    // The template's widths were measured for a narrower font and radio mark than this
    // platform may draw; a text never loses its last letters for that.
    const int nMissing = pControl->sizeHint().width() - pControl->width();
    if (nMissing <= 0)
        return;
    QRect rect = pControl->geometry();
    if (bKeepRightEdge)
        rect.setLeft(rect.left() - nMissing);
    else
        rect.setRight(rect.right() + nMissing);
    pControl->setGeometry(rect);
}

void CDialogTemplate::FollowInTabOrder(QWidget* pControl)
{
    if (m_pLastTabStop)
        QWidget::setTabOrder(m_pLastTabStop, pControl);
    m_pLastTabStop = pControl;
}

void GrowToFit(QWidget& dlg)
{
    const QList<QWidget*> controls = dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The template's margins: the leftmost left and the rightmost right edge of the controls
    // that stand within the dialog.
    int nLeft = dlg.width();
    int nRight = -1;
    for (const QWidget* pControl : controls) {
        const QRect rect = pControl->geometry();
        if (rect.left() >= 0)
            nLeft = std::min(nLeft, rect.left());
        if (rect.right() < dlg.width())
            nRight = std::max(nRight, rect.right());
    }
    QRect grown;
    for (QWidget* pControl : controls) {
        QRect rect = pControl->geometry();
        const int nMissing = NeededWidth(pControl) - rect.width();
        if (nMissing > 0) {
            const auto* pLabel = qobject_cast<const QLabel*>(pControl);
            if (pLabel && pLabel->alignment() & Qt::AlignRight)
                rect.setLeft(rect.left() - nMissing);
            else if (qobject_cast<const QPushButton*>(pControl))
                rect.adjust(-nMissing / 2, 0, nMissing - nMissing / 2, 0);
            else
                rect.setRight(rect.right() + nMissing);
            pControl->setGeometry(rect);
        }
        grown |= rect;
    }
    if (grown.isNull())
        return;
    const int nShift = std::max(nLeft - grown.left(), 0);
    if (nShift > 0) {
        for (QWidget* pControl : controls)
            pControl->move(pControl->x() + nShift, pControl->y());
    }
    const int nWider = std::max(grown.right() + nShift - nRight, 0);
    if (nWider > 0)
        dlg.setFixedWidth(dlg.width() + nWider);
}

bool ExchangeText(bool bSave, QLineEdit* pEdit, QString& strValue)
{
    if (bSave)
        strValue = pEdit->text();
    else
        ExchangeIntoEdit(pEdit, strValue);
    return true;
}

bool ExchangeInt(bool bSave, QLineEdit* pEdit, int& nValue, int nMin, int nMax)
{
    if (!bSave) {
        ExchangeIntoEdit(pEdit, QString::number(nValue));
        return true;
    }
    switch (ParseInt(pEdit->text(), nMin, nMax, nValue)) {
    case ParsedInt::Ok:
        return true;
    case ParsedInt::NotInteger:
        AfxMessageBox(ids::AFX_IDP_PARSE_INT);
        return RefuseField(pEdit);
    case ParsedInt::OutOfRange:
        AfxMessageBox(ids::AFX_IDP_PARSE_INT_RANGE, {std::to_string(nMin), std::to_string(nMax)});
        return RefuseField(pEdit);
    }
    return false;
}
