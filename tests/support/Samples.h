#pragma once

#include <algorithm>
#include <cstdio>
#include <vector>

// The sample at `fraction` (0 the least, 1 the greatest) of a benchmark's own timings.
inline double Percentile(std::vector<double> samples, double fraction)
{
    std::ranges::sort(samples);
    const auto nIndex
        = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    return samples[nIndex];
}

// One line of figures: median, 90th and 99th percentile and the greatest, in `szUnit`.
inline void PrintSamples(const char* szWhat, const std::vector<double>& samples, const char* szUnit)
{
    if (samples.empty()) {
        std::printf("%-46s no sample\n", szWhat);
        return;
    }
    std::printf("%-46s median %8.3f %s  p90 %8.3f  p99 %8.3f  max %8.3f  (%zu rounds)\n", szWhat,
        Percentile(samples, 0.5), szUnit, Percentile(samples, 0.9), Percentile(samples, 0.99),
        Percentile(samples, 1.0), samples.size());
}

// Timings gathered one by one, printed as one such line.
struct Figures
{
    std::vector<double> samples;

    void Print(const char* szWhat, const char* szUnit = "ms") const
    {
        PrintSamples(szWhat, samples, szUnit);
    }
};
