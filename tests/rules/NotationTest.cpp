// The two notations of a move: a table of hand-written positions with both texts, each run
// with red at the bottom and with black at the bottom; then random games in which every legal
// move's texts are read back to that move.
#include "rules/Notation.h"

#include "rules/ChessGame.h"
#include "rules/NotationReader.h"
#include "tests/support/GamePosition.h"

#include <gtest/gtest.h>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

struct NotationCase
{
    // Also the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // In the red frame with red in upper case (the letters of ArrangePosition); empty for the
    // starting position.
    std::string_view position;
    // File letter and rank digit of the start square, then of the target, in the red frame.
    std::string_view coordinate;
    std::string_view chinese;
};

// googletest finds this overload by argument-dependent lookup and prints the row's name in its
// messages; without it a failing row would show as raw bytes.
void PrintTo(const NotationCase& c, std::ostream* pOut)
{
    *pOut << c.name;
}

// Turns letters and digits into indices from 0: "h2e2" becomes {7, 2, 4, 2}. Nothing is checked,
// so the text must have four characters.
MoveCoords RedFrameOf(std::string_view coordinate)
{
    return {coordinate[0] - 'a', coordinate[1] - '0', coordinate[2] - 'a', coordinate[3] - '0'};
}

// Holds no state: the test body builds a new game for each board, so rows can't affect each other.
class Notation : public ::testing::TestWithParam<NotationCase>
{
};

TEST_P(Notation, BothTextsWhicheverColourIsAtTheBottom)
{
    const NotationCase& c = GetParam();
    for (int bNearSideRed : {1, 0}) {
        SCOPED_TRACE(bNearSideRed ? "red at the bottom" : "black at the bottom");
        CChessGame game(bNearSideRed);
        // An empty position leaves the opening that the constructor set up; a written one is
        // turned half around when black is at the bottom.
        if (!c.position.empty())
            ArrangePosition(
                game, bNearSideRed ? std::string(c.position) : TurnedHalfAround(c.position));
        const MoveCoords redFrame = RedFrameOf(c.coordinate);
        // With black below, the board's own squares are the red frame turned half around: h2e2,
        // {7, 2, 4, 2}, becomes {1, 7, 4, 7}. The expected texts stay the same.
        const MoveCoords own = bNearSideRed ? redFrame : MirrorMove(redFrame);
        const CChessPiece* pPiece = game.m_pBoard->GetPiece(own.nFromX, own.nFromY);
        ASSERT_NE(pPiece, nullptr);
        // Catches a mistyped row before its texts are compared. Black rows on the opening must
        // pass although red is to move, so legality here can't depend on the turn.
        ASSERT_TRUE(game.IsLegalMove(pPiece, own.nToX, own.nToY));

        EXPECT_EQ(CoordinateNotation(game, pPiece, own.nToX, own.nToY), c.coordinate);
        EXPECT_EQ(ChineseNotation(game, pPiece, own.nToX, own.nToY), c.chinese);
        // NotateMove must agree with the two separate functions, and its redFrame must come out
        // the same from either board.
        const NotatedMove move = NotateMove(game, pPiece, own.nToX, own.nToY);
        EXPECT_EQ(move.redFrame, redFrame);
        EXPECT_EQ(move.bRed, pPiece->m_bRed);
        EXPECT_EQ(move.strCoordinate, c.coordinate);
        EXPECT_EQ(move.strChinese, c.chinese);

        // The readers the random games rely on agree with the table.
        const BoardMove expected{pPiece, own.nToX, own.nToY};
        // An empty optional is unequal to any move, so a text that can't be read fails here too.
        // The piece's own side is passed because the row may be black's on red's turn.
        EXPECT_EQ(ReadChinese(game, pPiece->m_nSide, c.chinese), expected);
        EXPECT_EQ(ReadCoordinate(game, pPiece->m_nSide, c.coordinate), expected);
    }
}

// A default string_view is empty, which the test takes as the starting position.
constexpr std::string_view kStart;

// Red counts files from its right in Chinese numerals, so h is 二; black counts from its own right
// in digits, so h is 8. The last character is the number of ranks for a piece moving along its
// file, 车九进二 for a0a2, and otherwise the target file, 马二进三 for h0g2. Like pieces on one file are
// told apart by 前, 中 and 后, or by a numeral from the front for four or more soldiers. With
// soldiers sharing a file on two files, the file replaces the piece's name, as in 前七进一.
INSTANTIATE_TEST_SUITE_P(Rules, Notation,
    ::testing::Values(
        // From the start, red then black.
        NotationCase{"CannonAcross", kStart, "h2e2", "炮二平五"},
        NotationCase{"HorseOut", kStart, "h0g2", "马二进三"},
        NotationCase{"SoldierForward", kStart, "c3c4", "兵七进一"},
        NotationCase{"ChariotUp", kStart, "a0a2", "车九进二"},
        NotationCase{"CannonUpFour", kStart, "b2b6", "炮八进四"},
        NotationCase{"CannonCapturesHorse", kStart, "h2h9", "炮二进七"},
        NotationCase{"ElephantUp", kStart, "g0e2", "相三进五"},
        NotationCase{"AdvisorUp", kStart, "f0e1", "仕四进五"},
        NotationCase{"GeneralUp", kStart, "e0e1", "帅五进一"},
        NotationCase{"BlackHorseOut", kStart, "h9g7", "马8进7"},
        NotationCase{"BlackSoldierForward", kStart, "g6g5", "卒7进1"},
        NotationCase{"BlackCannonCapturesHorse", kStart, "b7b0", "炮2进7"},
        NotationCase{"BlackCannonBack", kStart, "h7h8", "炮8退1"},
        NotationCase{"BlackElephantUp", kStart, "g9e7", "象7进5"},
        NotationCase{"BlackAdvisorUp", kStart, "d9e8", "士4进5"},
        NotationCase{"BlackGeneralUp", kStart, "e9e8", "将5进1"},
        // Retreats and sideways steps.
        NotationCase{"GeneralAcross", "G40 g59", "e0d0", "帅五平六"},
        NotationCase{"GeneralBack", "G31 g49", "d1d0", "帅六退一"},
        NotationCase{"BlackGeneralAcross", "G30 g49", "e9f9", "将5平6"},
        NotationCase{"BlackGeneralBack", "G40 g38", "d8d9", "将4退1"},
        NotationCase{"AdvisorBack", "G50 A41 g49", "e1d0", "仕五退六"},
        NotationCase{"BlackAdvisorBack", "G30 g49 a48", "e8d9", "士5退4"},
        NotationCase{"ElephantBack", "G30 E42 g49", "e2c0", "相五退七"},
        NotationCase{"BlackElephantBack", "G30 g49 e47", "e7c9", "象5退3"},
        NotationCase{"HorseBack", "G40 H62 g49", "g2h0", "马三退二"},
        NotationCase{"BlackHorseBack", "G40 g49 h67", "g7h9", "马7退8"},
        NotationCase{"ChariotBack", "G40 R75 g49", "h5h2", "车二退三"},
        NotationCase{"BlackChariotBack", "G40 g49 r07", "a7a8", "车1退1"},
        NotationCase{"BlackChariotUp", "G40 g49 r07", "a7a5", "车1进2"},
        NotationCase{"BlackChariotAcross", "G40 g49 r89", "i9h9", "车9平8"},
        NotationCase{"CannonBack", "G40 C75 g49", "h5h0", "炮二退五"},
        NotationCase{"SoldierAcross", "G40 S65 g49", "g5f5", "兵三平四"},
        NotationCase{"BlackSoldierAcross", "G40 g49 s24", "c4d4", "卒3平4"},
        // Two of a kind on one file.
        NotationCase{"FrontChariot", "G40 R81 R84 g49", "i4i6", "前车进二"},
        NotationCase{"BackChariotAcross", "G40 R81 R84 g49", "i1h1", "后车平二"},
        NotationCase{"BackChariotUp", "G40 R81 R84 g49", "i1i3", "后车进二"},
        NotationCase{"BlackFrontChariotBack", "G40 g49 r03 r07", "a3a5", "前车退2"},
        NotationCase{"BlackBackHorseBack", "G40 g49 h64 h67", "g7f9", "后马退6"},
        NotationCase{"FrontCannonBack", "G40 C15 C17 g49", "b7b6", "前炮退一"},
        NotationCase{"BlackBackCannonAcross", "G40 g49 c12 c17", "b7e7", "后炮平5"},
        NotationCase{"FrontAdvisorBack", "G40 A30 A32 g49", "d2e1", "前仕退五"},
        NotationCase{"BackElephantUp", "G30 E20 E24 g49", "c0e2", "后相进五"},
        NotationCase{"OtherKindOnTheFile", "G40 R81 C84 g49", "i1i3", "车一进二"},
        NotationCase{"OpponentOnTheFile", "G40 R81 r84 g49", "i1i4", "车一进三"},
        // Soldiers: two, three, four and five on a file, and pairs on two files.
        NotationCase{"FrontSoldierOfTwo", "G40 S25 S26 g49", "c6c7", "前兵进一"},
        NotationCase{"BackSoldierOfTwo", "G40 S25 S26 g49", "c5b5", "后兵平八"},
        NotationCase{"BlackBackSoldierOfTwo", "G40 g49 s63 s64", "g4f4", "后卒平6"},
        NotationCase{"LoneSoldierBesideTwo", "G40 S25 S65 S66 g49", "c5c6", "兵七进一"},
        NotationCase{"FrontOfThree", "G40 S25 S26 S27 g49", "c7d7", "前兵平六"},
        NotationCase{"MiddleOfThree", "G40 S25 S26 S27 g49", "c6b6", "中兵平八"},
        NotationCase{"BackOfThree", "G40 S25 S26 S27 g49", "c5d5", "后兵平六"},
        NotationCase{"BlackMiddleOfThree", "G40 g49 s22 s23 s24", "c3d3", "中卒平4"},
        NotationCase{"FirstOfFour", "G40 S65 S66 S67 S68 g49", "g8g9", "一兵进一"},
        NotationCase{"SecondOfFour", "G40 S65 S66 S67 S68 g49", "g7f7", "二兵平四"},
        NotationCase{"FourthOfFour", "G40 S65 S66 S67 S68 g49", "g5h5", "四兵平二"},
        NotationCase{"FifthOfFive", "G40 S65 S66 S67 S68 S69 g49", "g5h5", "五兵平二"},
        NotationCase{"BlackThirdOfFive", "G40 g49 s20 s21 s22 s23 s24", "c2d2", "三卒平4"},
        NotationCase{"BlackFifthOfFive", "G40 g49 s20 s21 s22 s23 s24", "c4b4", "五卒平2"},
        NotationCase{"FrontOfTwoOnTwoFiles", "G40 S25 S26 S65 S66 g49", "c6c7", "前七进一"},
        NotationCase{"BackOfTwoOnTwoFiles", "G40 S25 S26 S65 S66 g49", "g5f5", "后三平四"},
        NotationCase{"BlackBackOfTwoOnTwoFiles", "G40 g49 s23 s24 s63 s64", "c4d4", "后3平4"},
        NotationCase{"BlackFrontOfTwoOnTwoFiles", "G40 g49 s23 s24 s63 s64", "g3g2", "前7进1"},
        NotationCase{"MiddleOfThreeBesideTwo", "G40 S25 S26 S27 S65 S66 g49", "c6d6", "中七平六"},
        NotationCase{
            "LoneSoldierBesideTwoPairs", "G40 S25 S26 S45 S65 S66 g49", "e5e6", "兵五进一"}),
    [](const ::testing::TestParamInfo<NotationCase>& row) { return std::string(row.param.name); });

// The moves of the side to move, leaving out captures of a general (which end the game).
std::vector<BoardMove> LegalMoves(const CChessGame& game)
{
    // Tries each piece of the side to move on all 90 squares and lets IsLegalMove decide. The
    // order, by piece, file and rank, fixes which move a random index picks.
    std::vector<BoardMove> moves;
    for (const CChessPiece* pPiece : game.m_pieces) {
        if (pPiece->m_nSide != game.m_nSideToMove)
            continue;
        for (int x = 0; x < CChessBoard::kFiles; ++x) {
            for (int y = 0; y < CChessBoard::kRanks; ++y) {
                // Null for an empty square, which differs from both generals, so quiet moves are
                // kept.
                const CChessPiece* pTarget = game.m_pBoard->GetPiece(x, y);
                if (game.IsLegalMove(pPiece, x, y) && pTarget != game.m_pNearGeneral
                    && pTarget != game.m_pFarGeneral)
                    moves.push_back({pPiece, x, y});
            }
        }
    }
    return moves;
}

// Random games played at once on a board with red at the bottom and on one with black at the
// bottom: in every position each legal move's two texts are the same on both boards and read
// back to that move, so no text names two moves.
TEST(Notation, EveryLegalMoveOfRandomGamesReadsBack)
{
    // Eight games of up to 400 plies allow 3200 positions, while the check at the end asks for
    // more than 1000. Random play that leaves the generals alone may go on without end, hence the
    // ply limit.
    constexpr int kGames = 8;
    constexpr int kMaxPlies = 400;
    // A fixed seed repeats the same games on every run with one standard library; the distribution
    // used below may pick differently in another.
    std::mt19937 random(20240517u);
    std::map<std::string, int> prefixesMet; // the first character of the Chinese texts
    int nPositions = 0;
    for (int nGame = 0; nGame < kGames; ++nGame) {
        // Both boards play the same game, one turned half around, and must stay in step: each ply
        // is made on both before the next is looked at.
        CChessGame redBelow(1);
        CChessGame blackBelow(0);
        for (int nPly = 0; nPly < kMaxPlies; ++nPly, ++nPositions) {
            const std::vector<BoardMove> moves = LegalMoves(redBelow);
            // Ends the game when no move is left that spares the generals. It also keeps the draw
            // below from an empty list, where size() - 1 would wrap around.
            if (moves.empty())
                break;
            // A reader returns a single move, so if two moves shared a text, the comparison would
            // fail for at least one of them.
            for (const BoardMove& move : moves) {
                const std::string strChinese
                    = ChineseNotation(redBelow, move.pPiece, move.x, move.y);
                const std::string strCoordinate
                    = CoordinateNotation(redBelow, move.pPiece, move.x, move.y);
                SCOPED_TRACE(
                    strChinese + " " + strCoordinate + " in " + DescribePosition(redBelow));
                ASSERT_EQ(ReadChinese(redBelow, redBelow.m_nSideToMove, strChinese), move);
                ASSERT_EQ(ReadCoordinate(redBelow, redBelow.m_nSideToMove, strCoordinate), move);

                // The same piece stands on the mirrored square of the other board. That game has
                // its own pieces, so move.pPiece can't be used there.
                const CChessPiece* pTurned = blackBelow.m_pBoard->GetPiece(
                    MirrorX(move.pPiece->m_nX), MirrorY(move.pPiece->m_nY));
                ASSERT_NE(pTurned, nullptr);
                const int x = MirrorX(move.x);
                const int y = MirrorY(move.y);
                ASSERT_EQ(ChineseNotation(blackBelow, pTurned, x, y), strChinese);
                ASSERT_EQ(CoordinateNotation(blackBelow, pTurned, x, y), strCoordinate);
                // Takes the first whole character; the first byte alone would be only a part of 前
                // or 后.
                ++prefixesMet[std::string(Utf8Characters(strChinese)[0])];
            }
            const BoardMove& move
                = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
            // Found before redBelow moves, since the lookup goes by the piece's square there,
            // which changes with the move.
            CChessPiece* pTurned = blackBelow.m_pBoard->GetPiece(
                MirrorX(move.pPiece->m_nX), MirrorY(move.pPiece->m_nY));
            ASSERT_EQ(blackBelow.MovePiece(pTurned, MirrorX(move.x), MirrorY(move.y)), 1);
            // The move holds a pointer to const, while MovePiece needs a piece it may change, so
            // it is fetched again by its square.
            ASSERT_EQ(redBelow.MovePiece(
                          redBelow.m_pBoard->GetPiece(move.pPiece->m_nX, move.pPiece->m_nY), move.x,
                          move.y),
                1);
        }
    }
    // Guards against games that end so soon that the checks above prove little.
    EXPECT_GT(nPositions, 1000);
    // The games met pieces sharing a file, not only the plain form.
    EXPECT_GT(prefixesMet["前"], 0);
    // operator[] gives 0 for a character not met, so its absence fails the check instead of
    // throwing.
    EXPECT_GT(prefixesMet["后"], 0);
}

} // namespace
