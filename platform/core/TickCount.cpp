/*
 * Serves the millisecond count from an installed source, or from the steady clock when there is
 * none.
 */
#include "TickCount.h"

#include <chrono>

namespace {

std::function<std::uint32_t()> g_tickSource;

std::uint32_t MonotonicTicks()
{
    using Clock = std::chrono::steady_clock;
    // Fixed at the first call, so the count starts near zero then, not at program start.
    static const Clock::time_point s_start = Clock::now();
    const auto elapsed
        = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - s_start);
    // Truncation to 32 bits is the wrap the callers expect.
    return static_cast<std::uint32_t>(elapsed.count());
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
