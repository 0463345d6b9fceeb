/*
 * Supplies millisecond ticks from an installed source, or else from a monotonic timer that starts
 * at its first use.
 */
#include "TickCount.h"

#include <QElapsedTimer>

namespace {

std::function<std::uint32_t()> g_tickSource;

std::uint32_t MonotonicTicks()
{
    // The count wraps after about 49.7 days; unsigned subtraction still yields correct shorter
    // intervals.
    static const QElapsedTimer s_timer = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    // Truncation to 32 bits is the wrap the callers expect.
    return static_cast<std::uint32_t>(s_timer.elapsed());
}

} // namespace

std::uint32_t GetTickCount()
{
    return g_tickSource ? g_tickSource() : MonotonicTicks();
}

std::function<std::uint32_t()> SetTickSource(std::function<std::uint32_t()> source)
{
    std::swap(g_tickSource, source);
    return source;
}
