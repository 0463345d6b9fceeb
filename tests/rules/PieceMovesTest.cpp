// The movement rule of every kind, the ban on capturing one's own piece and the
// facing-generals rule, one row per case. Positions are piece lists (tests/support/
// GamePosition.h); an empty one is the starting position. Each row runs with red and with
// black at the bottom: only the side decides.
#include "rules/ChessGame.h"
#include "tests/support/GameConsistency.h"
#include "tests/support/GamePosition.h"

#include <gtest/gtest.h>

namespace {

// Checks CChessGame::IsLegalMove as a table: a row gives a position, an origin, a target and the
// expected answer, and one parameterized body sets the board up and asks. In a piece list the
// letter is the kind, upper case for the near side and lower case for the far side, followed by
// file x and rank y, with rank 0 at the near edge. The suites instantiate that body once per kind
// and once for the facing-generals rule. Two plain tests at the end cover a whole-board sweep and
// arguments that name no piece or no point.
struct MoveCase
{
    const char* name;
    const char* position;
    int x0, y0, x, y;
    bool bLegal;
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// failure output instead of its raw bytes.
void PrintTo(const MoveCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

class PieceMoves : public ::testing::TestWithParam<MoveCase>
{
};

TEST_P(PieceMoves, IsLegalMove)
{
    const MoveCase& c = GetParam();
    for (int bNearSideRed : {1, 0}) {
        SCOPED_TRACE(bNearSideRed ? "red at the bottom" : "black at the bottom");
        CChessGame game(bNearSideRed);
        if (*c.position)
            ArrangePosition(game, c.position);
        // A fatal assertion leaves the whole test body, so a bad position with red at the bottom
        // also ends the row before black is tried.
        ASSERT_TRUE(IsConsistent(game));
        const CChessPiece* pPiece = game.m_pBoard->GetPiece(c.x0, c.y0);
        // IsLegalMove answers 0 for a null piece, so without this check a row with a mistyped
        // origin would pass whenever it expects false.
        ASSERT_NE(pPiece, nullptr);
        EXPECT_EQ(game.IsLegalMove(pPiece, c.x, c.y), c.bLegal ? 1 : 0);
    }
}

// The result becomes the last part of the test's name, so names must be unique within a suite and
// contain only letters, digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<MoveCase>& row)
{
    return row.param.name;
}

constexpr const char* kStart = "";

// The palace spans files 3 to 5, ranks 0 to 2 on the near side and 7 to 9 on the far side.
// TwoSteps goes from (3,0) to (3,2), still inside, so it is the length of the step that rules it
// out.
INSTANTIATE_TEST_SUITE_P(General, PieceMoves,
    ::testing::Values(MoveCase{"StepForward", kStart, 4, 0, 4, 1, true},
        MoveCase{"OntoOwnAdvisor", kStart, 4, 0, 3, 0, false},
        MoveCase{"OutOfPalaceSideways", "G31 g49", 3, 1, 2, 1, false},
        MoveCase{"StepInsidePalace", "G31 g49", 3, 1, 3, 2, true},
        MoveCase{"OutOfPalaceForward", "G32 g49", 3, 2, 3, 3, false},
        MoveCase{"Diagonal", "G31 g49", 3, 1, 4, 2, false},
        MoveCase{"TwoSteps", "G30 g49", 3, 0, 3, 2, false},
        MoveCase{"FarStepInsidePalace", "G40 g58", 5, 8, 5, 7, true},
        MoveCase{"FarOutOfPalace", "G40 g57", 5, 7, 5, 6, false},
        MoveCase{"FarOutOfPalaceSideways", "G40 g58", 5, 8, 6, 8, false}),
    CaseName);

// OutOfPalace, (3,0) to (2,1), is a proper diagonal step that fails only because file 2 lies
// outside the palace.
INSTANTIATE_TEST_SUITE_P(Advisor, PieceMoves,
    ::testing::Values(MoveCase{"DiagonalIntoCentre", kStart, 3, 0, 4, 1, true},
        MoveCase{"NotDiagonal", "G50 g49 A30", 3, 0, 4, 0, false},
        MoveCase{"OutOfPalace", "G50 g49 A30", 3, 0, 2, 1, false},
        MoveCase{"FromCentreToCorner", "G30 g49 A41", 4, 1, 5, 2, true},
        MoveCase{"TwoDiagonalSteps", "G40 g49 A30", 3, 0, 5, 2, false},
        MoveCase{"FarFromCentre", "G40 g39 a48", 4, 8, 5, 9, true},
        MoveCase{"FarOutOfPalace", "G40 g49 a37", 3, 7, 2, 6, false}),
    CaseName);

// The eye is the midpoint of the two-point diagonal: from (2,0) to (4,2) it is (3,1), where s31
// stands in EyeOccupied. The river runs between ranks 4 and 5, so E24 may go back to (4,2) but not
// on to (4,6), although the eye (3,5) is empty.
INSTANTIATE_TEST_SUITE_P(Elephant, PieceMoves,
    ::testing::Values(MoveCase{"EyeEmpty", kStart, 2, 0, 4, 2, true},
        MoveCase{"EyeOccupied", "G40 g49 E20 s31", 2, 0, 4, 2, false},
        MoveCase{"OneDiagonal", kStart, 2, 0, 3, 1, false},
        MoveCase{"Straight", kStart, 2, 0, 2, 2, false},
        MoveCase{"AcrossTheRiver", "G40 g49 E24", 2, 4, 4, 6, false},
        MoveCase{"AcrossTheRiverLeft", "G40 g49 E24", 2, 4, 0, 6, false},
        MoveCase{"BackFromTheRiver", "G40 g49 E24", 2, 4, 4, 2, true},
        MoveCase{"FarAcrossTheRiver", "G40 g49 e25", 2, 5, 4, 3, false},
        MoveCase{"FarOwnHalf", "G40 g49 e25", 2, 5, 4, 7, true}),
    CaseName);

// The leg is the point next to the horse in the direction of the longer part of its jump. From
// (2,4), the target (3,6) needs (2,5) empty and (4,5) needs (3,4) empty, so each blocker is tried
// with one jump it stops and one it does not.
INSTANTIATE_TEST_SUITE_P(Horse, PieceMoves,
    ::testing::Values(MoveCase{"LegEmptyRight", kStart, 1, 0, 2, 2, true},
        MoveCase{"LegEmptyLeft", kStart, 1, 0, 0, 2, true},
        MoveCase{"LegHeldByElephant", kStart, 1, 0, 3, 1, false},
        MoveCase{"LongFileStepLegBlocked", "G40 g49 H24 S25", 2, 4, 3, 6, false},
        MoveCase{"LongRankStepLegFree", "G40 g49 H24 S25", 2, 4, 4, 5, true},
        MoveCase{"LongRankStepLegBlocked", "G40 g49 H24 s34", 2, 4, 4, 3, false},
        MoveCase{"LongFileStepLegFree", "G40 g49 H24 s34", 2, 4, 3, 6, true},
        MoveCase{"BlockedBackward", "G40 g49 H24 S23", 2, 4, 1, 2, false},
        MoveCase{"DiagonalIsNoHorseStep", "G40 g49 H24", 2, 4, 4, 6, false},
        MoveCase{"StraightIsNoHorseStep", "G40 g49 H24", 2, 4, 2, 6, false},
        MoveCase{"Capture", "G40 g49 H24 r36", 2, 4, 3, 6, true}),
    CaseName);

// Only the points strictly between origin and target must be empty. With C52 on the rank, R02
// reaches (4,2) but not (8,2); a blocker of either side stops it.
INSTANTIATE_TEST_SUITE_P(Chariot, PieceMoves,
    ::testing::Values(MoveCase{"UpTheFile", kStart, 0, 0, 0, 2, true},
        MoveCase{"OntoOwnSoldier", kStart, 0, 0, 0, 3, false},
        MoveCase{"PastOwnSoldier", kStart, 0, 0, 0, 4, false},
        MoveCase{"Diagonal", "G40 g49 R00", 0, 0, 1, 1, false},
        MoveCase{"CaptureAtTheEnd", "G40 g49 R00 h05", 0, 0, 0, 5, true},
        MoveCase{"PathBlockedByOpponent", "G40 g49 R00 s03 h05", 0, 0, 0, 5, false},
        MoveCase{"AlongTheRank", "G40 g49 R02 C52", 0, 2, 4, 2, true},
        MoveCase{"RankBlocked", "G40 g49 R02 C52", 0, 2, 8, 2, false},
        MoveCase{"Backward", "G40 g49 R85", 8, 5, 8, 1, true}),
    CaseName);

// A capture needs exactly one piece between, of either side, and a plain move needs none. At the
// start the far cannon on (1,7) is the screen for taking the horse on (1,9), and it also bars the
// move to the empty point (1,8).
INSTANTIATE_TEST_SUITE_P(Cannon, PieceMoves,
    ::testing::Values(MoveCase{"CaptureOverOneScreen", kStart, 1, 2, 1, 9, true},
        MoveCase{"CaptureWithoutScreen", kStart, 1, 2, 1, 7, false},
        MoveCase{"MoveOverEmptyRank", kStart, 1, 2, 4, 2, true},
        MoveCase{"MoveOverAPiece", kStart, 1, 2, 1, 8, false},
        MoveCase{"OntoOwnCannon", kStart, 1, 2, 7, 2, false},
        MoveCase{"OwnScreen", "G40 g49 C10 S13 h19", 1, 0, 1, 9, true},
        MoveCase{"TwoScreens", "G40 g49 C10 S13 s16 h19", 1, 0, 1, 9, false},
        MoveCase{"CaptureAlongRank", "G40 g49 C02 S32 h72", 0, 2, 7, 2, true},
        MoveCase{"CaptureAdjacent", "G40 g49 C02 h12", 0, 2, 1, 2, false},
        MoveCase{"Diagonal", "G40 g49 C02", 0, 2, 1, 3, false}),
    CaseName);

// A near soldier has crossed from rank 5 on, a far one from rank 4 down; only then may it step
// sideways, and it never steps back. In the S45 s46 rows s46 keeps the generals' file closed when
// the soldier steps aside, so the facing rule does not interfere.
INSTANTIATE_TEST_SUITE_P(Soldier, PieceMoves,
    ::testing::Values(MoveCase{"Forward", kStart, 4, 3, 4, 4, true},
        MoveCase{"SidewaysBeforeRiverLeft", kStart, 4, 3, 3, 3, false},
        MoveCase{"SidewaysBeforeRiverRight", kStart, 4, 3, 5, 3, false},
        MoveCase{"BackwardBeforeRiver", "G40 g49 S23", 2, 3, 2, 2, false},
        MoveCase{"CrossedLeft", "G40 g49 S45 s46", 4, 5, 3, 5, true},
        MoveCase{"CrossedRight", "G40 g49 S45 s46", 4, 5, 5, 5, true},
        MoveCase{"CrossedForwardCapture", "G40 g49 S45 s46", 4, 5, 4, 6, true},
        MoveCase{"CrossedBackward", "G40 g49 S45 s46", 4, 5, 4, 4, false},
        MoveCase{"CrossedTwoSteps", "G40 g49 S25", 2, 5, 2, 7, false},
        MoveCase{"CrossedDiagonal", "G40 g49 S25", 2, 5, 3, 6, false},
        MoveCase{"LastRankSideways", "G40 g49 S09", 0, 9, 1, 9, true},
        MoveCase{"LastRankBackward", "G40 g49 S09", 0, 9, 0, 8, false},
        MoveCase{"FarForward", "G40 g49 s26", 2, 6, 2, 5, true},
        MoveCase{"FarSidewaysBeforeRiver", "G40 g49 s26", 2, 6, 1, 6, false},
        MoveCase{"FarCrossedSideways", "G40 g49 s24", 2, 4, 3, 4, true},
        MoveCase{"FarCrossedForward", "G40 g49 s24", 2, 4, 2, 3, true},
        MoveCase{"FarCrossedBackward", "G40 g49 s24", 2, 4, 2, 5, false},
        MoveCase{"FarLastRankSideways", "G40 g49 s80", 8, 0, 7, 0, true}),
    CaseName);

// A move is refused when it opens the file between the generals, not merely because they face each
// other afterwards: with G41 g49 already facing, a general may step along the file and R40 may
// leave from behind. Only pieces between the two count, so A41 does not cover a general stepping
// to (4,2). Taking the far general is legal, and so is leaving one's own general open to a
// chariot, as in the last row: IsLegalMove does not test for check.
INSTANTIATE_TEST_SUITE_P(FacingGenerals, PieceMoves,
    ::testing::Values(MoveCase{"OnlyScreenLeavesByRank", "G40 g49 H44", 4, 4, 6, 5, false},
        MoveCase{"OnlyScreenLeavesBackward", "G40 g49 H44", 4, 4, 3, 2, false},
        MoveCase{"SecondScreenStays", "G40 g49 H44 s46", 4, 4, 6, 5, true},
        MoveCase{"ScreenStaysOnTheFile", "G40 g49 R44", 4, 4, 4, 7, true},
        MoveCase{"NearGeneralStepsOntoOpenFile", "G30 g49", 3, 0, 4, 0, false},
        MoveCase{"NearGeneralStepsBehindAScreen", "G30 g49 S46", 3, 0, 4, 0, true},
        MoveCase{"FarGeneralStepsOntoOpenFile", "G40 g39", 3, 9, 4, 9, false},
        MoveCase{"FarGeneralStepsBehindAScreen", "G40 g39 C45", 3, 9, 4, 9, true},
        MoveCase{"PieceBehindTheStepperIsNoScreen", "G32 g47 A41", 3, 2, 4, 2, false},
        MoveCase{"GeneralCapturesTheOnlyScreen", "G41 g49 r42", 4, 1, 4, 2, true},
        MoveCase{"FacingNearGeneralStepsAlongTheFile", "G41 g49", 4, 1, 4, 2, true},
        MoveCase{"FacingFarGeneralStepsAlongTheFile", "G41 g49", 4, 9, 4, 8, true},
        MoveCase{"PieceBehindOwnGeneralLeaves", "G41 g49 R40", 4, 0, 0, 0, true},
        MoveCase{"GeneralsOnDifferentFiles", "G40 g39 H44", 4, 4, 6, 5, true},
        MoveCase{"CaptureOfTheGeneral", "G40 g49 R45", 4, 5, 4, 9, true},
        MoveCase{"OwnGeneralLeftAttacked", "G40 g39 R41 r48", 4, 1, 0, 1, true}),
    CaseName);

// The only piece between facing generals may go nowhere at all.
TEST(FacingGenerals, OnlyScreenHasNoMove)
{
    CChessGame game(1);
    ArrangePosition(game, "G40 g49 H44");
    const CChessPiece* pHorse = game.m_pBoard->GetPiece(4, 4);
    // Every horse jump changes the file by one or two, so each one from (4,4) would open file 4.
    // The sweep also covers the horse's own point, which counts as no move.
    for (int x = 0; x < CChessBoard::kFiles; ++x) {
        for (int y = 0; y < CChessBoard::kRanks; ++y)
            EXPECT_EQ(game.IsLegalMove(pHorse, x, y), 0) << "(" << x << ", " << y << ")";
    }
}

TEST(IsLegalMove, RefusesNoPieceAndPointsOffTheBoard)
{
    CChessGame game(1);
    const CChessPiece* pChariot = game.m_pBoard->GetPiece(0, 0);
    EXPECT_EQ(game.IsLegalMove(nullptr, 4, 4), 0);
    // The chariot targets lie one step past the edge in a straight line with nothing between, so
    // the chariot's movement rule alone would not turn them down.
    EXPECT_EQ(game.IsLegalMove(pChariot, 0, -1), 0);
    EXPECT_EQ(game.IsLegalMove(pChariot, -1, 0), 0);
    EXPECT_EQ(game.IsLegalMove(game.m_pBoard->GetPiece(8, 0), 9, 0), 0);
    EXPECT_EQ(game.IsLegalMove(game.m_pBoard->GetPiece(8, 3), 8, 10), 0);
}

} // namespace
