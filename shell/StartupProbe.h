#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

// For the start-up benchmark: while CHESS_BENCH_STARTUP is set, the first window to appear is
// timed (its time since the epoch printed as "shown_ns <n>" once its first paint, with the text
// of its controls, has been handed to the display: before that a person sees nothing of it),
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

    bool m_bFired = false; // the first window has been painted, and closes

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (!pWatched->isWidgetType())
            return false;
        auto* pWidget = static_cast<QWidget*>(pWatched);
        if (!m_pWindow && pEvent->type() == QEvent::Show && pWidget->isWindow())
            m_pWindow = pWidget;
        if (pWidget != m_pWindow || pEvent->type() != QEvent::Paint)
            return false;
        // The window paints itself first and its controls after it, then the whole is handed to
        // the display, all before anything queued now runs.
        QCoreApplication::instance()->removeEventFilter(this);
        m_bFired = true;
        QTimer::singleShot(0, pWidget, [pWidget] {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                std::chrono::system_clock::now().time_since_epoch());
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("shown_ns %lld\nshown_size %dx%d\nshown_rss %ld\n",
                static_cast<long long>(ns.count()), pWidget->width(), pWidget->height(),
                usage.ru_maxrss);
            std::fflush(stdout);
            if (qgetenv("CHESS_BENCH_STARTUP") == "exit")
                std::_Exit(0);
            pWidget->close();
        });
        return false;
    }

private:
    QPointer<QWidget> m_pWindow; // the first window shown, until its first paint
};
