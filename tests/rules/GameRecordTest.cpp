// The game record: numbered lines, the copied text, the result a capture of a general decides,
// and the exact bytes of the game file in both notations.
#include "rules/GameRecord.h"

#include "rules/ChessGame.h"
#include "rules/NotationReader.h"
#include "tests/support/GamePosition.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Plays the moves, given in coordinate notation, from the start and records each.
CGameRecord PlayAndRecord(int bNearSideRed, const std::vector<std::string_view>& moves)
{
    CGameRecord record;
    CChessGame game(bNearSideRed);
    for (std::string_view text : moves) {
        // Squares are in the red frame whichever colour is at the bottom, so one list serves both
        // boards. Only the side to move is asked, so a list must alternate colours, red first.
        const std::optional<BoardMove> move = ReadCoordinate(game, game.m_nSideToMove, text);
        if (!move) {
            ADD_FAILURE() << "not a legal move: " << text;
            break;
        }
        // Notated before the piece moves: the text needs the square it leaves and any like pieces
        // on that file, which the move itself would change.
        record.AddMove(NotateMove(game, move->pPiece, move->x, move->y));
        CChessPiece* pPiece = game.m_pBoard->GetPiece(move->pPiece->m_nX, move->pPiece->m_nY);
        EXPECT_EQ(game.MovePiece(pPiece, move->x, move->y), 1);
    }
    return record;
}

// Thirteen plies, so the seventh pair has no black move, and long enough to wrap once in either
// notation.
const std::vector<std::string_view> kShortGame = {"h2e2", "h9g7", "h0g2", "i9h9", "i0h0", "b9c7",
    "c3c4", "g6g5", "h0h6", "h7i7", "h6g6", "i7i8", "b0c2"};

PgnTags ClubTags()
{
    PgnTags tags;
    tags.strEvent = "Club night";
    tags.strSite = "study-pc";
    tags.nYear = 2024;
    tags.nMonth = 5;
    tags.nDay = 17;
    tags.strRed = "Wang";
    return tags;
}

TEST(GameRecord, GameFileBytesInChinese)
{
    for (int bNearSideRed : {1, 0}) {
        SCOPED_TRACE(bNearSideRed ? "red at the bottom" : "black at the bottom");
        const CGameRecord record = PlayAndRecord(bNearSideRed, kShortGame);
        // The first line holds four pairs of 18 columns and three spaces, 75 in all. A space and
        // "5. 车二进六" would add 12 and pass the limit of 79, so that item starts the second line. No
        // general falls, so the result stays "*".
        EXPECT_EQ(record.ToPgn(ClubTags(), MoveNotation::Chinese),
            "[Game \"Chinese Chess\"]\n"
            "[Event \"Club night\"]\n"
            "[Site \"study-pc\"]\n"
            "[Date \"2024.05.17\"]\n"
            "[Red \"Wang\"]\n"
            "[Black \"?\"]\n"
            "[Result \"*\"]\n"
            "[Format \"Chinese\"]\n"
            "\n"
            "1. 炮二平五 马8进7 2. 马二进三 车9平8 3. 车一平二 马2进3 4. 兵七进一 卒7进1\n"
            "5. 车二进六 炮8平9 6. 车二平三 炮9退1 7. 马八进七 *\n"
            "\n");
    }
}

TEST(GameRecord, GameFileBytesInCoordinates)
{
    CGameRecord record = PlayAndRecord(1, kShortGame);
    record.SetResult(GameResult::RedWins);
    // The file writes H2-E2 where the record has h2e2. Five pairs of 14 columns and four spaces
    // make 74; "6. H6-G6" would bring the line to 83.
    EXPECT_EQ(record.ToPgn(ClubTags(), MoveNotation::Coordinate),
        "[Game \"Chinese Chess\"]\n"
        "[Event \"Club night\"]\n"
        "[Site \"study-pc\"]\n"
        "[Date \"2024.05.17\"]\n"
        "[Red \"Wang\"]\n"
        "[Black \"?\"]\n"
        "[Result \"1-0\"]\n"
        "[Format \"ICCS\"]\n"
        "\n"
        "1. H2-E2 H9-G7 2. H0-G2 I9-H9 3. I0-H0 B9-C7 4. C3-C4 G6-G5 5. H0-H6 H7-I7\n"
        "6. H6-G6 I7-I8 7. B0-C2 1-0\n"
        "\n");
}

TEST(GameRecord, TagsEscapeQuotesAndMarkWhatIsUnknown)
{
    PgnTags tags;
    tags.strRed = R"(Li "Tiger" \ Chen)";
    tags.nYear = 2024;
    const std::string strFile = CGameRecord().ToPgn(tags, MoveNotation::Chinese);
    // In the Red tag each quote gains a backslash and the backslash itself is doubled. A record
    // without moves still writes its result, alone on the move line.
    EXPECT_EQ(strFile,
        "[Game \"Chinese Chess\"]\n"
        "[Event \"?\"]\n"
        "[Site \"?\"]\n"
        "[Date \"2024.??.??\"]\n"
        "[Red \"Li \\\"Tiger\\\" \\\\ Chen\"]\n"
        "[Black \"?\"]\n"
        "[Result \"*\"]\n"
        "[Format \"Chinese\"]\n"
        "\n"
        "*\n"
        "\n");
}

// Columns as a fixed-width editor shows them, counted apart from the writer.
int Columns(std::string_view line)
{
    // One byte means ASCII and one column, more bytes two columns: 兵七进一 is 12 bytes but 8 columns,
    // so byte length can't stand in for width.
    int nColumns = 0;
    for (std::string_view ch : Utf8Characters(line))
        nColumns += ch.size() == 1 ? 1 : 2;
    return nColumns;
}

// A long game's moves fill lines of at most 79 columns, each as full as the next item
// allows, and read as one run of "number. red black" items.
TEST(GameRecord, LongGameWrapsAtSeventyNineColumns)
{
    // Twelve copies of 13 moves give 156 entries in 78 pairs. As 13 is odd, every second copy
    // begins in black's place; only the layout is tested, and the numbers go by index.
    const CGameRecord shortGame = PlayAndRecord(1, kShortGame);
    for (MoveNotation notation : {MoveNotation::Chinese, MoveNotation::Coordinate}) {
        CGameRecord record;
        for (int nRound = 0; nRound < 12; ++nRound) {
            for (const NotatedMove& move : shortGame.GetMoves())
                record.AddMove(move);
        }
        std::vector<std::string> expectedItems;
        for (std::size_t i = 0; i < record.GetMoves().size(); ++i) {
            const NotatedMove& move = record.GetMoves()[i];
            std::string strMove = notation == MoveNotation::Chinese
                ? move.strChinese
                : PgnCoordinateNotation(move.redFrame);
            // The number and red's move form one item, so a line may not break between them. Index
            // 2 gives "2. " and its move, index 3 the bare reply.
            expectedItems.push_back(
                i % 2 == 0 ? std::to_string(i / 2 + 1) + ". " + strMove : strMove);
        }
        expectedItems.push_back("*");

        const std::string strFile = record.ToPgn({}, notation);
        const std::size_t nMoves = strFile.find("\n\n") + 2;
        ASSERT_TRUE(strFile.ends_with("\n\n"));
        // One of the two closing newlines is cut off; otherwise getline would yield an empty last
        // line.
        std::istringstream in(strFile.substr(nMoves, strFile.size() - nMoves - 1));
        std::vector<std::string> lines;
        for (std::string strLine; std::getline(in, strLine);)
            lines.push_back(strLine);
        ASSERT_GT(lines.size(), 5u);

        std::size_t nItem = 0;
        for (std::size_t nLine = 0; nLine < lines.size(); ++nLine) {
            const std::string& strLine = lines[nLine];
            SCOPED_TRACE(strLine);
            EXPECT_LE(Columns(strLine), 79);
            std::string strRebuilt;
            // Adds whole items until the rebuilt text has at least as many bytes as the line. A
            // line broken inside an item makes it overshoot and fail the comparison below.
            while (nItem < expectedItems.size() && strRebuilt.size() < strLine.size())
                strRebuilt += (strRebuilt.empty() ? "" : " ") + expectedItems[nItem++];
            ASSERT_EQ(strRebuilt, strLine);
            if (nLine + 1 < lines.size()) {
                // Proves the line is full: one space and the item that opens the next line must
                // pass column 79.
                EXPECT_GT(Columns(strLine) + 1 + Columns(expectedItems[nItem]), 79)
                    << "the next item would have fitted";
            }
        }
        EXPECT_EQ(nItem, expectedItems.size());
    }
}

// A line may reach column 79 but not 80: the item whose last column lands on 79 stays, the one
// that lands on 80 starts the next line. A Chinese character takes two columns of the count.
TEST(GameRecord, AnItemEndingOnColumnSeventyNineStaysOnTheLine)
{
    struct EdgeCase
    {
        const char* name;
        std::string_view black; // after "1. " and a red move of 73 columns and a space
        std::vector<std::string> lines;
    };
    // "1. " and 73 letters fill 76 columns and the space makes 77, so two more columns end on 79
    // and three on 80.
    const std::string strRed(73, 'r');
    const EdgeCase kCases[] = {
        {"ASCII on 79", "bb", {"1. " + strRed + " bb", "*"}},
        {"ASCII on 80", "bbb", {"1. " + strRed, "bbb *"}},
        {"Chinese on 79", "车", {"1. " + strRed + " 车", "*"}},
        {"Chinese on 80", "车9", {"1. " + strRed, "车9 *"}},
    };
    for (const EdgeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CGameRecord record;
        // Only the Chinese text, the last member, is filled, since that is what this notation
        // writes.
        record.AddMove(NotatedMove{{}, 1, 0, "", strRed});
        record.AddMove(NotatedMove{{}, 0, 0, "", std::string(c.black)});
        const std::string strFile = record.ToPgn({}, MoveNotation::Chinese);
        const std::size_t nMoves = strFile.find("\n\n") + 2;
        std::istringstream in(strFile.substr(nMoves));
        std::vector<std::string> lines;
        for (std::string strLine; std::getline(in, strLine) && !strLine.empty();)
            lines.push_back(strLine);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(GameRecord, NumberedLinesAndCopiedText)
{
    // Three plies give two lines, the second with red's move alone. GetLine counts from 0 while
    // the printed numbers start at 1.
    CGameRecord record = PlayAndRecord(0, {"h2e2", "h9g7", "h0g2"});
    ASSERT_EQ(record.GetLineCount(), 2);
    EXPECT_EQ(record.GetLine(0, MoveNotation::Chinese), "1. 炮二平五 马8进7");
    EXPECT_EQ(record.GetLine(1, MoveNotation::Chinese), "2. 马二进三");
    EXPECT_EQ(record.ToText(MoveNotation::Chinese), "1. 炮二平五 马8进7\n2. 马二进三\n");
    EXPECT_EQ(record.ToText(MoveNotation::Coordinate), "1. h2e2 h9g7\n2. h0g2\n");

    // The copied text gains a line for the result only once there is one; the unfinished game
    // above ends without "*".
    record.SetResult(GameResult::BlackWins);
    EXPECT_EQ(record.ToText(MoveNotation::Coordinate), "1. h2e2 h9g7\n2. h0g2\n0-1\n");

    record.Clear();
    EXPECT_EQ(record.GetLineCount(), 0);
    EXPECT_EQ(record.GetResult(), GameResult::Unfinished);
    EXPECT_EQ(record.ToText(MoveNotation::Chinese), "");
}

// The move onto a general is the last of the game and decides it for the mover's colour;
// any other move leaves the game undecided.
TEST(GameRecord, CapturingAGeneralDecidesTheResult)
{
    struct Row
    {
        const char* name;
        std::string_view position; // red in upper case, red frame
        std::string_view move;
        GameResult result;
        std::string_view resultText;
    };
    // Each piece is a letter, a file from 0 and a rank: R48 is a red chariot on e8 and g49 the
    // black general on e9, so e8e9 takes it.
    const Row kRows[] = {
        {"red captures", "G30 R48 g49", "e8e9", GameResult::RedWins, "1-0"},
        {"black captures", "G40 g39 r41", "e1e0", GameResult::BlackWins, "0-1"},
        {"no capture", "G30 R48 g49", "e8d8", GameResult::Unfinished, "*"},
    };
    for (const Row& row : kRows) {
        for (int bNearSideRed : {1, 0}) {
            SCOPED_TRACE(std::string(row.name) + (bNearSideRed ? ", red below" : ", black below"));
            CChessGame game(bNearSideRed);
            ArrangePosition(
                game, bNearSideRed ? std::string(row.position) : TurnedHalfAround(row.position));
            // The rows hold moves of either colour, so the reader is tried for one side and then
            // the other, whoever's turn it is.
            std::optional<BoardMove> move = ReadCoordinate(game, 1, row.move);
            if (!move)
                move = ReadCoordinate(game, 0, row.move);
            ASSERT_TRUE(move);

            CGameRecord record;
            // The move is never played: AddMove alone sets the result, so what NotateMove stores
            // must already tell that a general is taken, while that general still stands on the
            // target square.
            record.AddMove(NotateMove(game, move->pPiece, move->x, move->y));
            EXPECT_EQ(record.GetResult(), row.result);
            EXPECT_EQ(record.GetResultText(), row.resultText);
        }
    }
}

} // namespace
