#pragma once

#include <deque>
#include <functional>

// Holds back what would end or replace the game while one of the document's game operations
// is on the stack: such an operation may be showing a message box, whose nested event loop
// still delivers socket notifications and commands. What is asked for meanwhile runs once the
// outermost operation has returned, in the order asked for; an action asked for while the held
// ones run joins the end of the queue, so a chain of actions never grows the stack.
class CGameDeferral
{
public:
    // What a held action was asked for; it is dropped when that is over by the time it would
    // run. An action that runs at once needs no such check.
    enum class Scope
    {
        Any,
        ThisGame, // the game running when it was asked for
        ThisConnection // the partner connection current when it was asked for
    };

    // Runs `action` now when no game operation is on the stack and no held action is running;
    // otherwise holds it, to run after the outermost operation has returned, unless its scope
    // is over by then. A held action must read the state afresh.
    void RunWhenIdle(std::function<void()> action, Scope scope = Scope::Any);

    // A game operation (one that works on the game or waits for the user) is on the stack.
    bool IsOperationRunning() const { return m_nOperations > 0; }
    // Runs `call`, a call into the game object inside a game operation, and returns what it
    // returns. The game may show a message box of its own meanwhile, and must outlive it.
    template <class TCall> auto CallGame(TCall call)
    {
        ++m_nGameCalls;
        auto result = call();
        --m_nGameCalls;
        return result;
    }
    // A call into the game object is running.
    bool IsGameCallRunning() const { return m_nGameCalls > 0; }

    // The game that ran has ended: what was held for it is void.
    void OnGameEnded() { ++m_nEndedGames; }
    // A partner connection begins, or the current one ended: what was held for the one before
    // is void.
    void OnConnectionChanged() { ++m_nConnection; }
    // Names the current partner connection, to tell later whether it still is the current one.
    unsigned CurrentConnection() const { return m_nConnection; }

private:
    friend class CGameOperation;

    // Runs the held actions in the order they were asked for. One that starts a game
    // operation, or asks for further actions, only adds to this queue.
    void RunHeldActions();

    int m_nOperations = 0; // game operations now on the stack
    int m_nGameCalls = 0; // of those, calls into the game object still running
    int m_bRunningHeld = 0; // the held actions are being run
    unsigned m_nEndedGames = 0; // games ended so far: tells a held action which game it was for
    // Counts partner connections: a held action acts only if the connection it was asked for
    // is still the current one.
    unsigned m_nConnection = 0;
    std::deque<std::function<void()>> m_heldActions;
};

// Marks a game operation as running while it lives. Actions asked for meanwhile are held;
// they run once the outermost operation is done.
class CGameOperation
{
public:
    explicit CGameOperation(CGameDeferral& deferral);
    ~CGameOperation();
    CGameOperation(const CGameOperation&) = delete;
    CGameOperation& operator=(const CGameOperation&) = delete;

private:
    CGameDeferral& m_deferral;
};
