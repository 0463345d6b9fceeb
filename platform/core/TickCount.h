#pragma once

#include <cstdint>
#include <functional>

// Milliseconds since an arbitrary start, increasing by one per millisecond and wrapping at
// 2^32; differences are taken in unsigned 32-bit arithmetic.
std::uint32_t GetTickCount();

// Makes `source` the tick count (tests script time with it); an empty function restores the
// monotonic clock. Returns the source it replaces (empty for the monotonic clock).
std::function<std::uint32_t()> SetTickSource(std::function<std::uint32_t()> source);
