#!/usr/bin/env bash
# The window's cost per frame against a headless run of the same session, and the CPU the
# window takes while the game stands still.
#
# The session is the opening of a battle with one seed (`--scene game --seed 7`: the board
# fills brick by brick, the monsters walk in, everything idles at the player's turn). It is
# played in a window under Xvfb and headless with every frame drawn by the offscreen
# rasterizer (TEZMO_DRAW_EVERY_FRAME=1; headless runs otherwise draw only captured frames).
# Each is run for SHORT and for LONG frames; the difference of the two (wall time and
# user + system CPU) is the cost of LONG - SHORT frames without the start-up.
# Then /proc/PID/stat is sampled over SAMPLE seconds for the home screen and for a battle.
#
# Usage: bench/window_frame.sh [build/tezmo] [long-frames] [sample-seconds]
# Targets at 540 x 960: >= 58 fps, <= 8 ms CPU a frame, window/headless CPU <= 2,
# home idle <= 15 % of a core, battle <= 50 %.
set -euo pipefail
LC_NUMERIC=C
tezmo="${1:-build/tezmo}"
long="${2:-720}"
sample="${3:-10}"
short=120
source "$(dirname "$0")/../tests/e2e/lib/xvfb.sh"
work=$(mktemp -d)
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb 1080x1920 "${BENCH_DISPLAY:-}" || { echo "window_frame: Xvfb did not start"; exit 77; }
ticks=$(getconf CLK_TCK)

# timed FRAMES ARGS...: prints "wall cpu" seconds of one run of FRAMES frames.
timed() {
    local frames="$1"
    shift
    rm -rf "$work/data"
    /usr/bin/time -f "%e %U %S" -o "$work/time" \
        "$tezmo" --scene game --seed 7 --frames "$frames" --data-dir "$work/data" "$@" \
        >/dev/null 2>"$work/err" || { tail -5 "$work/err" >&2; exit 1; }
    awk '{printf "%s %.3f\n", $1, $2 + $3}' "$work/time"
}

# per_frame LABEL ARGS...: "fps cpu_ms" over LONG - SHORT frames.
per_frame() {
    read -r w1 c1 < <(timed "$short" "$@")
    read -r w2 c2 < <(timed "$long" "$@")
    awk -v n=$((long - short)) -v w="$(echo "$w2 - $w1" | bc -l)" -v c="$(echo "$c2 - $c1" | bc -l)" \
        'BEGIN {printf "%.1f %.2f\n", (w > 0) ? n / w : 0, (n > 0) ? 1000 * c / n : 0}'
}

# cpu_share ARGS...: percent of one core over SAMPLE seconds, after a few seconds of warm-up.
cpu_share() {
    rm -rf "$work/data"
    "$tezmo" --seed 7 --data-dir "$work/data" "$@" >/dev/null 2>"$work/err" &
    game=$!
    sleep 4
    local a b t0 t1
    a=$(awk '{print $14 + $15}' "/proc/$game/stat")
    t0=$EPOCHREALTIME
    sleep "$sample"
    b=$(awk '{print $14 + $15}' "/proc/$game/stat")
    t1=$EPOCHREALTIME
    kill -TERM "$game"
    wait "$game" || true
    game=""
    awk -v d=$((b - a)) -v hz="$ticks" -v s="$t0" -v e="$t1" \
        'BEGIN {printf "%.1f\n", 100 * d / hz / (e - s)}'
}

read -r wfps wcpu < <(per_frame)
read -r hfps hcpu < <(TEZMO_DRAW_EVERY_FRAME=1 per_frame --headless)
ratio=$(awk -v a="$wcpu" -v b="$hcpu" 'BEGIN {printf "%.2f", (b > 0) ? a / b : 0}')
echo "window_frame: window ${wfps} fps, ${wcpu} ms CPU a frame (targets >= 58 fps, <= 8 ms)"
echo "window_frame: headless drawing every frame ${hfps} fps, ${hcpu} ms CPU a frame"
echo "window_frame: window/headless CPU a frame ${ratio} (target <= 2)"
echo "window_frame: home screen $(cpu_share --scene main) % of a core (target <= 15 %)"
echo "window_frame: battle $(cpu_share --scene game) % of a core (target <= 50 %)"
