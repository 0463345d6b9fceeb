// Game > Open of a game of 300 moves, from the file's bytes to the move list filled (goal:
// under 20 ms), and one step back through it: the squares repainted (goal: only the changed
// ones) and the time (goal: under 1 ms).
#include "rules/ChessGame.h"
#include "rules/GameFile.h"
#include "session/ChessDoc.h"
#include "shell/MoveListWnd.h"
#include "tests/support/RandomGameFile.h"
#include "tests/support/RecordingView.h"

#include <QApplication>
#include <QListWidget>
#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

namespace {

struct CLookBackFixture
{
    CLookBackFixture()
    {
        doc.SetView(&view);
        doc.AddRecordListener(&view);
    }
    CRecordingView view;
    CChessDoc doc{0};
    CMoveListWnd list{doc, nullptr};
};

void BM_OpenGameOf300Moves(benchmark::State& state)
{
    const std::string strFile = RandomGameFile(300, MoveNotation::Chinese);
    CLookBackFixture f;
    for (auto _ : state) {
        GameFileReading reading = ReadGameFile(strFile);
        f.doc.OpenRecord(std::move(reading.game->record));
        benchmark::DoNotOptimize(f.list.m_wndList->count());
    }
    if (f.list.m_wndList->count() != 150)
        state.SkipWithError("the list is not filled");
}
BENCHMARK(BM_OpenGameOf300Moves)->Unit(benchmark::kMillisecond);

// From the last position back one move and on again, by turns; the squares counted are those
// of one step.
void BM_StepOneMoveBack(benchmark::State& state)
{
    CLookBackFixture f;
    f.doc.OpenRecord(ReadGameFile(RandomGameFile(300, MoveNotation::Chinese)).game->record);
    std::size_t nSteps = 0;
    f.view.m_invalidated.clear();
    for (auto _ : state) {
        f.doc.ShowMove(nSteps % 2 ? 300 : 299);
        ++nSteps;
    }
    state.counters["squares_per_step"]
        = static_cast<double>(f.view.m_invalidated.size()) / static_cast<double>(nSteps);
}
BENCHMARK(BM_StepOneMoveBack)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
