#!/usr/bin/env bash
# A move's latency as the partner sees it: from the release of the mouse button on the
# program's board to the move's 12 bytes read by a partner process over 127.0.0.1, against a
# floor (release_floor: a bare Qt widget that writes 12 bytes on release). move_latency is the
# partner: it drags the moves with the X server's test extension and times them.
#
# Everything runs in a private network namespace that has only loopback (so the program's port
# 4000 is its own), on a private Xvfb with openbox as the window manager and a session bus, as
# on a desktop. Each round plays one game of 60 moves a side on each of: the floor; the program
# with the aids off; with every aid and the move list on (coordinate notation, the list's
# default under English); the same with the list in Chinese notation. Every program gets the
# same moves (seeded by the round), and the rounds are interleaved so that all see the same
# load. Prints the median and 99th percentile over moves 1-20 and 41-60 of all rounds.
#
# Usage: bench/shell/move-latency.sh [build dir, default build/release] [rounds, default 5]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
rounds=${2:-5}

if [[ ${MOVE_LATENCY_STAGE:-} == "" ]]; then
    pkgs="xvfb openbox xdotool dbus libxcb-xtest0-dev iproute2"
    # shellcheck disable=SC2086
    dpkg -s $pkgs >/dev/null 2>&1 || apt-get install -y -qq $pkgs >/dev/null
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" --target chess move_latency release_floor >/dev/null
    MOVE_LATENCY_STAGE=netns exec unshare -n bash "$0" "$build" "$rounds"
fi
if [[ $MOVE_LATENCY_STAGE == netns ]]; then
    ip link set lo up
    MOVE_LATENCY_STAGE=run exec dbus-run-session -- bash "$0" "$build" "$rounds"
fi

work=$(mktemp -d /tmp/move-latency.XXXXXX)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself; only its abstract socket is offered, which is private to
# this namespace.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -nolisten unix 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r display <"$work/display"
export DISPLAY=":$display"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
sleep 1

chess=$build/shell/chess
partner=$build/bench/shell/move_latency
floor=$build/bench/shell/release_floor

# The first visible window of process $1 whose name matches $2, waiting up to 20 s.
window_of() { timeout 20 xdotool search --sync --onlyvisible --pid "$1" --name "$2" | head -1; }

# Clicks window $1 at ($2, $3) in dialog units of a $4 x $5 template.
click_in() {
    local w h
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
    w=$WIDTH h=$HEIGHT
    xdotool mousemove --window "$1" $(($2 * w / $4)) $(($3 * h / $5)) click 1
    sleep 0.3
}

# One game: prints "<config> <move> <microseconds>" for each move.
play() {
    local config=$1 seed=$2 home=$work/home-$1-$2 pid window out=$work/out
    mkdir -p "$home/.config/chess"
    local aids="HighlightLastMove=true\nShowLegalMoves=true\nWarnOfAttack=true\nFlipBoard=true\nClickToMove=true\nMoveList=true\n"
    case $config in
    off) printf '[View]\n' ;;
    aids) printf "[View]\n$aids" ;;
    chinese) printf "[View]\n${aids}Notation=Chinese\n" ;;
    esac >"$home/.config/chess/chess.conf"
    if [[ $config == floor ]]; then
        "$floor" &
        pid=$!
        window=$(window_of "$pid" '^release floor$')
        sleep 0.5
        "$partner" --window "$window" --seed "$seed" --floor >"$out" 2>"$work/partner.log"
    else
        HOME=$home XDG_CONFIG_HOME=$home/.config "$chess" &
        pid=$!
        window=$(window_of "$pid" '^New Game$')
        sleep 0.5
        click_in "$window" 16 27 167 122 # Play Game Through Network
        click_in "$window" 83 104 167 122 # OK: Wait for Other Player's Connection is chosen
        window=$(window_of "$pid" '^chess - ')
        local turned=()
        [[ $config == off ]] || turned=(--turned)
        "$partner" --window "$window" --seed "$seed" "${turned[@]}" >"$out" 2>"$work/partner.log" &
        local driver=$!
        # The question whether to play red opens on the connection: Yes (its default).
        for _ in $(seq 100); do
            [[ $(xdotool getactivewindow getwindowname 2>/dev/null) == chess ]] && break
            sleep 0.1
        done
        xdotool key Return
        wait "$driver" || { cat "$work/partner.log" >&2; exit 1; }
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v c="$config" '$1 == "move" {print c, $2, $3}' "$out"
}

configs="floor off aids chinese"
for round in $(seq "$rounds"); do
    for config in $configs; do
        play "$config" "$round"
    done
done >"$work/results"

# Median and 99th percentile (nearest rank) of the moves from $2 to $3 of config $1.
figures() {
    awk -v c="$1" -v a="$2" -v b="$3" '$1 == c && $2 >= a && $2 <= b {print $3 / 1000}' \
        "$work/results" | sort -g | awk '{v[NR] = $1} END {
        p = int(NR * 0.99); if (p < NR * 0.99) p++
        printf "%.3f %.3f %d\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, v[p], NR}'
}
read -r floor_median _ < <(figures floor 1 60)
echo "release to the partner's read, ms: median / p99 (moves counted), $rounds rounds"
printf "%-44s %-22s %-22s %s\n" "" "moves 1-20" "moves 41-60" "median 1-60 / floor"
for config in $configs; do
    case $config in
    floor) name="floor (bare widget writing 12 bytes)" ;;
    off) name="chess, aids off" ;;
    aids) name="chess, every aid and the move list" ;;
    chinese) name="chess, the same, list in Chinese notation" ;;
    esac
    read -r m1 p1 n1 < <(figures "$config" 1 20)
    read -r m2 p2 n2 < <(figures "$config" 41 60)
    read -r m _ < <(figures "$config" 1 60)
    printf "%-44s %6.3f / %6.3f (%d)   %6.3f / %6.3f (%d)   %.2fx\n" "$name" "$m1" "$p1" "$n1" \
        "$m2" "$p2" "$n2" "$(awk -v m="$m" -v f="$floor_median" 'BEGIN {print m / f}')"
done
echo "goal: at most 1.2x the floor, the same over moves 41-60 as over 1-20"
