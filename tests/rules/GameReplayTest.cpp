// A record played again: the game and the position after any number of its moves, from the
// opening and from a start position, with either colour at the bottom.
#include "rules/GameReplay.h"

#include "rules/ChessGame.h"
#include "rules/Fen.h"
#include "rules/GameFile.h"
#include "rules/GameRecord.h"
#include "rules/NotationReader.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Played
{
    CGameRecord record;
    std::vector<BoardLayout> positions; // before each move, then after the last
    std::vector<int> gameOver; // likewise
};

// Plays `moves` (coordinate notation) from `start` with red at the bottom, keeping the
// position before every move.
Played Play(const BoardLayout& start, const std::vector<std::string_view>& moves)
{
    Played played;
    played.record.SetStart(start);
    std::unique_ptr<CChessGame> pGame = CChessGame::FromLayout(start, 1);
    for (std::string_view text : moves) {
        played.positions.push_back(LayoutOf(*pGame));
        played.gameOver.push_back(pGame->m_bGameOver);
        const std::optional<BoardMove> move = ReadCoordinate(*pGame, pGame->m_nSideToMove, text);
        if (!move) {
            ADD_FAILURE() << "not a legal move: " << text;
            break;
        }
        played.record.AddMove(NotateMove(*pGame, move->pPiece, move->x, move->y));
        pGame->MovePiece(
            pGame->m_pBoard->GetPiece(move->pPiece->m_nX, move->pPiece->m_nY), move->x, move->y);
    }
    played.positions.push_back(LayoutOf(*pGame));
    played.gameOver.push_back(pGame->m_bGameOver);
    return played;
}

BoardLayout StartOf(std::string_view fen)
{
    return ReadFen(fen).layout.value();
}

// Either colour at the bottom, every prefix of the game: the same position and side to move as
// the game had then, and the end of the game only after the general's capture.
TEST(GameReplay, EveryPrefixIsThePositionThen)
{
    struct Row
    {
        const char* name;
        std::string_view startFen;
        std::vector<std::string_view> moves;
    };
    const Row kRows[] = {
        {"opening with captures", kOpeningFen,
            {"h2e2", "h9g7", "e2e6", "g6g5", "b0c2", "b7e7", "i0i1", "e7e3"}},
        {"black to move first, ends with the general taken", "4k4/9/9/9/9/9/9/9/R8/3K5 b - - 0 1",
            {"e9f9", "a1f1", "f9f8", "f1f8"}},
    };
    for (const Row& row : kRows) {
        const Played played = Play(StartOf(row.startFen), row.moves);
        ASSERT_EQ(played.positions.size(), row.moves.size() + 1);
        for (int bNearSideRed : {1, 0}) {
            for (std::size_t n = 0; n <= row.moves.size(); ++n) {
                SCOPED_TRACE(std::string(row.name)
                    + (bNearSideRed ? ", red below" : ", black below") + ", after "
                    + std::to_string(n));
                std::unique_ptr<CChessGame> pGame = ReplayGame(played.record, n, bNearSideRed);
                ASSERT_TRUE(pGame);
                EXPECT_EQ(pGame->m_bNearSideRed, bNearSideRed);
                EXPECT_EQ(LayoutOf(*pGame), played.positions[n]);
                EXPECT_EQ(pGame->m_bGameOver, played.gameOver[n]);
                EXPECT_FALSE(pGame->m_pView);
            }
        }
    }
}

// The FEN's counters follow the moves: plies since a capture, and black's moves numbering the
// pairs on from the start's number. More moves than the record holds is all of them.
TEST(GameReplay, PositionAfterCountsQuietPliesAndMoveNumbers)
{
    const Played played = Play(StartOf("4k4/9/9/9/9/9/9/4p4/4R4/3K5 b - - 3 12"),
        {"e2d2", "e1e2", "d2d1", "d0d1", "e9e8", "e2e8"});
    const std::string_view kFens[] = {
        "4k4/9/9/9/9/9/9/4p4/4R4/3K5 b - - 3 12",
        "4k4/9/9/9/9/9/9/3p5/4R4/3K5 w - - 4 13",
        "4k4/9/9/9/9/9/9/3pR4/9/3K5 b - - 5 13",
        "4k4/9/9/9/9/9/9/4R4/3p5/3K5 w - - 6 14",
        "4k4/9/9/9/9/9/9/4R4/3K5/9 b - - 0 14",
        "9/4k4/9/9/9/9/9/4R4/3K5/9 w - - 1 15",
        "9/4k4/9/9/9/9/9/4R4/3K5/9 w - - 1 15",
        "9/4k4/9/9/9/9/9/4R4/3K5/9 w - - 1 15",
    };
    for (std::size_t n = 0; n < std::size(kFens); ++n)
        EXPECT_EQ(WriteFen(PositionAfter(played.record, n)), kFens[n]) << "after " << n;
    EXPECT_EQ(WriteFen(PositionAfter(CGameRecord{}, 0)), kOpeningFen);
}

} // namespace
