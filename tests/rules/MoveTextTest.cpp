// Reading and writing move texts: the reader on bytes alone, the game's ParseMove on top of
// it (mirroring, range check, the close text), and the writer's exact bytes.
#include "rules/MoveText.h"

#include "platform/core/ResourceIds.h"
#include "rules/ChessGame.h"
#include "tests/support/FakeMessageBox.h"
#include "tests/support/GameConsistency.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// Runs move texts through ReadMoveText, which gives the numbers as written, and through ParseMove,
// which turns them into a piece and a target in the game's own frame. Each TextCase row states
// both results, and ReadAndParse also checks that the position stays as it was. The later tests
// check the writer's bytes and send every pair of points through WriteMoveText and back. Texts
// carry red's frame, so a game with black at the bottom has to mirror them with MirrorMove.
enum class Parsed
{
    Fails,
    Move,
    Close
};

// The two results are stated apart because they can differ: a point off the board is read but not
// parsed, and the close text is parsed but not read as a move.
struct TextCase
{
    const char* name;
    std::string_view text;
    int bNearSideRed;
    std::optional<MoveCoords> read; // ReadMoveText: the numbers as written
    Parsed parsed; // ParseMove
    MoveCoords move; // ParseMove's points in the game's frame, for Parsed::Move
};

// GoogleTest finds this by argument lookup and prints the row's name in failures instead of its
// raw bytes.
void PrintTo(const TextCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

class MoveText : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(MoveText, ReadAndParse)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(ReadMoveText(c.text), c.read);

    // Set up before ParseMove runs, so that a message shown during the parse is recorded.
    CFakeMessageBox box;
    CChessGame game(c.bNearSideRed);
    const GameSnapshot before(game);
    // The outputs start with a real piece and with -7, which is no point of the board, so an
    // output that was left alone can be told from one that was written.
    CChessPiece* const pUntouched = game.m_pNearGeneral;
    CChessPiece* pPiece = pUntouched;
    int x = -7;
    int y = -7;
    const int nResult = game.ParseMove(c.text, pPiece, x, y);

    // The close text counts as a success too; the caller learns of it from m_bGameOver, not from
    // the result.
    EXPECT_EQ(nResult, c.parsed == Parsed::Fails ? 0 : 1);
    GameSnapshot after(game);
    if (c.parsed == Parsed::Close) {
        EXPECT_EQ(box.ShownIds(), std::vector<int>{ids::IDP_OPPONENT_CLOSED});
        EXPECT_EQ(game.m_bGameOver, 1);
        EXPECT_EQ(pPiece, pUntouched) << "the close text sets no outputs";
        EXPECT_EQ(x, -7);
        // The close text may change this one field. Clearing it in the copy lets the comparison
        // below cover the rest of the snapshot.
        after.bGameOver = 0;
    } else {
        // A text that fails to parse is refused silently, without a message and without ending the
        // game.
        EXPECT_TRUE(box.m_shown.empty());
        EXPECT_EQ(game.m_bGameOver, 0);
    }
    if (c.parsed == Parsed::Move) {
        // Both sides may be null: NoPieceOnTheFromPoint parses although (4,4) is empty at the
        // start.
        EXPECT_EQ(pPiece, game.m_pBoard->GetPiece(c.move.nFromX, c.move.nFromY));
        EXPECT_EQ(x, c.move.nToX);
        EXPECT_EQ(y, c.move.nToY);
    }
    EXPECT_EQ(after, before) << "parsing never changes the position";
}

constexpr std::optional<MoveCoords> kUnread;
constexpr MoveCoords kCannonToCentre{7, 2, 4, 2};

// Mirroring takes x to 8 - x and y to 9 - y, so (7,2)(4,2) becomes (1,7)(4,7) when black is near.
// The rows around 2147483647 separate the two stages: that number fits an int and is read, then
// refused as off the board, while 2147483648 is not read at all. An empty rank reads as 0, but an
// empty file fails.
INSTANTIATE_TEST_SUITE_P(Rules, MoveText,
    ::testing::Values(
        TextCase{"Plain", "r(7,2)(4,2).", 1, kCannonToCentre, Parsed::Move, kCannonToCentre},
        TextCase{
            "CapitalWithoutDot", "R(7,2)(4,2)", 1, kCannonToCentre, Parsed::Move, kCannonToCentre},
        TextCase{"LetterOfTheOtherColour", "b(7,2)(4,2).", 1, kCannonToCentre, Parsed::Move,
            kCannonToCentre},
        TextCase{"CapitalB", "B(7,2)(4,2)", 1, kCannonToCentre, Parsed::Move, kCannonToCentre},
        TextCase{"EmptyRanksReadAsZero", "r(1,)(2,)", 1, MoveCoords{1, 0, 2, 0}, Parsed::Move,
            {1, 0, 2, 0}},
        TextCase{"EmptyFromFile", "r(,0)(2,2)", 1, kUnread, Parsed::Fails, {}},
        TextCase{"EmptyToFile", "r(1,0)(,2)", 1, kUnread, Parsed::Fails, {}},
        TextCase{
            "LeadingZero", "r(01,0)(2,2)", 1, MoveCoords{1, 0, 2, 2}, Parsed::Move, {1, 0, 2, 2}},
        TextCase{"LeadingZeros", "r(0001,0)(2,2)", 1, MoveCoords{1, 0, 2, 2}, Parsed::Move,
            {1, 0, 2, 2}},
        TextCase{"SpaceInside", "r( 1,0)(2,2)", 1, kUnread, Parsed::Fails, {}},
        TextCase{"SpaceBefore", " r(1,0)(2,2)", 1, kUnread, Parsed::Fails, {}},
        TextCase{"SpaceBeforeClosingParen", "r(1,0)(2,2 )", 1, kUnread, Parsed::Fails, {}},
        TextCase{"WrongLetter", "x(1,0)(2,2)", 1, kUnread, Parsed::Fails, {}},
        TextCase{"MissingParen", "r(7,2(4,2)", 1, kUnread, Parsed::Fails, {}},
        TextCase{"CutShort", "r(7,2)(4,2", 1, kUnread, Parsed::Fails, {}},
        TextCase{"Sign", "r(+1,0)(2,2)", 1, kUnread, Parsed::Fails, {}},
        TextCase{"Empty", "", 1, kUnread, Parsed::Fails, {}},
        TextCase{"LoneTerminator", ".", 1, kUnread, Parsed::Fails, {}},
        TextCase{"FileOffTheBoard", "r(9,0)(2,2)", 1, MoveCoords{9, 0, 2, 2}, Parsed::Fails, {}},
        TextCase{"RankOffTheBoard", "r(1,10)(2,2)", 1, MoveCoords{1, 10, 2, 2}, Parsed::Fails, {}},
        TextCase{
            "ToRankOffTheBoard", "r(1,0)(2,10)", 1, MoveCoords{1, 0, 2, 10}, Parsed::Fails, {}},
        TextCase{"NumberTooLongForAnInt", "r(99999999999,0)(1,1)", 1, kUnread, Parsed::Fails, {}},
        TextCase{"LargestInt", "r(2147483647,0)(1,1)", 1, MoveCoords{2147483647, 0, 1, 1},
            Parsed::Fails, {}},
        TextCase{"LargestIntMirrored", "r(1,2147483647)(1,1)", 0, MoveCoords{1, 2147483647, 1, 1},
            Parsed::Fails, {}},
        TextCase{"OnePastTheLargestInt", "r(2147483648,0)(1,1)", 1, kUnread, Parsed::Fails, {}},
        TextCase{"RankTooLongForAnInt", "r(1,0)(1,99999999999)", 1, kUnread, Parsed::Fails, {}},
        TextCase{"MirroredWhenNearSideIsBlack", "r(7,2)(4,2).", 0, kCannonToCentre, Parsed::Move,
            {1, 7, 4, 7}},
        TextCase{
            "MirroredOffTheBoard", "r(9,0)(2,2)", 0, MoveCoords{9, 0, 2, 2}, Parsed::Fails, {}},
        TextCase{"TrailingTextIgnored", "r(7,2)(4,2)xyz", 1, kCannonToCentre, Parsed::Move,
            kCannonToCentre},
        TextCase{"OnlyTheFirstMessageIsRead", "r(7,2)(4,2).close.", 1, kCannonToCentre,
            Parsed::Move, kCannonToCentre},
        TextCase{"NoPieceOnTheFromPoint", "r(4,4)(4,5)", 1, MoveCoords{4, 4, 4, 5}, Parsed::Move,
            {4, 4, 4, 5}},
        TextCase{"CloseText", "close.", 1, kUnread, Parsed::Close, {}},
        TextCase{"CloseTextWithTrailing", "close.r(7,2)(4,2).", 1, kUnread, Parsed::Close, {}},
        TextCase{"CloseTextNearSideBlack", "close.", 0, kUnread, Parsed::Close, {}},
        TextCase{"CloseCapitalised", "Close.", 1, kUnread, Parsed::Fails, {}},
        TextCase{"CloseWithoutDot", "close", 1, kUnread, Parsed::Fails, {}}),
    [](const ::testing::TestParamInfo<TextCase>& row) { return std::string(row.param.name); });

// Parsing succeeds on an empty point and overwrites the piece with null, so IsLegalMove has to
// take null and answer 0.
TEST(MoveText, EmptyFromPointGivesNoPieceAndNoLegalMove)
{
    CChessGame game(1);
    CChessPiece* pPiece = game.m_pNearGeneral;
    int x = 0;
    int y = 0;
    ASSERT_EQ(game.ParseMove("r(4,4)(4,5)", pPiece, x, y), 1);
    EXPECT_EQ(pPiece, nullptr);
    EXPECT_EQ(game.IsLegalMove(pPiece, x, y), 0);
}

// The sender writes in the red frame, mirroring when its player is black.
TEST(MoveText, WriterBytes)
{
    struct Row
    {
        const char* name;
        char chLetter;
        int bLocalRed;
        // As the local player sees the board, with his own side at the bottom.
        MoveCoords ownFrame;
        std::string_view bytes;
    };
    const Row kRows[] = {
        {"red player", 'r', 1, {7, 2, 4, 2}, "r(7,2)(4,2)."},
        {"black player", 'b', 0, {1, 2, 4, 2}, "b(7,7)(4,7)."},
        {"corners", 'r', 1, {0, 0, 8, 9}, "r(0,0)(8,9)."},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        // Black's (1,2) to (4,2) turns into (7,7) to (4,7) before it is written.
        const MoveCoords redFrame = row.bLocalRed ? row.ownFrame : MirrorMove(row.ownFrame);
        EXPECT_EQ(WriteMoveText(row.chLetter, redFrame), row.bytes);
    }
}

// Every move on the board survives writing and reading, from either player to the other.
TEST(MoveText, EveryMoveSurvivesTheWireBothWays)
{
    CChessGame redGame(1);
    CChessGame blackGame(0);
    // Each number packs a point as file times ten plus rank, so 47 is (4,7). The 8100 pairs
    // include empty from points and moves that go nowhere, since the text layer does not judge
    // legality.
    for (int nFrom = 0; nFrom < 90; ++nFrom) {
        for (int nTo = 0; nTo < 90; ++nTo) {
            const MoveCoords move{nFrom / 10, nFrom % 10, nTo / 10, nTo % 10};
            ASSERT_EQ(MirrorMove(MirrorMove(move)), move);
            for (CChessGame* pGame : {&redGame, &blackGame}) {
                // The move is meant in each game's own frame, so only the black game's copy is
                // turned before writing.
                const MoveCoords redFrame = pGame->m_bNearSideRed ? move : MirrorMove(move);
                const std::string strText = WriteMoveText('r', redFrame);
                // One letter, two groups of five characters and the dot: 1 + 5 + 5 + 1.
                ASSERT_EQ(strText.size(), 12u) << strText;
                ASSERT_EQ(ReadMoveText(strText), redFrame) << strText;
                CChessPiece* pPiece = nullptr;
                int x = -1;
                int y = -1;
                ASSERT_EQ(pGame->ParseMove(strText, pPiece, x, y), 1) << strText;
                // ParseMove has to undo the mirroring, so the piece and target are compared with
                // the unturned move.
                ASSERT_EQ(pPiece, pGame->m_pBoard->GetPiece(move.nFromX, move.nFromY));
                ASSERT_EQ(x, move.nToX);
                ASSERT_EQ(y, move.nToY);
            }
        }
    }
}

} // namespace
