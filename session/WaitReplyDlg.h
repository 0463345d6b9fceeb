#pragma once

#include "platform/Dialog.h"

#include <QCoreApplication>

// The connector's wait for the connection and for the side reply, and a network set-up's wait
// for this machine's address: a small modal window with a Cancel button, while the main
// window goes on painting. It ends by itself (DoModal gives ids::IDOK) when OnWaitOver is
// called; Cancel, Esc and the close box end it with ids::IDCANCEL.
class CWaitReplyDlg : public CDialog
{
    Q_DECLARE_TR_FUNCTIONS(CWaitReplyDlg)

public:
    enum class Wait
    {
        SideReply, // the partner's address, the connection and the side reply
        OwnAddress // this machine's address, at a network set-up
    };

    explicit CWaitReplyDlg(QWidget* pParent = nullptr, Wait nWait = Wait::SideReply);

    // The reply came or the connection ended: the wait is over, unless it was cancelled.
    void OnWaitOver();

protected:
    void OnCancel() override;

private:
    int m_bCancelled = 0;
};
