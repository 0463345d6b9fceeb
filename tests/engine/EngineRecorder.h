/*
 * Collects an engine client's signals into plain counters and lists that a test can compare. The
 * client reports through the Qt event loop, so a test makes a request, calls WaitForOutcomes to
 * run the loop, and then reads the fields. Nothing is reset between searches: after one outcome,
 * the next is awaited with a count of 2.
 */
#pragma once

#include "engine/EngineProcess.h"
#include "tests/support/EventLoop.h"

#include <QObject>
#include <fstream>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// Everything an engine client reports, in order of kind.
struct CEngineRecorder
{
    // The lambdas hold `this`, so the recorder must stay where it was built while the engine can
    // still emit.
    explicit CEngineRecorder(CEngineProcess& engine)
    {
        QObject::connect(&engine, &CEngineProcess::Ready, [this] { ++nReady; });
        QObject::connect(&engine, &CEngineProcess::DepthReached,
            [this](int nDepth) { depths.push_back(nDepth); });
        QObject::connect(&engine, &CEngineProcess::MoveChosen,
            [this](MoveCoords move) { moves.push_back(move); });
        QObject::connect(&engine, &CEngineProcess::Resigned, [this] { ++nResigned; });
        QObject::connect(&engine, &CEngineProcess::Failed,
            [this](EngineFailure failure, const QString& strDetail) {
                failures.emplace_back(failure, strDetail);
            });
    }

    // The answers that end a search or the engine.
    std::size_t Outcomes() const { return moves.size() + nResigned + failures.size(); }
    bool WaitForOutcomes(
        std::size_t nCount, std::chrono::milliseconds wait = std::chrono::seconds(10))
    {
        return ProcessEventsUntil([&] { return Outcomes() >= nCount; }, wait);
    }

    int nReady = 0;
    std::vector<int> depths;
    std::vector<MoveCoords> moves;
    int nResigned = 0;
    std::vector<std::pair<EngineFailure, QString>> failures;
};

// Whether process `pid` is alive: listed and not a zombie.
inline bool IsProcessRunning(qint64 pid)
{
    // The first three fields are the pid, the name in brackets and the state letter. A process
    // that is gone has no such file, so the read fails; a zombie has ended but is not yet reaped
    // by its parent.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string strPid, strName, strState;
    if (!(stat >> strPid >> strName >> strState))
        return false;
    return strState != "Z";
}
