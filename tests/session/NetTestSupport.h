#pragma once

#include "platform/Dialog.h"
#include "platform/HostIdentity.h"
#include "session/ChessDoc.h"
#include "session/DocumentView.h"

#include <QString>
#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A board view that only remembers what the document asked of it.
class CRecordingView final : public IDocumentView
{
public:
    void InvalidatePoint(int, int, int) override { ++m_nRepaints; }
    void SwitchClocks(int nNearSideToMove) override { m_nRunningClock = nNearSideToMove; }
    void ResetClocks() override { m_nRunningClock = -1; }
    void OnUpdate() override { ++m_nUpdates; }
    void SetMessageText(std::string_view text) override { m_messages.emplace_back(text); }
    void OnRecordChanged() override { }

    int m_nRepaints = 0;
    int m_nUpdates = 0;
    int m_nRunningClock = -1; // 1 near, 0 far, -1 both stopped
    std::vector<std::string> m_messages; // every status-bar text asked for, "" for idle
};

// This machine is "testhost" at 127.0.0.1 while it lives; the host name "partner" resolves
// to 127.0.0.1 and every other name to nothing, so no lookup leaves the process.
class CLoopbackHost
{
public:
    CLoopbackHost();
    ~CLoopbackHost();

    HostIdentity m_identity{QStringLiteral("testhost"), QStringLiteral("127.0.0.1")};

private:
    HostIdentityProvider m_previousProvider;
    HostResolver m_previousResolver;
};

// Plays the user in front of the modal dialogs while it lives: each dialog takes the next
// script; a dialog with no script left, or a control a script misses, is counted in
// m_nUnexpected and the dialog is cancelled. The connector's wait for the side reply takes no
// script: m_onWait plays it (waiting until it ends by itself, unless a test says otherwise).
class CDialogScript
{
public:
    using Script = std::function<void(CDialog&)>;
    CDialogScript();
    ~CDialogScript();

    // Handles events until the wait window has ended by itself (the reply came or the
    // connection ended), for at most the bounded wait of ProcessEventsUntil.
    static void AwaitSideReply(CDialog& dlg);
    Script m_onWait = AwaitSideReply;
    int m_nWaits = 0; // wait windows shown

    void Then(Script script) { m_scripts.push_back(std::move(script)); }
    bool Done() const { return m_scripts.empty(); }

    static Script Cancel();
    static Script PlayLocally();
    static Script PlayNetwork(bool bAcceptor);
    static Script ConnectTo(const QString& strAddress, int nPort, bool bByIPAddress = true);
    static Script TypeMove(const QString& strMove);

    int m_nShown = 0;
    int m_nUnexpected = 0;

private:
    std::deque<Script> m_scripts;
    ModalHandler m_previous;
};

// A port on 127.0.0.1 that nothing listens on just now, and that no outgoing connection takes.
int FreeLoopbackPort();

// Handles events until `done` holds or `timeout` has passed; returns `done()`.
bool ProcessEventsUntil(const std::function<bool()>& done,
    std::chrono::milliseconds timeout = std::chrono::seconds(10));
// Handles events for a short while, so that a notification that should not come (a second
// close, a late message) would have arrived by then.
void LetLateEventsArrive();

// The piece pictures of `doc`'s board, point by point, seen from the red player's chair: equal
// for two copies of one network game whatever colour each plays. "-" where no game runs.
std::string RedFrameBoard(const CChessDoc& doc);
std::string RedFrameBoard(const CChessGame& game);

// A local drop of the piece at red-frame point (fx, fy) onto (tx, ty), turned into `doc`'s
// own frame.
void DropRed(CChessDoc& doc, int fx, int fy, int tx, int ty);
