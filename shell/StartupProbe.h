#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

// For the start-up benchmark: while CHESS_BENCH_STARTUP is set, the first window to appear is
// timed (its time since the epoch printed as "shown_ns <n>" once its first paint is queued,
// then its size as "shown_size <w>x<h>" and the peak resident memory of the process until then
// as "shown_rss <kB>") and closed again, so that a script can measure a run that opens that
// window and quits, and give a yardstick window the same size. Set to "exit", it ends the
// process right there, for counting what happens up to the first window (callgrind, say).
class CStartupProbe : public QObject
{
public:
    CStartupProbe()
    {
        if (!qEnvironmentVariableIsEmpty("CHESS_BENCH_STARTUP"))
            QCoreApplication::instance()->installEventFilter(this);
    }

    bool m_bFired = false; // the first window has been shown and closed

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (!m_bFired && pEvent->type() == QEvent::Show && pWatched->isWidgetType()
            && static_cast<QWidget*>(pWatched)->isWindow()) {
            m_bFired = true;
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued behind the window's first paint request.
            auto* pWindow = static_cast<QWidget*>(pWatched);
            QTimer::singleShot(0, pWindow, [pWindow] {
                const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::system_clock::now().time_since_epoch());
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::printf("shown_ns %lld\nshown_size %dx%d\nshown_rss %ld\n",
                    static_cast<long long>(ns.count()), pWindow->width(), pWindow->height(),
                    usage.ru_maxrss);
                std::fflush(stdout);
                if (qgetenv("CHESS_BENCH_STARTUP") == "exit")
                    std::_Exit(0);
                pWindow->close();
            });
        }
        return QObject::eventFilter(pWatched, pEvent);
    }
};
