#pragma once

#include "platform/Dialog.h"
#include "tests/support/ScopedSeam.h"

#include <QString>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

// A step of a script: works the controls of one open dialog, as the user would.
using DialogStep = std::function<void(CDialog&)>;

// One dialog as it opened: its template, and whether the main window existed and was shown.
struct ShownDialog
{
    int nTemplate;
    bool bFrameExists;
    bool bFrameVisible;
};

// The template a dialog is built from; 0 for one without (the connector's wait window).
int TemplateOf(const CDialog& dlg);

// The connector's wait for the side reply: handles events until the window has ended by
// itself (the reply came or the connection ended), for at most the bounded wait of
// ProcessEventsUntil.
void AwaitSideReply(CDialog& dlg);

// Plays the user in front of the modal dialogs while it lives. Each dialog is shown, recorded
// in m_shown and worked by the next step of m_steps; one with no step left is counted in
// m_nUnexpected and ends as Cancel. The connector's wait for the side reply takes no step:
// m_onWait plays it, by default waiting until it ends by itself.
class CModalScript
{
public:
    CModalScript();

    // The templates of the dialogs shown so far, in order.
    std::vector<int> Templates() const;

    std::deque<DialogStep> m_steps;
    std::vector<ShownDialog> m_shown;
    int m_nUnexpected = 0;
    DialogStep m_onWait = AwaitSideReply;
    int m_nWaits = 0; // wait windows shown
    // When set, runs as each dialog opens, before its step.
    std::function<void(CDialog&)> m_onShow;

private:
    CScopedSeam<SetModalHandler> m_handler;
};

// Steps.
void ClickOk(CDialog& dlg);
// Leaves the dialog as it is, which ends it as Cancel.
void Dismiss(CDialog& dlg);
// New Game with OK after choosing local play, or network play as the one who waits for the
// partner's connection (`bAcceptor`) or connects to the partner.
DialogStep PlayLocally();
DialogStep PlayNetwork(bool bAcceptor);
// Connect To with OK after entering the partner's address (or host name) and port.
DialogStep ConnectTo(const QString& strAddress, int nPort, bool bByIPAddress = true);
// Move Step with OK after entering `move`.
DialogStep TypeMove(std::string_view move);
