/*
 * Polls a condition while pumping Qt events; one already true returns at once, handling none.
 */
#include "EventLoop.h"

#include <QCoreApplication>
#include <QElapsedTimer>

bool ProcessEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeout.count())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void LetLateEventsArrive()
{
    // Never done, so the wait runs past its full 50 ms.
    ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(50));
}
