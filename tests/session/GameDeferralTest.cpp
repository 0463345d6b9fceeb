#include "session/GameDeferral.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Order = std::vector<std::string>;

TEST(GameDeferral, RunsAtOnceWhenIdleElseAfterTheOutermostOperationInOrder)
{
    CGameDeferral deferral;
    Order order;
    deferral.RunWhenIdle([&] { order.push_back("idle"); });
    EXPECT_EQ(order, Order{"idle"});
    {
        CGameOperation outer(deferral);
        deferral.RunWhenIdle([&] { order.push_back("first"); });
        {
            CGameOperation inner(deferral);
            const int nCalled = deferral.CallGame([&] {
                EXPECT_TRUE(deferral.IsGameCallRunning());
                deferral.RunWhenIdle([&] { order.push_back("second"); });
                return 1;
            });
            EXPECT_EQ(nCalled, 1);
        }
        // The inner operation's end runs nothing: the outer one is still on the stack.
        EXPECT_FALSE(deferral.IsGameCallRunning());
        EXPECT_TRUE(deferral.IsOperationRunning());
        deferral.RunWhenIdle([&] { order.push_back("third"); });
        EXPECT_EQ(order, Order{"idle"});
    }
    EXPECT_FALSE(deferral.IsOperationRunning());
    EXPECT_EQ(order, (Order{"idle", "first", "second", "third"}));
}

TEST(GameDeferral, AnActionAskedForWhileHeldOnesRunJoinsTheEnd)
{
    CGameDeferral deferral;
    Order order;
    {
        CGameOperation operation(deferral);
        deferral.RunWhenIdle([&] {
            order.push_back("first");
            // Asked for with no operation on the stack, and from inside one of its own.
            deferral.RunWhenIdle([&] { order.push_back("asked by the first"); });
            CGameOperation own(deferral);
            deferral.RunWhenIdle([&] { order.push_back("asked in the first's operation"); });
        });
        deferral.RunWhenIdle([&] { order.push_back("second"); });
    }
    EXPECT_EQ(
        order, (Order{"first", "second", "asked by the first", "asked in the first's operation"}));
}

TEST(GameDeferral, DropsWhatWasHeldForAnEndedGameOrConnection)
{
    using Scope = CGameDeferral::Scope;
    struct Case
    {
        const char* szName;
        Scope scope;
        bool bGameEnds; // while the action is held
        bool bConnectionChanges;
        bool bRuns;
    };
    const Case cases[] = {
        {"AnyAfterAGameAndAConnection", Scope::Any, true, true, true},
        {"GameStillRunning", Scope::ThisGame, false, false, true},
        {"GameEnded", Scope::ThisGame, true, false, false},
        {"GameRunsOnAcrossConnections", Scope::ThisGame, false, true, true},
        {"ConnectionStillCurrent", Scope::ThisConnection, false, false, true},
        {"ConnectionChanged", Scope::ThisConnection, false, true, false},
        {"ConnectionOutlivesTheGame", Scope::ThisConnection, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        CGameDeferral deferral;
        const unsigned nConnection = deferral.CurrentConnection();
        bool bRan = false;
        {
            CGameOperation operation(deferral);
            deferral.RunWhenIdle([&] { bRan = true; }, c.scope);
            if (c.bGameEnds)
                deferral.OnGameEnded();
            if (c.bConnectionChanges)
                deferral.OnConnectionChanged();
        }
        EXPECT_EQ(bRan, c.bRuns);
        EXPECT_EQ(deferral.CurrentConnection() == nConnection, !c.bConnectionChanges);

        // Asked for when idle it runs at once, whatever came before.
        bRan = false;
        deferral.RunWhenIdle([&] { bRan = true; }, c.scope);
        EXPECT_TRUE(bRan);
    }
}

// A chain of a thousand actions, each asking for the next and running an operation of its
// own, runs in order from one loop: the stack never grows with it.
TEST(GameDeferral, AThousandLinkChainRunsInOrderWithoutNesting)
{
    CGameDeferral deferral;
    std::vector<int> order;
    int nDepth = 0;
    int nMaxDepth = 0;
    std::function<void(int)> chain = [&](int n) {
        nMaxDepth = std::max(nMaxDepth, ++nDepth);
        order.push_back(n);
        if (n < 1000)
            deferral.RunWhenIdle([&chain, n] { chain(n + 1); });
        {
            CGameOperation own(deferral);
        }
        --nDepth;
    };
    {
        CGameOperation operation(deferral);
        deferral.RunWhenIdle([&] { chain(1); });
        deferral.RunWhenIdle([&] { order.push_back(0); });
        EXPECT_TRUE(order.empty());
    }
    ASSERT_EQ(order.size(), 1001u);
    EXPECT_EQ(order[0], 1);
    EXPECT_EQ(order[1], 0); // asked for before the chain's second link
    EXPECT_EQ(order[2], 2);
    EXPECT_EQ(order.back(), 1000);
    EXPECT_EQ(nMaxDepth, 1);
}

} // namespace
