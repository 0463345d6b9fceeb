// The computer player's own costs. Prints, over many rounds: the time from the stand-in
// engine writing "bestmove" to the client's MoveChosen (the pipe, the event loop, reading and
// checking the move) and from Search to MoveChosen; then, with the real engine, the time from
// Start to Ready and how long Start itself holds the caller.
#include "engine/EnginePaths.h"
#include "engine/EngineProcess.h"
#include "rules/ChessGame.h"
#include "rules/UciMoves.h"
#include "tests/support/Samples.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Handles events until `done` holds; false after 10 s.
template <typename Done> bool Wait(Done done)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds returns true without
    // handling an event. The limit is looked at only between passes, so a slow handler can overrun
    // it.
    while (!done()) {
        if (timer.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

int AnswerToSignal()
{
    constexpr int kRounds = 1000;
    const QTemporaryDir dir;
    const QString strLog = dir.filePath(QStringLiteral("engine.log"));
    CEngineProcess engine;
    engine.SetProgram(QStringLiteral(CHESS_STAND_IN_ENGINE), {QStringLiteral("at-once"), strLog});
    engine.SetVariantFile(QStringLiteral(CHESS_VARIANTS_FILE));
    std::vector<long long> received;
    Clock::time_point asked;
    std::vector<double> roundTrips;
    QObject::connect(&engine, &CEngineProcess::MoveChosen, [&](MoveCoords) {
        const Clock::time_point now = Clock::now();
        // Kept as a raw count since the clock's epoch, because it is later subtracted from a
        // number written by another process; both must read the same clock in nanoseconds.
        received.push_back(
            std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count());
        roundTrips.push_back(std::chrono::duration<double, std::micro>(now - asked).count());
    });
    bool bFailed = false;
    QObject::connect(&engine, &CEngineProcess::Failed, [&] { bFailed = true; });

    const CChessGame game(1);
    const std::vector<MoveCoords> legal = LegalMoves(game);
    const std::string strPosition = UciStartPosition({});
    for (int nRound = 0; nRound < kRounds; ++nRound) {
        asked = Clock::now();
        engine.Search(strPosition, legal, 1000);
        // Counted after Search has returned, so this relies on MoveChosen coming from the event
        // loop: an answer signalled inside Search would already be counted and the wait would want
        // one more.
        const std::size_t nWanted = received.size() + 1;
        // A failure also ends the wait with true, hence the second look at bFailed.
        if (!Wait([&] { return received.size() == nWanted || bFailed; }) || bFailed) {
            std::fprintf(stderr, "the stand-in engine did not answer\n");
            return 1;
        }
    }
    engine.Quit();

    std::vector<long long> sent;
    std::ifstream log(strLog.toStdString());
    for (std::string strWord; log >> strWord;) {
        if (strWord == "sent") {
            long long nNs = 0;
            log >> nNs;
            sent.push_back(nNs);
        }
    }
    // Answers are paired by position alone, so one missing stamp would shift all later pairs.
    if (sent.size() != received.size()) {
        std::fprintf(stderr, "%zu answers logged, %zu received\n", sent.size(), received.size());
        return 1;
    }
    std::vector<double> latencies;
    // Nanoseconds to microseconds: sent at 5000000 and received at 5042000 gives 42.0.
    for (std::size_t i = 0; i < sent.size(); ++i)
        latencies.push_back(static_cast<double>(received[i] - sent[i]) / 1000.0);
    PrintSamples("bestmove written -> MoveChosen", latencies, "us");
    // The 44 is fixed text, not legal.size(); another position would need another label.
    PrintSamples("Search -> MoveChosen (44 moves named)", roundTrips, "us");
    return 0;
}

int StartToReady()
{
    constexpr int kRounds = 21;
    if (FindEngineProgram().isEmpty()) {
        std::printf("fairy-stockfish is not installed: no start-up figure\n");
        return 0;
    }
    std::vector<double> readyMs;
    std::vector<double> blockedMs;
    for (int nRound = 0; nRound < kRounds; ++nRound) {
        // A new object each round, so no round finds an engine already started by the one before.
        CEngineProcess engine;
        engine.SetVariantFile(QStringLiteral(CHESS_VARIANTS_FILE));
        bool bReady = false;
        bool bFailed = false;
        // Connected before Start, so that a signal sent during the call is not missed.
        QObject::connect(&engine, &CEngineProcess::Ready, [&] { bReady = true; });
        QObject::connect(&engine, &CEngineProcess::Failed, [&] { bFailed = true; });
        const Clock::time_point start = Clock::now();
        engine.Start();
        blockedMs.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!Wait([&] { return bReady || bFailed; }) || bFailed) {
            std::fprintf(stderr, "the engine did not get ready\n");
            return 1;
        }
        // Measured from before Start, so it includes the held time: if Start returns after 3 ms
        // and Ready comes at 80 ms, the samples are 3 and 80, not 77.
        readyMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        engine.Quit();
    }
    PrintSamples("Start -> Ready, fairy-stockfish", readyMs, "ms");
    PrintSamples("Start itself (the caller held)", blockedMs, "ms");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (const int nResult = AnswerToSignal())
        return nResult;
    return StartToReady();
}
