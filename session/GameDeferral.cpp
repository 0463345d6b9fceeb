#include "GameDeferral.h"

void CGameDeferral::RunWhenIdle(std::function<void()> action, Scope scope)
{
    if (m_nOperations == 0 && !m_bRunningHeld) {
        action();
        return;
    }
    // A text or request that arrived for one game or connection must not act on the next one.
    switch (scope) {
    case Scope::Any:
        m_heldActions.push_back(std::move(action));
        break;
    case Scope::ThisGame:
        m_heldActions.push_back([this, nEndedGames = m_nEndedGames, action = std::move(action)] {
            if (m_nEndedGames == nEndedGames)
                action();
        });
        break;
    case Scope::ThisConnection:
        m_heldActions.push_back([this, nConnection = m_nConnection, action = std::move(action)] {
            if (m_nConnection == nConnection)
                action();
        });
        break;
    }
}

void CGameDeferral::RunHeldActions()
{
    if (m_bRunningHeld)
        return;
    m_bRunningHeld = 1;
    while (!m_heldActions.empty()) {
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
