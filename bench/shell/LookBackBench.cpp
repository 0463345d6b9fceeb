// Game > Open of a game of 300 moves, from the file's bytes to the move list filled (goal:
// under 20 ms), and one step back through it: the squares repainted (goal: only the changed
// ones) and the time (goal: under 1 ms).
#include "rules/ChessGame.h"
#include "rules/GameFile.h"
#include "session/ChessDoc.h"
#include "shell/MoveListWnd.h"
#include "tests/support/RecordingView.h"

#include <QApplication>
#include <QListWidget>
#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

namespace {

// 300 moves of random legal moves that take no general, as the program writes them.
std::string GameFileOf300Moves()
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
        const Move move
            = moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
        record.AddMove(NotateMove(game, move.pPiece, move.x, move.y));
        game.MovePiece(move.pPiece, move.x, move.y);
    }
    return record.ToPgn({}, MoveNotation::Chinese);
}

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
    const std::string strFile = GameFileOf300Moves();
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
    f.doc.OpenRecord(ReadGameFile(GameFileOf300Moves()).game->record);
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
