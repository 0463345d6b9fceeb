// Reading a game file of 300 moves, in each notation, from its bytes to the checked game with
// its record; the goal is well under 20 ms.
#include "rules/ChessGame.h"
#include "rules/GameFile.h"
#include "tests/support/RandomGameFile.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

namespace {

void ReadGameOf300Moves(benchmark::State& state, MoveNotation notation)
{
    const std::string strFile = RandomGameFile(300, notation);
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
