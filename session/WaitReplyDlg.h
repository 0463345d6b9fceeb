#pragma once

#include "platform/Dialog.h"

// The connector's wait for the connection and for the side reply: a small modal window with a
// Cancel button, while the main window goes on painting. It ends by itself (DoModal gives
// ids::IDOK) when OnWaitOver is called; Cancel, Esc and the close box end it with ids::IDCANCEL.
class CWaitReplyDlg : public CDialog
{
public:
    explicit CWaitReplyDlg(QWidget* pParent = nullptr);

    // The reply came or the connection ended: the wait is over, unless it was cancelled.
    void OnWaitOver();

protected:
    void OnCancel() override;

private:
    int m_bCancelled = 0;
};
