// Idle cost of the shown view with one clock running: runs the event loop for the number of
// seconds given (default 15) and prints the process's CPU time over that span.
#include "tests/view/StandInDocument.h"
#include "view/ChessView.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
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
    view.SwitchClocks(1);
    QApplication::processEvents();

    const double dStart = CpuSeconds();
    QTimer::singleShot(nSeconds * 1000, &app, &QApplication::quit);
    QApplication::exec();
    const double dCpu = CpuSeconds() - dStart;
    std::printf("%d s idle with a running clock: %.4f s CPU = %.4f %% of one core; clock %s\n",
        nSeconds, dCpu, 100.0 * dCpu / nSeconds, qPrintable(view.m_pNearClock->Text()));
    return 0;
}
