// The engine protocol's texts: the strict move reader against malformed input, the writer's
// frame, the legal-move list that bounds every search, and the commands built from a game.
#include "rules/UciMoves.h"

#include "rules/ChessGame.h"
#include "tests/support/FakeMessageBox.h"
#include "tests/support/GamePosition.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace {

// One row for ReadUciMove: a text and the move it must give, where nullopt means that the text has
// to be refused.
struct ReadCase
{
    std::string_view text;
    std::optional<MoveCoords> move; // red frame
};

// A file letter a to i is x 0 to 8 and a rank 1 to 10 is y 0 to 9, so "h3e3" reads as (7, 2) to
// (4, 2) and "a10a1" as (0, 9) to (0, 0). The refused rows each break one rule: a missing or extra
// character, a capital, a file or rank off the board, or a leading zero.
const ReadCase kReadCases[] = {
    {"h3e3", MoveCoords{7, 2, 4, 2}},
    {"a1a2", MoveCoords{0, 0, 0, 1}},
    {"i10i9", MoveCoords{8, 9, 8, 8}},
    {"a10a1", MoveCoords{0, 9, 0, 0}},
    {"e1e10", MoveCoords{4, 0, 4, 9}},
    {"b10c8", MoveCoords{1, 9, 2, 7}},
    {"", std::nullopt},
    {"h3", std::nullopt},
    {"h3e", std::nullopt},
    {"H3e3", std::nullopt},
    {"h3E3", std::nullopt},
    {"j3e3", std::nullopt},
    {"h0e3", std::nullopt},
    {"h3e0", std::nullopt},
    {"h11e3", std::nullopt},
    {"h3e11", std::nullopt},
    {"h03e3", std::nullopt},
    {"h3e03", std::nullopt},
    {"h3e3q", std::nullopt},
    {"h3e3 ", std::nullopt},
    {" h3e3", std::nullopt},
    {"h3-e3", std::nullopt},
    {"h3e3\n", std::nullopt},
    {"(none)", std::nullopt},
    {"0000", std::nullopt},
    {"h100e3", std::nullopt},
};

TEST(UciMoves, ReadsOnlyExactMoveTexts)
{
    for (const ReadCase& c : kReadCases)
        EXPECT_EQ(ReadUciMove(c.text), c.move) << '"' << c.text << '"';
    // The explicit length 5 takes the NUL into the view; built from the literal alone, the view
    // would stop before it and read as a good move.
    EXPECT_EQ(ReadUciMove(std::string_view("h3e3\0", 5)), std::nullopt) << "a trailing NUL";
}

TEST(UciMoves, WritesEveryPointAndReadsItBack)
{
    EXPECT_EQ(WriteUciMove({7, 2, 4, 2}), "h3e3");
    EXPECT_EQ(WriteUciMove({0, 9, 8, 0}), "a10i1");
    for (int x = 0; x < CChessBoard::kFiles; ++x) {
        for (int y = 0; y < CChessBoard::kRanks; ++y) {
            // The target lies on the mirrored file of the same rank, so each pass writes two
            // files. On the middle file, x = 4, both ends are the same point: the reader and
            // writer judge the text, not the move.
            const MoveCoords move{x, y, CChessBoard::kFiles - 1 - x, y};
            EXPECT_EQ(ReadUciMove(WriteUciMove(move)), move) << WriteUciMove(move);
        }
    }
}

std::vector<std::string> Texts(const std::vector<MoveCoords>& moves)
{
    // Sorting makes two lists comparable whatever order the moves were generated in.
    std::vector<std::string> texts;
    for (const MoveCoords& move : moves)
        texts.push_back(WriteUciMove(move));
    std::ranges::sort(texts);
    return texts;
}

bool Has(const std::vector<std::string>& texts, std::string_view text)
{
    return std::ranges::find(texts, text) != texts.end();
}

TEST(UciMoves, LegalMovesAreInTheRedFrameWhicheverSideIsNear)
{
    CChessGame nearRed(1);
    CChessGame nearBlack(0);
    const std::vector<std::string> red = Texts(LegalMoves(nearRed));
    EXPECT_EQ(red.size(), 44u) << "red's opening moves";
    EXPECT_EQ(Texts(LegalMoves(nearBlack)), red) << "red is the far side and moves first";
    for (std::string_view text : {"h3e3", "b1c3", "a4a5", "e1e2", "h3h10"})
        EXPECT_TRUE(Has(red, text)) << text;
    for (std::string_view text : {"e1e3", "a4b4", "h10g8", "b3b9"})
        EXPECT_FALSE(Has(red, text)) << text;

    // Black to move: its horse from the red frame's (7, 9), whichever side is near.
    for (CChessGame* pGame : {&nearRed, &nearBlack}) {
        CFakeMessageBox box;
        // The cannon stands at h3 in the red frame. With black near, both axes are mirrored, so
        // the same piece is found at the game's (1, 7) and goes to (4, 7).
        CChessPiece* pCannon = pGame->m_pBoard->GetPiece(
            pGame->m_bNearSideRed ? 7 : MirrorX(7), pGame->m_bNearSideRed ? 2 : MirrorY(2));
        ASSERT_TRUE(pCannon);
        const int x = pGame->m_bNearSideRed ? 4 : MirrorX(4);
        const int y = pGame->m_bNearSideRed ? 2 : MirrorY(2);
        ASSERT_TRUE(pGame->MovePiece(pCannon, x, y));
        const std::vector<std::string> black = Texts(LegalMoves(*pGame));
        EXPECT_TRUE(Has(black, "h10g8") && Has(black, "e7e6")) << pGame->m_bNearSideRed;
        EXPECT_FALSE(Has(black, "e3e4")) << "a red piece";
    }
}

// A position and the move texts that must and must not be in its legal-move list; texts outside
// both lists are not judged.
struct FacingCase
{
    std::string_view position; // red near, red to move
    std::vector<std::string_view> present, absent;
};

TEST(UciMoves, LegalMovesLeaveOutTheFacingGeneralsAndAFinishedGame)
{
    // Each word is a piece letter, then x and y. Capitals are the near side, here red, so "G40
    // g49" puts the generals at e1 and e10 on one file. In the last row the soldier at (4, 6)
    // blocks that file, which makes d1e1 legal again.
    const FacingCase cases[] = {
        // The chariot alone between the generals keeps to the file, up to the general itself.
        {"G40 g49 R44", {"e5e9", "e5e10", "e1d1"}, {"e5d5", "e5f5"}},
        // A general may not step onto an open file the other general stands on.
        {"G30 g49", {"d1d2"}, {"d1e1"}},
        {"G30 g49 S46", {"d1d2", "d1e1"}, {}},
    };
    for (const FacingCase& c : cases) {
        CChessGame game(1);
        ArrangePosition(game, c.position);
        const std::vector<std::string> moves = Texts(LegalMoves(game));
        for (std::string_view text : c.present)
            EXPECT_TRUE(Has(moves, text)) << c.position << ": " << text;
        for (std::string_view text : c.absent)
            EXPECT_FALSE(Has(moves, text)) << c.position << ": " << text;
        // The same position had moves a moment ago, so the empty list can come from this flag
        // alone.
        game.m_bGameOver = 1;
        EXPECT_TRUE(LegalMoves(game).empty()) << c.position;
    }
}

TEST(UciMoves, PositionCommands)
{
    EXPECT_EQ(UciStartPosition({}), "position startpos");
    const MoveCoords played[] = {{7, 2, 4, 2}, {7, 9, 6, 7}, {0, 0, 0, 1}};
    EXPECT_EQ(UciStartPosition(played), "position startpos moves h3e3 h10g8 a1a2");
    EXPECT_EQ(UciGo(100, played), "go movetime 100 searchmoves h3e3 h10g8 a1a2");

    const std::string strStart
        = "position fen rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1";
    // The text is in the red frame, so the start position reads the same with either side near.
    for (int bNearRed : {1, 0}) {
        CChessGame game(bNearRed);
        EXPECT_EQ(UciSetPosition(game), strStart) << bNearRed;
    }
    // A near black side: its general at the game's (4, 0) is the red frame's e10; black to move.
    CChessGame game(0);
    ArrangePosition(game, "G40 A31 g49 R08 c57 S43");
    // Side 1 is the near one, which is black here, hence the "b". Mirroring turns the chariot's
    // (0, 8) into (8, 1), the "8r" of the second rank, and the soldier's (4, 3) into (4, 6), the
    // "4p4".
    game.m_nSideToMove = 1;
    EXPECT_EQ(UciSetPosition(game), "position fen 4k4/5a3/9/4p4/9/9/9/3C5/8r/4K4 b - - 0 1")
        << DescribePosition(game);
}

} // namespace
