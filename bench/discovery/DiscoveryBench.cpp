// Finding a partner between the two machines of tools/avahi-sandbox (discovery-bench runs it
// there): from an announcement to the entry in the other machine's browser and from its
// withdrawal to the entry's end, over several rounds; how soon a browser learns that there is
// no bus or no daemon, or that the daemon stopped; and what making a browser costs the caller.
#include "platform/DiscoveryModule.h"
#include "tests/support/DiscoverySupport.h"
#include "tests/support/EventLoop.h"
#include "tests/support/Samples.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 10;

double Ms(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// From making a browser on `strBus` to its "unavailable"; the part spent inside the call too.
void TimeUnavailable(const QString& strBus, Figures& untilTold, Figures& inCall)
{
    const CSystemBusAt bus(strBus);
    CDiscoveryRecord record;
    QElapsedTimer timer;
    timer.start();
    auto pBrowser = DiscoveryModule()->NewBrowser(record.BrowserEventsInto());
    inCall.samples.push_back(Ms(timer));
    if (ProcessEventsUntil([&] { return record.bUnavailable; }))
        untilTold.samples.push_back(Ms(timer));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!DiscoveryModule()) {
        std::printf("the discovery module did not load\n");
        return 1;
    }

    Figures noBus, noBusCall, noDaemon, noDaemonCall;
    const QTemporaryDir dir;
    CBusWithoutAvahi busWithoutAvahi;
    for (int i = 0; i < kRounds; ++i) {
        TimeUnavailable(QStringLiteral("unix:path=") + dir.filePath("no-bus"), noBus, noBusCall);
        TimeUnavailable(busWithoutAvahi.Address(), noDaemon, noDaemonCall);
    }
    noBus.Print("no bus: browser made to unavailable");
    noBusCall.Print("no bus: inside the call that makes it");
    noDaemon.Print("no daemon: browser made to unavailable");
    noDaemonCall.Print("no daemon: inside the call that makes it");

    if (const QString strWhy = sandbox::UnavailableReason(); !strWhy.isEmpty()) {
        std::printf("no two machines (%s): run through bench/discovery/discovery-bench\n",
            qPrintable(strWhy));
        return 0;
    }
    Figures withDaemonCall, found, gone, stopped;
    for (int i = 0; i < kRounds; ++i) {
        CDiscoveryRecord browsed;
        std::unique_ptr<IPlayerBrowser> pBrowser;
        {
            const CSystemBusAt bus(sandbox::Bus('b'));
            QElapsedTimer timer;
            timer.start();
            pBrowser = DiscoveryModule()->NewBrowser(browsed.BrowserEventsInto());
            withDaemonCall.samples.push_back(Ms(timer));
        }
        // Let the browser settle, as a dialog open for a moment would be.
        ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(200));
        CDiscoveryRecord announced;
        const QString strName = QStringLiteral("Round %1@machine-a").arg(i);
        const CSystemBusAt bus(sandbox::Bus('a'));
        auto pPublisher = DiscoveryModule()->NewPublisher(announced.PublisherEventsInto());
        QElapsedTimer timer;
        timer.start();
        pPublisher->Publish(sandbox::Address('a'), 4200 + i, strName);
        if (!ProcessEventsUntil([&] { return browsed.Found(strName); }))
            continue;
        found.samples.push_back(Ms(timer));
        timer.restart();
        pPublisher->Withdraw();
        if (ProcessEventsUntil([&] { return !browsed.gone.empty(); }))
            gone.samples.push_back(Ms(timer));
    }
    withDaemonCall.Print("with a daemon: inside the call that makes it");
    found.Print("announced on a to found on b");
    gone.Print("withdrawn on a to gone on b");

    for (int i = 0; i < 3; ++i) {
        CDiscoveryRecord browsed;
        std::unique_ptr<IPlayerBrowser> pBrowser;
        {
            const CSystemBusAt bus(sandbox::Bus('b'));
            pBrowser = DiscoveryModule()->NewBrowser(browsed.BrowserEventsInto());
        }
        ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(200));
        // From asking the sandbox's tool to stop the daemon (a shell started, a signal sent)
        // to the browser's "unavailable": the daemon lets go of its bus name before it exits.
        QProcess stop;
        QElapsedTimer timer;
        timer.start();
        stop.start(qEnvironmentVariable("CHESS_SANDBOX_TOOL"),
            {QStringLiteral("stop"), QStringLiteral("b")});
        ProcessEventsUntil([&] { return browsed.bUnavailable; });
        if (browsed.bUnavailable)
            stopped.samples.push_back(Ms(timer));
        stop.waitForFinished(10000);
        sandbox::Tool({QStringLiteral("start"), QStringLiteral("b")});
    }
    stopped.Print("daemon stop asked to unavailable");
    return 0;
}
