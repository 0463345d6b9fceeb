// Positions apart from a game: the FEN written and read, the positions a game may start from,
// and games made from them with either colour at the bottom.
#include "rules/Fen.h"

#include "rules/ChessGame.h"
#include "rules/MoveText.h"
#include "tests/support/GameConsistency.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Fen, OpeningBothWays)
{
    // The written text is compared character for character, so the separators and counters have to
    // agree with the constant as well as the pieces.
    EXPECT_EQ(WriteFen(OpeningLayout()), kOpeningFen);
    const FenReading reading = ReadFen(kOpeningFen);
    EXPECT_EQ(reading.strReason, "");
    EXPECT_EQ(reading.layout, OpeningLayout());
}

// The position after red's cannon goes to the centre and black's horse comes out, taken from
// a game with red at the bottom and from one with black at the bottom.
TEST(Fen, PositionOfAGameWhicheverColourIsAtTheBottom)
{
    // Both passes expect the same two FEN strings, so the text may not depend on which colour the
    // board has at the bottom.
    for (int bNearSideRed : {1, 0}) {
        SCOPED_TRACE(bNearSideRed ? "red at the bottom" : "black at the bottom");
        CChessGame game(bNearSideRed);
        auto move = [&](int x0, int y0, int x, int y) {
            // The moves below are in the red frame, with y counted from red's side. A game with
            // black at the bottom keeps its points turned round, so both ends are mirrored first;
            // unturned, (7, 2) would lie on black's side of the board.
            if (!bNearSideRed) {
                const MoveCoords turned = MirrorMove({x0, y0, x, y});
                x0 = turned.nFromX;
                y0 = turned.nFromY;
                x = turned.nToX;
                y = turned.nToY;
            }
            CChessPiece* pPiece = game.m_pBoard->GetPiece(x0, y0);
            // A failed ASSERT leaves only this lambda, not the test, which then goes on to the FEN
            // comparison after the call.
            ASSERT_TRUE(game.IsLegalMove(pPiece, x, y));
            ASSERT_EQ(game.MovePiece(pPiece, x, y), 1);
        };
        move(7, 2, 4, 2);
        // The cannon leaves file 7 for file 4, so its rank reads 1C2C4: one empty point, the
        // cannon that stayed, two empty points, the moved cannon, four empty points.
        EXPECT_EQ(WriteFen(LayoutOf(game)),
            "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR b - - 0 1");
        move(7, 9, 6, 7);
        // The counters still read 0 1 after black's reply: LayoutOf does not number the moves that
        // were played.
        EXPECT_EQ(WriteFen(LayoutOf(game)),
            "rnbakab1r/9/1c4nc1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR w - - 0 1");
    }
}

struct FenCase
{
    // Also the last part of the test's name, so it must be unique in the table and hold nothing
    // but letters, digits and underscores.
    const char* name;
    std::string_view fen;
    std::string_view reason; // empty: read
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FenCase. Without it a failure would show the raw bytes of the row.
void PrintTo(const FenCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

class FenReadingCase : public ::testing::TestWithParam<FenCase>
{
};

// A read layout makes a game with either colour at the bottom whose own position is the
// layout again, and the FEN written from it reads back to it.
TEST_P(FenReadingCase, ReadOrRefusedWithItsReason)
{
    const FenCase& c = GetParam();
    const FenReading reading = ReadFen(c.fen);
    EXPECT_EQ(reading.strReason, c.reason);
    // A reading has either a reason or a layout; the refused rows end at the return below.
    EXPECT_EQ(reading.layout.has_value(), c.reason.empty());
    if (!reading.layout)
        return;
    const BoardLayout& layout = *reading.layout;
    EXPECT_EQ(CheckLayout(layout), "");
    // Layouts are compared here, not texts: the reader also takes E and H for elephant and horse,
    // r for red's turn and missing counters, none of which the writer need repeat.
    EXPECT_EQ(ReadFen(WriteFen(layout)).layout, layout);
    for (int bNearSideRed : {1, 0}) {
        SCOPED_TRACE(bNearSideRed ? "red at the bottom" : "black at the bottom");
        const std::unique_ptr<CChessGame> pGame = CChessGame::FromLayout(layout, bNearSideRed);
        ASSERT_NE(pGame, nullptr);
        EXPECT_TRUE(IsConsistent(*pGame));
        BoardLayout own = LayoutOf(*pGame);
        // The game does not carry the counters of its layout, so they are copied over before the
        // whole layouts are compared.
        own.nQuietPlies = layout.nQuietPlies;
        own.nMoveNumber = layout.nMoveNumber;
        EXPECT_EQ(own, layout);
        // Side 1 is the near side. It moves first exactly when the colour to move is the one at
        // the bottom: with red to move and black at the bottom the right side is false, so the
        // side to move must not be 1.
        EXPECT_EQ(pGame->m_nSideToMove == 1, (layout.bRedToMove != 0) == (bNearSideRed != 0));
    }
}

constexpr std::string_view kRead;

// Many refused rows also have both generals facing on the open file 4, yet expect another reason.
// They thereby fix the order of the checks: text, side, counters, piece counts and reachable
// points are all judged before the facing generals. TwoDigitsInARow is refused although 4k13 adds
// up to nine points (4 + 1 + 1 + 3). The counters may be left out together, but one alone is
// refused. TwoSoldiersOnOneFileBeforeTheRiver has soldiers at (0, 4) and (0, 3), where a soldier
// can still only be on the file it started on.
INSTANTIATE_TEST_SUITE_P(Rules, FenReadingCase,
    ::testing::Values(
        // Read.
        FenCase{"Opening", kOpeningFen, kRead},
        FenCase{"BlackToMoveWithCounters",
            "rnbakab1r/9/1c4nc1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C4/9/RNBAKABNR b - - 12 30", kRead},
        FenCase{"BoardAndSideOnly", "3k5/9/9/9/9/9/9/9/9/4K4 w", kRead},
        FenCase{"WithoutCounters", "3k5/9/9/9/9/9/9/9/9/4K4 b - -", kRead},
        FenCase{"RedToMoveAsR", "4k4/9/9/9/9/9/9/9/9/3K5 r - - 0 1", kRead},
        FenCase{"ElephantAndHorseLetters", "2eakae2/9/4h4/9/9/9/9/4H4/9/2EAKAE2 w - - 0 1", kRead},
        FenCase{"EveryPointOfThePalacePieces", "5k3/4a4/3a5/9/2b3b2/9/9/B7B/4A4/3K1A3 w - - 0 1",
            kRead},
        FenCase{
            "SoldiersAcrossTheRiverAnywhere", "3k5/4P4/3P5/7PP/4P4/9/1p7/9/9/4K4 b - - 0 1", kRead},
        FenCase{"GeneralsOnOneFileWithAScreen", "4k4/9/9/9/4p4/9/9/9/9/4K4 w - - 0 1", kRead},
        FenCase{"AllThirtyTwoAnywhereTheyMayGo",
            "r1bakabr1/9/1cn2cn2/p1p1p1p1p/9/9/P1P1P1P1P/1CN2CN2/9/R1BAKABR1 w - - 0 1", kRead},
        // The text.
        FenCase{"NineRanks", "4k4/9/9/9/9/9/9/9/4K4 w - - 0 1", kFenBoardText},
        FenCase{"ElevenRanks", "4k4/9/9/9/9/9/9/9/9/9/4K4 w - - 0 1", kFenBoardText},
        FenCase{"RankOfTen", "4k5/9/9/9/9/9/9/9/9/4K4 w - - 0 1", kFenBoardText},
        FenCase{"RankOfEight", "4k3/9/9/9/9/9/9/9/9/4K4 w - - 0 1", kFenBoardText},
        FenCase{"TwoDigitsInARow", "4k13/9/9/9/9/9/9/9/9/4K4 w - - 0 1", kFenBoardText},
        FenCase{"UnknownLetter", "4k4/9/9/9/4x4/9/9/9/9/4K4 w - - 0 1", kFenBoardText},
        FenCase{"Empty", "", kFenBoardText},
        FenCase{"NoSide", "4k4/9/9/9/9/9/9/9/9/4K4", kFenSideText},
        FenCase{"OtherSide", "4k4/9/9/9/9/9/9/9/9/4K4 x - - 0 1", kFenSideText},
        FenCase{"CounterNotANumber", "4k4/9/9/9/9/9/9/9/9/4K4 w - - x 1", kFenCountersText},
        FenCase{"MoveNumberZero", "4k4/9/9/9/9/9/9/9/9/4K4 w - - 0 0", kFenCountersText},
        FenCase{"OneCounter", "4k4/9/9/9/9/9/9/9/9/4K4 w - - 0", kFenCountersText},
        FenCase{"CounterTooLong", "4k4/9/9/9/9/9/9/9/9/4K4 w - - 0 123456", kFenCountersText},
        FenCase{"MoreFields", "4k4/9/9/9/9/9/9/9/9/4K4 w - - 0 1 x", kFenCountersText},
        // The position.
        FenCase{"NoRedGeneral", "4k4/9/9/9/9/9/9/9/9/9 w - - 0 1", kLayoutGeneralsText},
        FenCase{"TwoRedGenerals", "4k4/9/9/9/9/9/9/9/4K4/3K5 w - - 0 1", kLayoutGeneralsText},
        FenCase{"NoBlackGeneral", "9/9/9/9/9/9/9/9/9/4K4 w - - 0 1", kLayoutGeneralsText},
        FenCase{"ThirdChariot", "4k4/9/9/9/9/9/9/9/9/RR2K3R w - - 0 1", kLayoutTooManyText},
        FenCase{"SixSoldiers", "4k4/9/9/9/PPPPPP3/9/9/9/9/4K4 w - - 0 1", kLayoutTooManyText},
        FenCase{
            "GeneralOutOfThePalace", "4k4/9/9/9/9/9/9/2K6/9/9 w - - 0 1", kLayoutUnreachableText},
        FenCase{"BlackGeneralOutOfThePalace", "9/9/9/4k4/9/9/9/9/9/4K4 w - - 0 1",
            kLayoutUnreachableText},
        FenCase{
            "AdvisorOffTheDiagonals", "4k4/9/9/9/9/9/9/9/9/3KA4 w - - 0 1", kLayoutUnreachableText},
        FenCase{"BlackAdvisorOffTheDiagonals", "4k4/3a5/9/9/9/9/9/9/9/4K4 w - - 0 1",
            kLayoutUnreachableText},
        FenCase{
            "ElephantOffItsPoints", "4k4/9/9/9/9/9/9/9/9/B3K4 w - - 0 1", kLayoutUnreachableText},
        FenCase{"ElephantAcrossTheRiver", "4k4/9/9/9/2B6/9/9/9/9/4K4 w - - 0 1",
            kLayoutUnreachableText},
        FenCase{"BlackElephantAcrossTheRiver", "4k4/9/9/9/9/2b6/9/9/9/4K4 w - - 0 1",
            kLayoutUnreachableText},
        FenCase{
            "SoldierBehindItsStart", "4k4/9/9/9/9/9/9/P8/9/4K4 w - - 0 1", kLayoutUnreachableText},
        FenCase{"SoldierOnAFileItCannotHaveStarted", "4k4/9/9/9/9/9/1P7/9/9/4K4 w - - 0 1",
            kLayoutUnreachableText},
        FenCase{"TwoSoldiersOnOneFileBeforeTheRiver", "4k4/9/9/9/9/P8/P8/9/9/4K4 w - - 0 1",
            kLayoutUnreachableText},
        FenCase{"BlackSoldierBehindItsStart", "4k4/9/p8/9/9/9/9/9/9/4K4 w - - 0 1",
            kLayoutUnreachableText},
        FenCase{"BlackSoldierOffItsFile", "4k4/9/9/1p7/9/9/9/9/9/4K4 w - - 0 1",
            kLayoutUnreachableText},
        FenCase{"GeneralsFaceEachOther", "4k4/9/9/9/9/9/9/9/9/4K4 w - - 0 1",
            kLayoutFacingGeneralsText}),
    [](const ::testing::TestParamInfo<FenCase>& row) { return std::string(row.param.name); });

TEST(Fen, GameFromARefusedLayoutIsNone)
{
    BoardLayout layout = OpeningLayout();
    // Red already has two chariots, so a third on the empty point (4, 4) breaks nothing but the
    // count.
    layout.pieces.push_back({CChariot::kKind, 1, 4, 4});
    EXPECT_EQ(CheckLayout(layout), kLayoutTooManyText);
    EXPECT_EQ(CChessGame::FromLayout(layout, 1), nullptr);
    layout = OpeningLayout();
    // A FEN cannot spell two pieces on one point, so this layout is built by hand. Red's general
    // stands on (4, 0). The horse is also black's third, which shows that a shared point is
    // reported before a surplus piece.
    layout.pieces.push_back({CHorse::kKind, 0, 4, 0});
    EXPECT_EQ(CheckLayout(layout), kLayoutSharedPointText);
    // File 9 is one past the last, 8. This too is a third horse, so leaving the board is reported
    // ahead of the count.
    layout.pieces.back() = {CHorse::kKind, 0, 9, 0};
    EXPECT_EQ(CheckLayout(layout), kLayoutOffBoardText);
}

// A game from a layout plays by the same rules as one from the opening: here black, to move
// with black at the bottom, takes with its cannon over a screen.
TEST(Fen, GameFromALayoutPlays)
{
    // On file 4, from black's side, stand the black cannon, a red soldier and a red horse. The
    // generals are on files 3 and 5, so they do not face each other before or after the capture.
    const FenReading reading = ReadFen("3k5/9/9/9/4c4/4P4/9/4N4/9/5K3 b - - 0 1");
    ASSERT_TRUE(reading.layout);
    const std::unique_ptr<CChessGame> pGame = CChessGame::FromLayout(*reading.layout, 0);
    ASSERT_NE(pGame, nullptr);
    // Black's cannon at red-frame (4, 5) stands at (4, 4) in this game's frame.
    CChessPiece* pCannon = pGame->m_pBoard->GetPiece(4, 4);
    ASSERT_NE(pCannon, nullptr);
    EXPECT_EQ(pCannon->m_bRed, 0);
    // Compared with the piece's own side instead of a constant, so this holds whichever number
    // black has in this game.
    EXPECT_EQ(pGame->m_nSideToMove, pCannon->m_nSide);
    EXPECT_FALSE(pGame->IsLegalMove(pCannon, 4, 5)); // the soldier, with no screen
    // This game's y is 9 minus the red-frame y: the soldier at 4 stands at 5 and the horse at 2
    // stands at 7.
    ASSERT_TRUE(pGame->IsLegalMove(pCannon, 4, 7)); // the horse, over the soldier
    ASSERT_EQ(pGame->MovePiece(pCannon, 4, 7), 1);
    EXPECT_TRUE(IsConsistent(*pGame));
    // The FEN is in the red frame again: the cannon that moved to y 7 appears on red's rank 2, in
    // the horse's place, while the screening soldier stays.
    EXPECT_EQ(WriteFen(LayoutOf(*pGame)), "3k5/9/9/9/9/4P4/9/4c4/9/5K3 w - - 0 1");
}

} // namespace
