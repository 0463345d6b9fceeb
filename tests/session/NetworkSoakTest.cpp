// Many network games of random legal moves, boards compared after every move; run under the
// leak checker like every test.
#include "NetSoak.h"

#include <gtest/gtest.h>

namespace {

TEST(NetworkSoakTest, FiftyRandomGamesStayInStep)
{
    const SoakFigures figures = PlayRandomNetworkGames(50, 20261222);
    EXPECT_EQ(figures.strFirstFailure, "");
    EXPECT_EQ(figures.nGamesFinished + figures.nGamesAbandoned, 50);
    EXPECT_GT(figures.nGamesFinished, 0);
    EXPECT_EQ(figures.nBoardMismatches, 0);
    EXPECT_EQ(figures.nTimeouts, 0);
    EXPECT_EQ(figures.nUnexpectedBoxes, 0);
}

} // namespace
