// Idle cost of the shown view with one clock running: runs the event loop for the number of
// seconds given (default 15) and prints the process's CPU time over that span. A second
// argument "aids" turns every playing aid on, with a move made and a piece in hand.
#include "tests/view/StandInDocument.h"
#include "view/ChessView.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int nSeconds = argc > 1 ? std::atoi(argv[1]) : 15;
    const int bBeep = 0;
    CStandInDocument doc;
    doc.m_onNewGame = [&] { doc.StartGame(); };
    CChessView view(&doc, &bBeep);
    view.OnInitialUpdate();
    view.show();
    const bool bAids = argc > 2 && std::strcmp(argv[2], "aids") == 0;
    if (bAids) {
        view.SetAids({1, 1, 1, 1, 1});
        doc.PickAt(7, 2);
        doc.DropAt(4, 2);
        doc.PickAt(1, 9);
    }
    view.SwitchClocks(1);
    QApplication::processEvents();

    const double dStart = CpuSeconds();
    QTimer::singleShot(nSeconds * 1000, &app, &QApplication::quit);
    QApplication::exec();
    const double dCpu = CpuSeconds() - dStart;
    std::printf("%d s idle with a running clock%s: %.4f s CPU = %.4f %% of one core; clock %s\n",
        nSeconds, bAids ? " and every aid on" : "", dCpu, 100.0 * dCpu / nSeconds,
        qPrintable(view.NearClock()->Text()));
    return 0;
}
