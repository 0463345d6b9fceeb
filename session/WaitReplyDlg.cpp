/*
 * Builds a small box whose text depends on the kind of wait, and keeps a cancel from being
 * overridden by a wait that ends later.
 */
#include "WaitReplyDlg.h"

#include "platform/DialogTemplate.h"
#include "platform/core/ResourceIds.h"
#include "platform/core/StringTable.h"

CWaitReplyDlg::CWaitReplyDlg(QWidget* pParent, Wait nWait)
    : CDialog(pParent)
{
    CDialogTemplate dlgTemplate(
        *this, QString::fromUtf8(LoadString(ids::AFX_IDS_APP_TITLE)), 180, 46);
    dlgTemplate.AddLabel(nWait == Wait::OwnAddress
            ? tr("Looking up this machine's address…")
            : tr("Waiting for the other player to choose a side…"),
        10, 9, 160, 8, false);
    dlgTemplate.AddButton(ids::IDCANCEL, tr("Cancel"), 71, 25, 37, 14, true);
}

void CWaitReplyDlg::OnWaitOver()
{
    if (!m_bCancelled)
        EndDialog(ids::IDOK);
}

void CWaitReplyDlg::OnCancel()
{
    // Set before the base class handles the cancel, so an OnWaitOver from here on does nothing.
    m_bCancelled = 1;
    CDialog::OnCancel();
}
