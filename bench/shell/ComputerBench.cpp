// The game against the computer in the whole program (offscreen). Prints:
//   - the program's own time from the engine writing its "bestmove" line to the move on the
//     board and in the record (the stand-in engine answering at once, stamping when it wrote);
//   - with the real engine, the time from choosing a level (the game started) to the engine
//     ready, and how long the start holds the caller;
//   - the processor time of the program and of the engine over some seconds of the player's
//     turn, beside a local game's.
// Usage: computer-bench [rounds] [idle seconds]
#include "engine/EnginePaths.h"
#include "engine/EngineProcess.h"
#include "platform/Dialog.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ResourceIds.h"
#include "rules/ChessGame.h"
#include "rules/GameRecord.h"
#include "rules/UciMoves.h"
#include "session/ComputerPartner.h"
#include "session/RecordListener.h"
#include "shell/ChessApp.h"
#include "tests/support/Samples.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

template <typename Done> bool Wait(Done done, int nMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > nMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

// Every box answered at once: Yes to a question, OK otherwise.
class CAnswerAll final : public IMessageBoxPresenter
{
public:
    int Present(const MessageRequest& request) override
    {
        return request.buttons == MessageButtons::YesNo ? ids::IDYES : ids::IDOK;
    }
};

// The steady clock, in nanoseconds, when the record last gained a move.
class CRecordStamp final : public IRecordListener
{
public:
    void OnRecordChanged() override { m_nAt = Clock::now().time_since_epoch().count(); }
    long long m_nAt = 0;
};

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The processor time of process `pid` so far, from /proc.
double ProcessCpuSeconds(qint64 pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string strField;
    // Fields 14 and 15 are the user and system time in clock ticks; the name (2) has no space.
    unsigned long long nUser = 0, nSystem = 0;
    for (int i = 1; i <= 15 && stat >> strField; ++i) {
        if (i == 14)
            nUser = std::stoull(strField);
        if (i == 15)
            nSystem = std::stoull(strField);
    }
    return static_cast<double>(nUser + nSystem) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct CProgram
{
    explicit CProgram()
    {
        SetModalHandler([](CDialog& dlg) {
            if (auto* pOk = dlg.findChild<QAbstractButton*>(QString::number(ids::IDOK)))
                pOk->click();
        });
        app.InitInstance();
        SetMessageBoxPresenter(&answers);
        app.m_pDocument->AddRecordListener(&stamp);
    }
    ~CProgram()
    {
        app.m_pDocument->RemoveRecordListener(&stamp);
        SetMessageBoxPresenter(nullptr);
        SetModalHandler({});
    }
    CChessDoc& Doc() { return *app.m_pDocument; }
    // The player's move: the first the rules allow, picked and dropped as the board does.
    void PlayFirstMove()
    {
        const CChessGame& game = *Doc().GetGame();
        const MoveCoords move = LegalMoves(game).front();
        const MoveCoords own = game.m_bNearSideRed ? move : MirrorMove(move);
        Doc().PickAt(own.nFromX, own.nFromY);
        Doc().DropAt(own.nToX, own.nToY);
    }

    CAnswerAll answers;
    CRecordStamp stamp;
    CChessApp app{0};
};

std::vector<long long> SentStamps(const QString& strLog)
{
    std::vector<long long> stamps;
    std::ifstream in(strLog.toStdString());
    for (std::string strLine; std::getline(in, strLine);) {
        if (strLine.starts_with("sent "))
            stamps.push_back(std::stoll(strLine.substr(5)));
    }
    return stamps;
}

void AnswerToBoard(int nRounds)
{
    const QTemporaryDir dir;
    const QString strLog = dir.filePath(QStringLiteral("engine.log"));
    SetEngineSetUp([&](CEngineProcess& engine) {
        engine.SetProgram(
            QStringLiteral(CHESS_STAND_IN_ENGINE), {QStringLiteral("at-once"), strLog});
        engine.SetVariantFile(QStringLiteral(CHESS_VARIANTS_FILE));
    });
    CProgram program;
    std::vector<double> samples;
    std::size_t nStamps = 0;
    program.Doc().StartComputerGame(1, 0);
    while (static_cast<int>(samples.size()) < nRounds) {
        if (!program.Doc().GetGame())
            program.Doc().StartComputerGame(1, 0);
        const std::size_t nMoves = program.Doc().GetRecord().GetMoves().size();
        program.PlayFirstMove();
        if (!program.Doc().GetGame())
            continue;
        if (!Wait([&] { return program.Doc().GetRecord().GetMoves().size() >= nMoves + 2; })) {
            std::printf("no answer\n");
            break;
        }
        const std::vector<long long> stamps = SentStamps(strLog);
        if (stamps.size() <= nStamps)
            break;
        nStamps = stamps.size();
        samples.push_back(static_cast<double>(program.stamp.m_nAt - stamps.back()) / 1e3);
    }
    SetEngineSetUp({});
    if (!samples.empty())
        PrintSamples("bestmove line -> on the board and in the record", samples, "us");
}

void LevelToReady(int nRounds)
{
    if (FindEngineProgram().isEmpty()) {
        std::printf("fairy-stockfish is not installed: no real-engine figures\n");
        return;
    }
    // The benchmark lies elsewhere than the program: its rules file is named.
    SetEngineSetUp(
        [](CEngineProcess& engine) { engine.SetVariantFile(QStringLiteral(CHESS_VARIANTS_FILE)); });
    std::vector<double> ready;
    std::vector<double> held;
    for (int i = 0; i < nRounds; ++i) {
        CProgram program;
        const auto start = Clock::now();
        program.Doc().StartComputerGame(1, 0);
        held.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        const CEngineProcess* pEngine = program.Doc().ComputerPartner().Engine();
        if (!Wait([&] { return pEngine->GetState() == CEngineProcess::State::Ready; })) {
            std::printf("the engine did not get ready\n");
            SetEngineSetUp({});
            return;
        }
        ready.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    PrintSamples("level chosen -> engine ready (real engine)", ready, "ms");
    SetEngineSetUp({});
    PrintSamples("the start holds the caller", held, "ms");
}

// Processor seconds of the program and of the engine while the player thinks for `nSeconds`.
void IdleOnThePlayersTurn(int nSeconds)
{
    const auto measure = [nSeconds](bool bComputer) {
        CProgram program;
        qint64 pid = 0;
        if (bComputer) {
            program.Doc().StartComputerGame(1, 0);
            program.PlayFirstMove();
            Wait([&] { return program.Doc().GetRecord().GetMoves().size() >= 2; });
            pid = program.Doc().ComputerPartner().Engine()->ProcessId();
        }
        const double dStart = CpuSeconds();
        const double dEngineStart = pid ? ProcessCpuSeconds(pid) : 0.0;
        QEventLoop idle;
        QTimer::singleShot(nSeconds * 1000, &idle, &QEventLoop::quit);
        idle.exec();
        const double dProgram = CpuSeconds() - dStart;
        const double dEngine = pid ? ProcessCpuSeconds(pid) - dEngineStart : 0.0;
        std::printf("%-46s program %.3f s, engine %.3f s over %d s (%.2f%% of a core)\n",
            bComputer ? "the player's turn against the computer" : "the same in a local game",
            dProgram, dEngine, nSeconds, 100.0 * (dProgram + dEngine) / nSeconds);
    };
    measure(true);
    measure(false);
    SetEngineSetUp({});
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int nRounds = argc > 1 ? std::atoi(argv[1]) : 500;
    const int nIdleSeconds = argc > 2 ? std::atoi(argv[2]) : 10;
    AnswerToBoard(nRounds);
    LevelToReady(std::max(nRounds / 25, 5));
    SetEngineSetUp(
        [](CEngineProcess& engine) { engine.SetVariantFile(QStringLiteral(CHESS_VARIANTS_FILE)); });
    IdleOnThePlayersTurn(nIdleSeconds);
    return 0;
}
