/*
 * Decides whether an action runs at once or waits in a queue until the outermost CGameOperation is
 * destroyed. The guard's constructor and destructor keep the nesting count that RunWhenIdle tests,
 * and the last destructor starts RunHeldActions.
 */
#include "GameDeferral.h"

void CGameDeferral::RunWhenIdle(std::function<void()> action, Scope scope)
{
    if (m_nOperations == 0 && !m_bRunningHeld) {
        action();
        return;
    }
    // A text or request that arrived for one game or connection must not act on the next one.
    const unsigned* pCount = scope == Scope::ThisGame ? &m_nEndedGames
        : scope == Scope::ThisConnection              ? &m_nConnection
                                                      : nullptr;
    if (!pCount) {
        m_heldActions.push_back(std::move(action));
        return;
    }
    // nCount is the counter's value now, *pCount its value when the action's turn comes: held at 3
    // and found at 4, the action is dropped.
    m_heldActions.push_back([pCount, nCount = *pCount, action = std::move(action)] {
        if (*pCount == nCount)
            action();
    });
}

void CGameDeferral::RunHeldActions()
{
    if (m_bRunningHeld)
        return;
    // While this is set, RunWhenIdle queues instead of calling, and a CGameOperation that ends
    // inside an action does not start a second loop.
    m_bRunningHeld = 1;
    while (!m_heldActions.empty()) {
        // The action leaves the queue before it runs, because it may itself add to the queue.
        std::function<void()> action = std::move(m_heldActions.front());
        m_heldActions.pop_front();
        action();
    }
    m_bRunningHeld = 0;
}

CGameOperation::CGameOperation(CGameDeferral& deferral)
    : m_deferral(deferral)
{
    ++m_deferral.m_nOperations;
}

CGameOperation::~CGameOperation()
{
    if (--m_deferral.m_nOperations == 0)
        m_deferral.RunHeldActions();
}
