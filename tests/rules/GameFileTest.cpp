// Reading game files: the program's own files read back to the game they were written from, in
// both notations and from a start position; the dialect other programs write; and a table of
// files that are refused, each with its reason.
#include "rules/GameFile.h"

#include "rules/ChessGame.h"
#include "rules/Fen.h"
#include "rules/NotationReader.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Red-frame moves written "h2e2 h9g7".
std::vector<MoveCoords> Moves(std::string_view text)
{
    // Each word must be exactly a file letter, a rank digit and the same again: h2e2 gives {7, 2,
    // 4, 2}. Nothing checks this, so the spellings with capitals or a dash that the reader accepts
    // cannot be used here. An empty text gives no moves.
    std::vector<MoveCoords> moves;
    std::istringstream in{std::string(text)};
    for (std::string move; in >> move;)
        moves.push_back({move[0] - 'a', move[1] - '0', move[2] - 'a', move[3] - '0'});
    return moves;
}

// Plays random legal moves from `start` with red at the bottom, recording each, until
// `nPlies` have been played or a general has been taken.
CGameRecord RandomGame(const BoardLayout& start, int nPlies, std::mt19937& random)
{
    CGameRecord record;
    record.SetStart(start);
    // With red at the bottom the board's own coordinates are the red frame, the one in which the
    // record keeps its moves.
    const std::unique_ptr<CChessGame> pGame = CChessGame::FromLayout(start, 1);
    for (int nPly = 0; nPly < nPlies; ++nPly) {
        std::vector<BoardMove> moves;
        // Tries each piece of the side to move on each point of the board, so every legal move is
        // equally likely to be drawn below.
        for (const CChessPiece* pPiece : pGame->m_pieces) {
            for (int x = 0; x < CChessBoard::kFiles; ++x) {
                for (int y = 0; y < CChessBoard::kRanks; ++y) {
                    if (pPiece->m_nSide == pGame->m_nSideToMove && pGame->IsLegalMove(pPiece, x, y))
                        moves.push_back({pPiece, x, y});
                }
            }
        }
        // Must come before the draw: with an empty list, size() - 1 would wrap round to the
        // largest size_t. The game then ends with fewer plies than asked for.
        if (moves.empty())
            break;
        const BoardMove move
            = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
        // The notation depends on where the pieces stand, for example on which of two chariots is
        // in front, so it is made before the move is played.
        const NotatedMove notated = NotateMove(*pGame, move.pPiece, move.x, move.y);
        record.AddMove(notated);
        // The capture has already been recorded and so decides the record's result; it is not
        // played on the board, which is not used again.
        if (notated.bCapturesGeneral)
            break;
        // The listed move holds a pointer to a const piece, so the piece is fetched again from its
        // point on the board for MovePiece.
        pGame->MovePiece(
            pGame->m_pBoard->GetPiece(move.pPiece->m_nX, move.pPiece->m_nY), move.x, move.y);
    }
    return record;
}

// A position some random plies into a game, with counters a file may carry.
BoardLayout RandomStart(std::mt19937& random)
{
    for (;;) {
        // 29 plies from the opening leave black to move and 30 leave red, so starts with either
        // colour to move turn up.
        const CGameRecord record
            = RandomGame(OpeningLayout(), 29 + static_cast<int>(random() % 2), random);
        // A decided game has lost a general, and a position without both generals is refused as a
        // start. Another game is drawn instead.
        if (record.GetResult() != GameResult::Unfinished)
            continue;
        // The record holds moves but no board, so the game is replayed to reach its last position.
        // Red is at the bottom again because redFrame coordinates are used on the board unturned.
        std::unique_ptr<CChessGame> pGame = CChessGame::FromLayout(OpeningLayout(), 1);
        for (const NotatedMove& move : record.GetMoves()) {
            const MoveCoords& m = move.redFrame;
            pGame->MovePiece(pGame->m_pBoard->GetPiece(m.nFromX, m.nFromY), m.nToX, m.nToY);
        }
        BoardLayout layout = LayoutOf(*pGame);
        // Gives counts from 0 to 39 here and move numbers from 1 to 60 below; the added 1 matters,
        // as a FEN with move number 0 is refused.
        layout.nQuietPlies = static_cast<int>(random() % 40);
        layout.nMoveNumber = 1 + static_cast<int>(random() % 60);
        return layout;
    }
}

PgnTags SomeTags()
{
    PgnTags tags;
    // The quotes and the backslash would end or garble a tag value written as it is, so the round
    // trip also covers how the writer escapes them and the reader takes that back.
    tags.strEvent = R"(Club "night" \ 2)";
    tags.strSite = "study-pc";
    // The month is left unset between the year and the day, so the date has to survive with a part
    // unknown.
    tags.nYear = 2024;
    tags.nDay = 17;
    tags.strRed = "王";
    return tags;
}

// Every file the program writes reads back to its game: the same start, moves, result and
// tags, so that writing the game read gives the same bytes again. The games start from the
// opening and from positions some moves in, with either colour to move.
TEST(GameFile, OwnFilesReadBackToTheirGame)
{
    // The fixed seed repeats the same games on each run with one standard library. Another library
    // may draw others, because the standard does not fix the algorithm of
    // uniform_int_distribution.
    std::mt19937 random(20240517u);
    // These counters guard the test itself: if no game was decided, started from a position or had
    // black moving first, the checks at the end fail instead of passing without having covered the
    // case.
    int nDecided = 0;
    int nFromAPosition = 0;
    int nBlackFirst = 0;
    for (int nGame = 0; nGame < 24; ++nGame) {
        // Even games start from the opening and odd ones from a position, twelve of each.
        const BoardLayout start = nGame % 2 == 0 ? OpeningLayout() : RandomStart(random);
        const CGameRecord record = RandomGame(start, 300, random);
        nDecided += record.GetResult() != GameResult::Unfinished;
        nFromAPosition += record.GetStart().has_value();
        nBlackFirst += !start.bRedToMove;
        for (MoveNotation notation : {MoveNotation::Chinese, MoveNotation::Coordinate}) {
            const std::string strFile = record.ToPgn(SomeTags(), notation);
            // A failure prints the whole file, enough to reproduce it without replaying the random
            // games.
            SCOPED_TRACE(strFile);
            const GameFileReading reading = ReadGameFile(strFile);
            ASSERT_TRUE(reading.game) << reading.refusal.Text();
            const GameFile& file = *reading.game;
            // The file's start is a full layout even for a game from the opening, whereas the
            // record's GetStart is empty then. Both are therefore compared.
            EXPECT_EQ(file.start, start);
            EXPECT_EQ(file.record.GetStart(), record.GetStart());
            EXPECT_EQ(file.record.GetMoves(), record.GetMoves());
            EXPECT_EQ(file.record.GetResult(), record.GetResult());
            EXPECT_EQ(file.strResult, record.GetResultText());
            EXPECT_EQ(file.notation, notation);
            // Fatal on purpose, since the loop below uses one index for both lists.
            ASSERT_EQ(file.moves.size(), record.GetMoves().size());
            for (std::size_t i = 0; i < file.moves.size(); ++i)
                EXPECT_EQ(file.moves[i], record.GetMoves()[i].redFrame);
            // Compares the bytes, which also covers the tags: they are not compared one by one
            // above.
            EXPECT_EQ(file.record.ToPgn(file.pgnTags, notation), strFile);
        }
    }
    // The games met what the writer does differently.
    EXPECT_GT(nDecided, 0);
    EXPECT_GT(nFromAPosition, 0);
    EXPECT_GT(nBlackFirst, 0);
}

// A game from a position: the tags that say so, the numbers counting on from the position's,
// black's first move alone in its pair, and the Chinese notation of the position (two chariots
// on one file).
TEST(GameFile, GameFromAPositionIsWrittenWithItsStart)
{
    const std::string_view kFen = "3k5/9/9/9/9/9/R8/R8/9/5K3 b - - 3 20";
    const FenReading fen = ReadFen(kFen);
    ASSERT_TRUE(fen.layout);
    // The exact bytes, since the writer's output is compared with them below. Tags without a value
    // are written as question marks, and the file ends with an empty line.
    const std::string_view kFile = "[Game \"Chinese Chess\"]\n"
                                   "[Event \"?\"]\n"
                                   "[Site \"?\"]\n"
                                   "[Date \"????.??.??\"]\n"
                                   "[Red \"?\"]\n"
                                   "[Black \"?\"]\n"
                                   "[Result \"*\"]\n"
                                   "[Format \"Chinese\"]\n"
                                   "[SetUp \"1\"]\n"
                                   "[FEN \"3k5/9/9/9/9/9/R8/R8/9/5K3 b - - 3 20\"]\n"
                                   "\n"
                                   "20... 将4平5 21. 前车进六 将5进1 22. 后车平五 *\n"
                                   "\n";
    const GameFileReading reading = ReadGameFile(kFile);
    ASSERT_TRUE(reading.game) << reading.refusal.Text();
    EXPECT_EQ(reading.game->start, *fen.layout);
    // Black counts files from a to i as 1 to 9, red from i to a. So 将4平5 is d9e9; 前车进六 takes the
    // front chariot from a3 six ranks up to a9; 后车平五 takes the rear one from a2 across to red's
    // file 5, which is e.
    EXPECT_EQ(reading.game->moves, Moves("d9e9 a3a9 e9e8 a2e2"));
    const CGameRecord& record = reading.game->record;
    EXPECT_EQ(record.ToPgn({}, MoveNotation::Chinese), kFile);
    EXPECT_EQ(record.GetLineCount(), 3);
    EXPECT_EQ(record.GetLine(0, MoveNotation::Coordinate), "20... d9e9");
    EXPECT_EQ(record.GetLine(1, MoveNotation::Chinese), "21. 前车进六 将5进1");
    EXPECT_EQ(record.GetLine(2, MoveNotation::Chinese), "22. 后车平五");
    // The plain text has neither tags nor result, and its last line ends with a newline too.
    EXPECT_EQ(record.ToText(MoveNotation::Coordinate), "20... d9e9\n21. a3a9 e9e8\n22. a2e2\n");

    // A start that is the opening writes no start.
    CGameRecord opening;
    // SetStart recognises the opening and keeps no start, which is why neither a SetUp nor a FEN
    // tag is needed for such a game.
    opening.SetStart(OpeningLayout());
    EXPECT_FALSE(opening.GetStart());
    EXPECT_EQ(opening.ToPgn({}, MoveNotation::Chinese).find("FEN"), std::string::npos);
    // Clear goes back to the opening.
    CGameRecord cleared = record;
    // Clearing drops the start along with the moves; otherwise the next game would be written as
    // if it began from the old position.
    cleared.Clear();
    EXPECT_FALSE(cleared.GetStart());
    EXPECT_TRUE(cleared.GetMoves().empty());
}

struct DialectCase
{
    const char* name;
    std::string_view file;
    std::string_view moves; // red frame, "h2e2 h9g7"
    // The result as the file spells it, including 1/2-1/2.
    std::string_view result;
};

void PrintTo(const DialectCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

class GameFileDialect : public ::testing::TestWithParam<DialectCase>
{
};

TEST_P(GameFileDialect, ReadsTheSameGame)
{
    const DialectCase& c = GetParam();
    const GameFileReading reading = ReadGameFile(c.file);
    // Fatal, because the lines below dereference the game; the refusal's text tells why there is
    // none.
    ASSERT_TRUE(reading.game) << reading.refusal.Text();
    EXPECT_EQ(reading.game->moves, Moves(c.moves));
    EXPECT_EQ(reading.game->strResult, c.result);
}

// The game most rows spell in their own way. Traced through the Chinese: 炮二平五 is red's file 2, h,
// to file 5, e, so h2e2; 马8进7 is black's file 8, also h, to file 7, g, so h9g7; 马二进三 is h0g2 and
// 车9平8 is i9h9.
constexpr std::string_view kOpening4 = "h2e2 h9g7 h0g2 i9h9";

// Variations nest and are skipped whole, and a bracket inside a comment does not count: in
// CommentsAnnotationsAndVariations the one in {a bracket) inside} closes nothing, nor does the one
// after the semicolon. FirstOfTwoGames stops at the first result. In
// FourSoldiersOnAFileCountedInWords black's soldiers stand on e4, e3, e2 and e1; 一 is the
// foremost, nearest to red, hence e1d1. The colours' names and numerals may be swapped, since the
// side to move tells whose piece is meant.
INSTANTIATE_TEST_SUITE_P(Rules, GameFileDialect,
    ::testing::Values(
        DialectCase{"NoTagsNoNumbers", "炮二平五 马8进7 马二进三 车9平8 *", kOpening4, "*"},
        DialectCase{"NumbersGluedAndBlackNumbered",
            "1.炮二平五 1... 马8进7\n2.马二进三 2...车9平8 1-0", kOpening4, "1-0"},
        DialectCase{"CommentsAnnotationsAndVariations",
            "[Event \"x\"]\n{opening} 1. 炮二平五! {centre} 马8进7?! $1 ; the usual\n"
            "(1... 炮8平5 (2. 马二进三 {a bracket) inside}) 2. 马八进七) "
            "2. 马二进三 $14 (2. 马八进七 ; ) in a comment\n) 车9平8 0-1",
            kOpening4, "0-1"},
        DialectCase{
            "CoordinatesEveryWay", "1. H2-E2 h9-g7 2. h0g2 I9H9 1/2-1/2", kOpening4, "1/2-1/2"},
        DialectCase{
            "TraditionalCharacters", "1. 砲二平五 馬8進7 2. 傌二進三 車9平8 *", kOpening4, "*"},
        DialectCase{"TraditionalRedNamesAndBlackCannon", "1. 俥九進一 包8平5 2. 帥五進一 將5進1 *",
            "a0a1 h7e7 e0e1 e9e8", "*"},
        DialectCase{"FullWidthDigitsAndSpaces", "1.　炮二平五　马８进７ 2. 马二进三 车９平８ *",
            kOpening4, "*"},
        DialectCase{
            "EitherColoursNumerals", "1. 炮2平5 马八进七 2. 马2进3 车九平八 *", kOpening4, "*"},
        DialectCase{"EitherColoursNames",
            "1. 卒七进一 兵7进1 2. 象三进五 相3进5 3. 士四进五 仕4进5 4. 将五平四 帅5平4 *",
            "c3c4 g6g5 g0e2 c9e7 f0e1 d9e8 e0f0 e9d9", "*"},
        DialectCase{"ByteOrderMarkAndCrLf",
            "\xEF\xBB\xBF[Event \"x\"]\r\n[Format \"Chinese\"]\r\n\r\n1. 炮二平五 马8进7\r\n"
            "2. 马二进三 车9平8\r\n*\r\n",
            kOpening4, "*"},
        DialectCase{"EscapeLine", "% written by hand\n1. 炮二平五 马8进7 *", "h2e2 h9g7", "*"},
        DialectCase{"FirstOfTwoGames",
            "[Event \"1\"]\n\n1. 炮二平五 *\n\n[Event \"2\"]\n\n1. 马二进三 车9平8 *\n", "h2e2",
            "*"},
        DialectCase{"FenStart",
            "[FEN \"3k5/9/9/9/9/9/R8/R8/9/5K3 b - - 0 1\"]\n1... 将4平5 2. 前车进六 *", "d9e9 a3a9",
            "*"},
        DialectCase{"FourSoldiersOnAFileCountedInWords",
            "[FEN \"3k5/9/9/9/9/4p4/4p4/4p4/4p4/5K3 b - - 0 1\"]\n1... 一卒平4 *", "e1d1", "*"},
        DialectCase{"WonByTakingTheGeneral",
            "[FEN \"4k4/9/9/9/9/9/9/9/R8/3K5 w - - 0 1\"]\n1. 车九进八 将5平6 2. 车九平四 1-0",
            "a1a9 e9f9 a9f9", "1-0"},
        DialectCase{"NoMoves", "[Event \"x\"]\n\n*\n", "", "*"}),
    [](const ::testing::TestParamInfo<DialectCase>& row) { return std::string(row.param.name); });

struct RefusedCase
{
    const char* name;
    // Owns its bytes, unlike the file of a DialectCase: many rows are joined from pieces at run
    // time, and some contain zero bytes.
    std::string file;
    // The message before its arguments are put in. Reasons without arguments leave both at their
    // empty defaults.
    std::string_view format;
    std::string_view arg1 = {};
    std::string_view arg2 = {};
};

void PrintTo(const RefusedCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

class GameFileRefused : public ::testing::TestWithParam<RefusedCase>
{
};

TEST_P(GameFileRefused, WithItsReason)
{
    const RefusedCase& c = GetParam();
    const GameFileReading reading = ReadGameFile(c.file);
    EXPECT_FALSE(reading.game);
    // Format and arguments are compared apart, so a failure shows which of them is wrong; how they
    // are joined is tested once, at the end.
    EXPECT_EQ(reading.refusal.strFormat, c.format);
    EXPECT_EQ(reading.refusal.strArg1, c.arg1);
    EXPECT_EQ(reading.refusal.strArg2, c.arg2);
}

const std::string kTags = "[Game \"Chinese Chess\"]\n[Event \"?\"]\n\n";

// Thirteen pairs of horses going out and back, then red's chariot onto its own horse.
std::string FourteenthMoveIllegal()
{
    std::string strFile = kTags;
    // Odd moves bring the horses out and even ones take them back. The thirteenth is odd, so they
    // end up out, and the game stays legal throughout.
    for (int nMove = 1; nMove <= 13; ++nMove) {
        strFile
            += std::to_string(nMove) + (nMove % 2 ? ". 马二进三 马8进7 " : ". 马三退二 马7退8 ");
    }
    // 车九平八 would go from a0 to b0, where red's other horse has stood since the opening. The
    // refusal must say 14, the number of the pair, although 26 single moves come before it.
    return strFile + "14. 车九平八 车9平8 *\n";
}

// A valid game padded by a comment to `nBytes`.
std::string GameOfSize(std::size_t nBytes)
{
    std::string strFile = kTags + "1. 炮二平五 {";
    const std::string strEnd = "} *\n";
    // Sizes are in bytes, so the Chinese characters count three each and the result is exactly
    // nBytes long. nBytes must be at least the length of the fixed text, or the unsigned
    // subtraction wraps.
    strFile.append(nBytes - strFile.size() - strEnd.size(), 'x');
    return strFile + strEnd;
}

// Ends in a space, the result and a newline, three bytes: cutting them off leaves all four moves
// but no result, which counts as truncated. Has to be defined after kTags, from which it is built.
const std::string kGame = kTags + "1. 炮二平五 马8进7 2. 马二进三 车9平8 *\n";

// Lines count from 1, moves by the number of their pair, going on from a start position's number:
// hence 8 in CountedFromThePositionsNumber, where 车九进六 fits two chariots. An illegal move is
// refused like an unreadable one. The strings with a zero byte give their length, as a plain
// literal would end at the zero. CutCharacter adds two bytes of a three-byte character to a
// finished game, so the encoding is checked beyond the result.
INSTANTIATE_TEST_SUITE_P(Rules, GameFileRefused,
    ::testing::Values(
        // Tags.
        RefusedCase{"TagWithoutQuotes", "[Game \"Chinese Chess\"]\n[Event Club]\n\n*\n",
            kGameFileLineText, "2", "[Event Club]"},
        RefusedCase{"TagWithoutName", "[ \"x\"]\n*\n", kGameFileLineText, "1", "[ \"x\"]"},
        RefusedCase{
            "TagNotClosed", "[Event \"x\" x]\n*\n", kGameFileLineText, "1", "[Event \"x\" x]"},
        RefusedCase{
            "TagValueOverTwoLines", "[Event \"x\ny\"]\n*\n", kGameFileLineText, "1", "[Event \"x"},
        RefusedCase{"BracketInTheMoves", kTags + "1. 炮二平五 [x]\n", kGameFileLineText, "4",
            "1. 炮二平五 [x]"},
        RefusedCase{"StrayParenthesis", kTags + "1. 炮二平五 ) *\n", kGameFileLineText, "4",
            "1. 炮二平五 ) *"},
        RefusedCase{"BadStart", "[FEN \"4k4/9/9/9/9/9/9/9/9/4K4 w - - 0 1\"]\n*\n",
            kGameFileStartText, kLayoutFacingGeneralsText},
        RefusedCase{"StartNotAFen", "[FEN \"x\"]\n*\n", kGameFileStartText, kFenBoardText},
        // Moves.
        RefusedCase{"NamesNoPiece", kTags + "1. 车五进一 *\n", kMoveNotReadText, "1", "车五进一"},
        RefusedCase{"NotAMove", kTags + "1. 炮二平五 xyz *\n", kMoveNotReadText, "1", "xyz"},
        RefusedCase{"IllegalChinese", FourteenthMoveIllegal(), kMoveNotReadText, "14", "车九平八"},
        RefusedCase{"IllegalCoordinates", kTags + "1. H2-E2 H9-G7 2. A0-A5 *\n", kMoveNotReadText,
            "2", "A0-A5"},
        RefusedCase{
            "OtherSidesPiece", kTags + "1. H2-E2 E2-E6 *\n", kMoveNotReadText, "1", "E2-E6"},
        RefusedCase{"CountedFromThePositionsNumber",
            "[FEN \"3k5/9/9/9/9/9/R8/R8/9/5K3 b - - 0 7\"]\n7... 将4平5 8. 车九进六 *\n",
            kMoveNotReadText, "8", "车九进六"},
        RefusedCase{"MoveAfterTheGeneralIsTaken",
            "[FEN \"4k4/9/9/9/9/9/9/9/R8/3K5 w - - 0 1\"]\n1. 车九进八 将5平6 2. 车九平四 "
            "将6平5 1-0",
            kMoveNotReadText, "2", "将6平5"},
        RefusedCase{"ResultAgainstTheMoves",
            "[FEN \"4k4/9/9/9/9/9/9/9/R8/3K5 w - - 0 1\"]\n1. 车九进八 将5平6 2. 车九平四 *",
            kGameFileResultText, "*"},
        RefusedCase{"LongMoveCut", kTags + "1. " + std::string(50, 'x') + " *\n", kMoveNotReadText,
            "1", std::string_view("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…")},
        // Truncated.
        RefusedCase{"CutInTheMoves", kGame.substr(0, kGame.size() - 3), kGameFileTruncatedText},
        RefusedCase{"CutInATag", kGame.substr(0, 15), kGameFileTruncatedText},
        RefusedCase{"CutAfterTheTags", kTags, kGameFileTruncatedText},
        RefusedCase{"CommentNotClosed", kTags + "1. 炮二平五 {x *\n", kGameFileTruncatedText},
        RefusedCase{"VariationNotClosed", kTags + "1. 炮二平五 (1. 马二进三 (x) *\n",
            kGameFileTruncatedText},
        // Not a game file.
        RefusedCase{"Empty", "", kNotGameFileText},
        RefusedCase{"Prose", "Hello, here is the game you asked for.\n", kNotGameFileText},
        RefusedCase{"OnlyAComment", "{nothing}\n", kNotGameFileText},
        RefusedCase{"Binary", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), kNotGameFileText},
        RefusedCase{
            "ZeroByteInText", kTags + std::string("1. 炮二平五\0 *\n", 18), kNotGameFileText},
        // Not UTF-8.
        RefusedCase{"Gbk", kTags + "1. \xC5\xDA\xB6\xFE\xC6\xBD\xCE\xE5 *\n", kGameFileNotUtf8Text},
        RefusedCase{"Latin1", "[Event \"Caf\xE9\"]\n*\n", kGameFileNotUtf8Text},
        RefusedCase{"Utf16", std::string("\xFF\xFE[\0E\0", 6), kGameFileNotUtf8Text},
        RefusedCase{"CutCharacter", kGame + "\xE7\x82", kGameFileNotUtf8Text},
        RefusedCase{"Overlong", kTags + "\xC0\xAF *\n", kGameFileNotUtf8Text},
        RefusedCase{"Surrogate", kTags + "\xED\xA0\x80 *\n", kGameFileNotUtf8Text},
        RefusedCase{"BeyondUnicode", kTags + "\xF4\x90\x80\x80 *\n", kGameFileNotUtf8Text},
        // Too large.
        RefusedCase{"OneByteOverOneMiB", GameOfSize(kMaxGameFileBytes + 1), kGameFileTooLargeText}),
    [](const ::testing::TestParamInfo<RefusedCase>& row) { return std::string(row.param.name); });

// The other side of OneByteOverOneMiB: the limit itself is still accepted.
TEST(GameFile, OneMiBIsNotTooLarge)
{
    const GameFileReading reading = ReadGameFile(GameOfSize(kMaxGameFileBytes));
    ASSERT_TRUE(reading.game) << reading.refusal.Text();
    EXPECT_EQ(reading.game->moves, Moves("h2e2"));
}

TEST(GameFile, RefusalTextPutsInItsArguments)
{
    // The number goes in first and the quoted text second; the last refusal below has no arguments
    // and keeps its format unchanged.
    EXPECT_EQ(ReadGameFile(FourteenthMoveIllegal()).refusal.Text(),
        "Move 14 of the game file could not be read: 车九平八");
    EXPECT_EQ(ReadGameFile("[Event Club]\n").refusal.Text(),
        "Line 1 of the game file could not be read: [Event Club]");
    EXPECT_EQ(ReadGameFile("").refusal.Text(), "The file is not a game file.");
}

} // namespace
