/*
 * Answers modal dialogs from a queue of scripted steps in place of a user. The handler given to
 * the seam shows the dialog, records it and runs m_onShow, then either plays the connector's wait
 * with m_onWait or takes the front step of m_steps. The step factories only build closures; their
 * clicks and typing happen later, when a dialog opens and the handler calls the step.
 */
#include "ModalScript.h"

#include "platform/core/ResourceIds.h"
#include "session/ConnectDlg.h"
#include "session/MoveStepDlg.h"
#include "session/NetConfigDlg.h"
#include "session/NewGameDlg.h"
#include "session/WaitReplyDlg.h"
#include "tests/support/Controls.h"
#include "tests/support/EventLoop.h"

int TemplateOf(const CDialog& dlg)
{
    return dlg.objectName().toInt();
}

void AwaitSideReply(CDialog& dlg)
{
    ProcessEventsUntil([&dlg] { return dlg.result() == QDialog::Accepted; });
}

CModalScript::CModalScript()
    : m_handler([this](CDialog& dlg) {
        dlg.show();
        const QWidget* pFrame = AfxGetMainWnd();
        // Recorded ahead of m_onShow and the step, so that nothing they do to the main window
        // alters the flags.
        m_shown.push_back({TemplateOf(dlg), pFrame != nullptr, pFrame && pFrame->isVisible()});
        if (m_onShow)
            m_onShow(dlg);
        if (dynamic_cast<CWaitReplyDlg*>(&dlg)) {
            ++m_nWaits;
            m_onWait(dlg);
            return;
        }
        if (m_steps.empty()) {
            ++m_nUnexpected;
            return;
        }
        // Taken off the queue before it runs: a step that opens another dialog re-enters this
        // handler, which must find the next step at the front.
        DialogStep step = std::move(m_steps.front());
        m_steps.pop_front();
        step(dlg);
    })
{
}

std::vector<int> CModalScript::Templates() const
{
    std::vector<int> templates;
    for (const ShownDialog& shown : m_shown)
        templates.push_back(shown.nTemplate);
    return templates;
}

void ClickOk(CDialog& dlg)
{
    ClickButton(dlg, ids::IDOK);
}

void Dismiss(CDialog&) { }

DialogStep PlayLocally()
{
    return [](CDialog& dlg) {
        ClickButton(dlg, ids::IDC_PLAY_LOCALLY);
        ClickOk(dlg);
    };
}

DialogStep PlayNetwork(bool bAcceptor)
{
    return [bAcceptor](CDialog& dlg) {
        ClickButton(dlg, ids::IDC_PLAY_NETWORK);
        ClickButton(dlg, bAcceptor ? ids::IDC_WAIT_CONNECTION : ids::IDC_CONNECT_OTHER);
        ClickOk(dlg);
    };
}

DialogStep ConnectTo(const QString& strAddress, int nPort, bool bByIPAddress)
{
    return [=](CDialog& dlg) {
        ClickButton(dlg, bByIPAddress ? ids::IDC_BY_IP_ADDRESS : ids::IDC_BY_HOST_NAME);
        SetFieldText(dlg, ids::IDC_ADDRESS, strAddress);
        SetFieldText(dlg, ids::IDC_PORT, QString::number(nPort));
        ClickOk(dlg);
    };
}

DialogStep TypeMove(std::string_view move)
{
    // The text is copied into the closure, since the characters behind the view may be gone when
    // the step runs.
    return [strMove = QString::fromUtf8(move.data(), static_cast<qsizetype>(move.size()))](
               CDialog& dlg) {
        SetFieldText(dlg, ids::IDC_STEP, strMove);
        ClickOk(dlg);
    };
}
