#include "MoveStepDlg.h"

#include "platform/DialogTemplate.h"
#include "platform/core/ResourceIds.h"

#include <QLineEdit>

namespace {
// A move text is a dozen characters; the limit only keeps pasted junk out of the move reader.
constexpr int nMaxStepLength = 64;
} // namespace

CMoveStepDlg::CMoveStepDlg(QWidget* pParent)
    : CDialog(ids::IDD_MOVE_STEP, pParent)
{
    CDialogTemplate dlgTemplate(*this, QStringLiteral("Move Step"), 110, 61);
    dlgTemplate.AddButton(ids::IDOK, QStringLiteral("OK"), 14, 36, 34, 14, true);
    dlgTemplate.AddButton(ids::IDCANCEL, QStringLiteral("Cancel"), 54, 36, 34, 14);
    dlgTemplate.AddLabel(QStringLiteral("Enter step:"), 7, 12, 34, 8, false);
    m_pStep = dlgTemplate.AddEdit(ids::IDC_STEP, 44, 10, 55, 13);
    m_pStep->setMaxLength(nMaxStepLength);
}

void CMoveStepDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A player opens the dialog to type a move: the text goes into the field at once, and
    // Enter still answers OK.
    m_pStep->setFocus();
}

bool CMoveStepDlg::DoDataExchange(bool bSaveAndValidate)
{
    return ExchangeText(bSaveAndValidate, m_pStep, m_strStep);
}
