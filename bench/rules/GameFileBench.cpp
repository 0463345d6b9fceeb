// Reading a game file of 300 moves, in each notation, from its bytes to the checked game with
// its record; the goal is well under 20 ms.
#include "rules/ChessGame.h"
#include "rules/GameFile.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

namespace {

// 300 moves of a game of random legal moves that takes no general, written by the program.
std::string GameFileOf300Moves(MoveNotation notation)
{
    std::mt19937 random(300u);
    CChessGame game(1);
    CGameRecord record;
    struct Move
    {
        CChessPiece* pPiece;
        int x, y;
    };
    while (record.GetMoves().size() < 300) {
        std::vector<Move> moves;
        for (CChessPiece* pPiece : game.m_pieces) {
            for (int x = 0; x < CChessBoard::kFiles; ++x) {
                for (int y = 0; y < CChessBoard::kRanks; ++y) {
                    const CChessPiece* pTarget = game.m_pBoard->GetPiece(x, y);
                    if (pPiece->m_nSide == game.m_nSideToMove && game.IsLegalMove(pPiece, x, y)
                        && pTarget != game.m_pNearGeneral && pTarget != game.m_pFarGeneral)
                        moves.push_back({pPiece, x, y});
                }
            }
        }
        if (moves.empty())
            return {};
        const Move move
            = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
        record.AddMove(NotateMove(game, move.pPiece, move.x, move.y));
        game.MovePiece(move.pPiece, move.x, move.y);
    }
    return record.ToPgn({}, notation);
}

void ReadGameOf300Moves(benchmark::State& state, MoveNotation notation)
{
    const std::string strFile = GameFileOf300Moves(notation);
    const GameFileReading first = ReadGameFile(strFile);
    if (!first.game || first.game->moves.size() != 300) {
        state.SkipWithError("the game file was not read");
        return;
    }
    for (auto _ : state) {
        GameFileReading reading = ReadGameFile(strFile);
        benchmark::DoNotOptimize(reading);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(strFile.size()));
}

} // namespace

BENCHMARK_CAPTURE(ReadGameOf300Moves, Chinese, MoveNotation::Chinese)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadGameOf300Moves, Coordinate, MoveNotation::Coordinate)
    ->Unit(benchmark::kMillisecond);
