#include "session/GameDeferral.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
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
            CGameCall call(deferral);
            EXPECT_TRUE(deferral.IsGameCallRunning());
            deferral.RunWhenIdle([&] { order.push_back("second"); });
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

struct ScopeCase
{
    const char* name;
    CGameDeferral::Scope scope;
    bool bGameEnds; // while the action is held
    bool bConnectionChanges;
    bool bRuns;
};

void PrintTo(const ScopeCase& row, std::ostream* pOut)
{
    *pOut << row.name;
}

class HeldScope : public ::testing::TestWithParam<ScopeCase>
{
};

TEST_P(HeldScope, DropsWhatWasForAnEndedGameOrConnection)
{
    const ScopeCase& c = GetParam();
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

using Scope = CGameDeferral::Scope;
INSTANTIATE_TEST_SUITE_P(GameDeferral, HeldScope,
    ::testing::Values(ScopeCase{"AnyAfterAGameAndAConnection", Scope::Any, true, true, true},
        ScopeCase{"GameStillRunning", Scope::ThisGame, false, false, true},
        ScopeCase{"GameEnded", Scope::ThisGame, true, false, false},
        ScopeCase{"GameRunsOnAcrossConnections", Scope::ThisGame, false, true, true},
        ScopeCase{"ConnectionStillCurrent", Scope::ThisConnection, false, false, true},
        ScopeCase{"ConnectionChanged", Scope::ThisConnection, false, true, false},
        ScopeCase{"ConnectionOutlivesTheGame", Scope::ThisConnection, true, false, true}),
    [](const auto& row) { return std::string(row.param.name); });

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
