// Network play over 127.0.0.1 between two documents in this process: the relay latency of
// a move (from the drop until the partner's board holds it) over 1000 moves, and a soak of
// 1000 games of random legal moves. Prints the figures.
#include "tests/session/NetSoak.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr std::size_t kLatencyMoves = 1000;
constexpr int kSoakGames = 1000;

// Takes the samples by value, so sorting leaves the caller's order alone. The index is cut down,
// not rounded: with 1000 samples, 0.5 gives 499.5 and so element 499, 0.99 gives element 989 and
// 1.0 the last, 999. There must be at least one sample, as size() - 1 wraps around at zero.
double Percentile(std::vector<double> samples, double fraction)
{
    std::ranges::sort(samples);
    const auto nIndex
        = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    return samples[nIndex];
}

// The high-water mark of the whole process so far, which Linux reports in KiB; read after the
// soak, it covers the latency games too.
long PeakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede the QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::vector<double> latencies;
    // Plays one game per seed until enough moves are timed. The last game still runs to its end,
    // and its surplus samples are dropped.
    for (std::uint32_t nSeed = 1; latencies.size() < kLatencyMoves; ++nSeed) {
        const SoakFigures figures = PlayRandomNetworkGames(1, nSeed, [&](double usRelay) {
            if (latencies.size() < kLatencyMoves)
                latencies.push_back(usRelay);
        });
        if (!figures.strFirstFailure.empty()) {
            std::printf("relay failed: %s\n", figures.strFirstFailure.c_str());
            return 1;
        }
    }
    // Samples are in microseconds, hence the division by 1000.
    std::printf("relay latency over %zu moves: median %.3f ms, p99 %.3f ms, max %.3f ms\n",
        latencies.size(), Percentile(latencies, 0.5) / 1000, Percentile(latencies, 0.99) / 1000,
        Percentile(latencies, 1.0) / 1000);

    const SoakFigures soak = PlayRandomNetworkGames(kSoakGames, 4000);
    std::printf("soak: %d games finished, %d abandoned at the move limit, %ld moves relayed, "
                "%d board mismatches, %d timeouts, %d unexpected close messages\n",
        soak.nGamesFinished, soak.nGamesAbandoned, soak.nMovesRelayed, soak.nBoardMismatches,
        soak.nTimeouts, soak.nUnexpectedBoxes);
    // The figures are printed before the failure check, so a failed soak still shows them.
    std::printf("peak memory (resident): %ld KiB\n", PeakMemoryKiB());
    if (!soak.strFirstFailure.empty()) {
        std::printf("soak failed: %s\n", soak.strFirstFailure.c_str());
        return 1;
    }
    return 0;
}
