#!/usr/bin/env bash
# Start-up of the program against a bare Qt Widgets window: the time from process start until
# the first window is shown (for the program, the New Game dialog) and the peak memory of a
# run that opens that window and quits. Median of RUNS runs each, offscreen by default
# (QT_QPA_PLATFORM=xcb under xvfb-run measures with a display server).
# Usage: bench/shell/startup.sh [build dir, default build/release] [runs, default 15]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
runs=${2:-15}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export CHESS_BENCH_STARTUP=1
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

if [[ ! -x $build/shell/chess || ! -x $build/bench/shell/bare_window ]]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" --target chess bare_window >/dev/null
fi

# One run of a command: prints "<milliseconds to the first window> <peak resident kB>".
measure() {
    local log start shown
    log=$(mktemp)
    start=${EPOCHREALTIME/./}
    shown=$(/usr/bin/time -v -o "$log" "$@" 2>/dev/null | awk '/^shown_ns/ {print $2}')
    [[ -n $shown ]] || { echo "no window was shown by $*" >&2; exit 1; }
    awk -v start="$start" -v shown="$shown" \
        '/Maximum resident set size/ {printf "%.1f %d\n", (shown / 1000 - start) / 1000, $NF}' "$log"
    rm -f "$log"
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

bare=$build/bench/shell/bare_window
chess=$build/shell/chess
measure "$bare" >/dev/null # warm the file cache
measure "$chess" >/dev/null
# Interleaved, so that all three see the same load on the machine.
results=$(for _ in $(seq "$runs"); do
    echo "bare $(measure "$bare")"
    echo "text $(measure "$bare" --text)"
    echo "chess $(measure "$chess")"
done)
figure() { awk -v n="$1" -v f="$2" '$1 == n {print $f}' <<<"$results" | median; }

echo "platform $QT_QPA_PLATFORM, median of $runs runs"
awk -v bm="$(figure bare 2)" -v bk="$(figure bare 3)" -v tm="$(figure text 2)" \
    -v tk="$(figure text 3)" -v cm="$(figure chess 2)" -v ck="$(figure chess 3)" 'BEGIN {
    printf "bare window            start-up %6.1f ms   peak memory %6.1f MB\n", bm, bk / 1024
    printf "bare window with text  start-up %6.1f ms   peak memory %6.1f MB\n", tm, tk / 1024
    printf "chess (New Game shown) start-up %6.1f ms   peak memory %6.1f MB\n", cm, ck / 1024
    printf "chess / bare window    start-up %.2fx (goal 1.2x)   memory %+.1f MB (goal 10 MB)\n", cm / bm, (ck - bk) / 1024
    printf "chess / window w. text start-up %.2fx               memory %+.1f MB\n", cm / tm, (ck - tk) / 1024
}'
