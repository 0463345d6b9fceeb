#!/usr/bin/env bash
# Start-up of the program against its fair floor: the time from process start until the first
# window is shown (for the program, the New Game dialog), that is, until its first paint, the
# text of its controls included, has been handed to the display, and the peak memory until
# then, in a run that opens that window and quits (the peak of the whole run, GNU time's, is
# printed beside it: the program goes on to build its main window after the dialog has closed).
# The floor (new_game_floor) is a plain Qt Widgets program showing the same New Game dialog at
# the same size; the bare window (empty, and with one line of text) is printed beside them for
# reference. Rounds are interleaved, so every program sees the same load; the ratio is the
# median of the per-round ratios.
#
# Offscreen by default. With a display server, run it inside a session bus, as on a desktop:
# without one every Qt program starts dbus-launch in the background, which lands inside the
# start-up of any program slower than an empty window:
#   QT_QPA_PLATFORM=xcb xvfb-run -a dbus-run-session bench/shell/startup.sh
# Usage: bench/shell/startup.sh [build dir, default build/release] [rounds, default 21]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
runs=${2:-21}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export CHESS_BENCH_STARTUP=1
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
if [[ $QT_QPA_PLATFORM == xcb && -z ${DBUS_SESSION_BUS_ADDRESS:-} ]]; then
    echo "no session bus: run this under dbus-run-session (see the comment at the top)" >&2
    exit 1
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target chess bare_window new_game_floor >/dev/null

# One run of a command: prints "<milliseconds to the first window> <peak resident kB until then>
# <size> <peak resident kB of the whole run>".
measure() {
    local log start out shown size rss
    log=$(mktemp)
    start=${EPOCHREALTIME/./}
    out=$(/usr/bin/time -v -o "$log" "$@" 2>/dev/null)
    shown=$(awk '/^shown_ns/ {print $2}' <<<"$out")
    size=$(awk '/^shown_size/ {print $2}' <<<"$out")
    rss=$(awk '/^shown_rss/ {print $2}' <<<"$out")
    [[ -n $shown ]] || { echo "no window was shown by $*" >&2; exit 1; }
    awk -v start="$start" -v shown="$shown" -v size="$size" -v rss="$rss" \
        '/Maximum resident set size/ {printf "%.2f %d %s %d\n", (shown / 1000 - start) / 1000, rss, size, $NF}' "$log"
    rm -f "$log"
}

median() { sort -g | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

bare=$build/bench/shell/bare_window
floor=$build/bench/shell/new_game_floor
chess=$build/shell/chess
# Warms the file cache and learns the size of the program's dialog on this platform.
size=$(measure "$chess" | awk '{print $3}')
measure "$floor" --size "$size" >/dev/null
measure "$bare" >/dev/null

results=$(for _ in $(seq "$runs"); do
    f=$(measure "$floor" --size "$size")
    c=$(measure "$chess")
    echo "floor $f"
    echo "chess $c"
    echo "ratio $(awk -v f="${f%% *}" -v c="${c%% *}" 'BEGIN {printf "%.4f", c / f}')"
    echo "bare $(measure "$bare")"
    echo "text $(measure "$bare" --text)"
done)
figure() { awk -v n="$1" -v f="$2" '$1 == n {print $f}' <<<"$results" | median; }

echo "platform $QT_QPA_PLATFORM, medians of $runs interleaved rounds, dialog $size"
awk -v bm="$(figure bare 2)" -v bk="$(figure bare 3)" -v bw="$(figure bare 5)" \
    -v tm="$(figure text 2)" -v tk="$(figure text 3)" -v tw="$(figure text 5)" \
    -v fm="$(figure floor 2)" -v fk="$(figure floor 3)" -v fw="$(figure floor 5)" \
    -v cm="$(figure chess 2)" -v ck="$(figure chess 3)" -v cw="$(figure chess 5)" \
    -v r="$(figure ratio 2)" 'BEGIN {
    printf "                       start-up    peak memory at the first window (whole run)\n"
    printf "bare window            %6.1f ms   %6.1f MiB (%.1f MiB)\n", bm, bk / 1024, bw / 1024
    printf "bare window with text  %6.1f ms   %6.1f MiB (%.1f MiB)\n", tm, tk / 1024, tw / 1024
    printf "fair floor (New Game)  %6.1f ms   %6.1f MiB (%.1f MiB)\n", fm, fk / 1024, fw / 1024
    printf "chess (New Game shown) %6.1f ms   %6.1f MiB (%.1f MiB)\n", cm, ck / 1024, cw / 1024
    printf "chess / fair floor     %.3fx (median of the rounds\x27 ratios; goal 1.05x)   memory %+.1f MiB (goal 2 MiB)\n", r, (ck - fk) / 1024
}'
