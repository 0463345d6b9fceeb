// IsLegalMove asked for every live piece and every board point, as a whole-board sweep
// would; the counter "per_call" is the time of one IsLegalMove.
#include "rules/ChessGame.h"
#include "rules/MoveText.h"

#include <benchmark/benchmark.h>
#include <span>
#include <string_view>
#include <vector>

namespace {

// A quiet opening: both sides develop horses, chariots and cannons, nothing is captured.
constexpr std::string_view kMiddleGame[] = {
    "r(7,2)(4,2)",
    "r(7,9)(6,7)",
    "r(7,0)(6,2)",
    "r(8,9)(7,9)",
    "r(8,0)(7,0)",
    "r(1,7)(4,7)",
    "r(1,0)(2,2)",
    "r(1,9)(2,7)",
    "r(6,3)(6,4)",
    "r(2,6)(2,5)",
    "r(0,0)(0,1)",
    "r(0,9)(0,8)",
    "r(2,3)(2,4)",
    "r(6,6)(6,5)",
    "r(0,1)(3,1)",
    "r(0,8)(3,8)",
};

// Plays `moves` from the start; false when one of them is not understood or not legal.
bool Play(CChessGame& game, std::span<const std::string_view> moves)
{
    for (std::string_view text : moves) {
        CChessPiece* pPiece = nullptr;
        int x = 0;
        int y = 0;
        if (!game.ParseMove(text, pPiece, x, y) || !game.IsLegalMove(pPiece, x, y)
            || !game.MovePiece(pPiece, x, y))
            return false;
    }
    return true;
}

void LegalitySweep(benchmark::State& state, std::span<const std::string_view> moves)
{
    CChessGame game(1);
    if (!Play(game, moves)) {
        state.SkipWithError("the set-up moves were refused");
        return;
    }
    const std::vector<const CChessPiece*> pieces(game.m_pieces.begin(), game.m_pieces.end());

    for (auto _ : state) {
        int nLegal = 0;
        for (const CChessPiece* pPiece : pieces) {
            for (int x = 0; x < CChessBoard::kFiles; ++x) {
                for (int y = 0; y < CChessBoard::kRanks; ++y)
                    nLegal += game.IsLegalMove(pPiece, x, y);
            }
        }
        benchmark::DoNotOptimize(nLegal);
    }
    const auto nCalls
        = static_cast<double>(pieces.size() * CChessBoard::kFiles * CChessBoard::kRanks);
    state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(nCalls));
    state.counters["per_call"] = benchmark::Counter(
        nCalls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK_CAPTURE(LegalitySweep, StartingPosition, std::span<const std::string_view>());
BENCHMARK_CAPTURE(LegalitySweep, MiddleGame, std::span<const std::string_view>(kMiddleGame));

BENCHMARK_MAIN();
