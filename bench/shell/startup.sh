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

# One run: prints "<milliseconds to the first window> <peak resident kB>".
measure() {
    local log start shown
    log=$(mktemp)
    start=${EPOCHREALTIME/./}
    shown=$(/usr/bin/time -v -o "$log" "$1" 2>/dev/null | awk '/^shown_ns/ {print $2}')
    [[ -n $shown ]] || { echo "no window was shown by $1" >&2; exit 1; }
    awk -v start="$start" -v shown="$shown" \
        '/Maximum resident set size/ {printf "%.1f %d\n", (shown / 1000 - start) / 1000, $NF}' "$log"
    rm -f "$log"
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

report() {
    local name=$1 program=$2 results
    measure "$program" >/dev/null # warm the file cache
    results=$(for _ in $(seq "$runs"); do measure "$program"; done)
    local ms kb
    ms=$(cut -d' ' -f1 <<<"$results" | median)
    kb=$(cut -d' ' -f2 <<<"$results" | median)
    awk -v n="$name" -v ms="$ms" -v kb="$kb" \
        'BEGIN {printf "%-12s start-up %7.1f ms   peak memory %7.1f MB\n", n, ms, kb / 1024}'
    eval "${name}_ms=$ms ${name}_kb=$kb"
}

echo "platform $QT_QPA_PLATFORM, median of $runs runs"
report bare "$build/bench/shell/bare_window"
report chess "$build/shell/chess"
awk -v cm="$chess_ms" -v bm="$bare_ms" -v ck="$chess_kb" -v bk="$bare_kb" 'BEGIN {
    printf "chess/bare   start-up %.2fx (goal 1.2x)   memory %+.1f MB (goal 10 MB)\n", cm / bm, (ck - bk) / 1024
}'
