#!/usr/bin/env bash
# A real window under Xvfb resized from outside (xdotool) through a 9:16 phone, a 9:19.5 and a
# 9:21 one, a 3:4 tablet and a landscape desktop window, ending on a portrait aspect: the last
# frame, written by the game at the window's final size, has no black band along any edge.
# Run once ending tall (9:21) and once ending wide (3:4). Each session, resizes and all, played
# back headless from its recording ends on the same last frame, pixel for pixel.
#
# Xvfb has no graphics device, so this is the window drawn with the offscreen rasterizer,
# whose frame follows the window's size; the log must say so.
set -u
tezmo="$1"
bands="$(dirname "$tezmo")/tests/tools/black_bands"
command -v Xvfb >/dev/null || { echo "window_resize: Xvfb is not installed"; exit 77; }
command -v xdotool >/dev/null || { echo "window_resize: xdotool is not installed"; exit 77; }
[ -x "$bands" ] || { echo "window_resize: no $bands"; exit 77; }
source "$(dirname "$0")/lib/xvfb.sh"
work=$(mktemp -d)
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL window_resize: $1"
    echo "--- game log (last lines)"
    tail -15 "$work/err" 2>/dev/null | sed 's/^/  | /'
    exit 1
}

wait_for() {  # wait_for TEXT SECONDS: until the game's log shows TEXT
    local deadline=$((SECONDS + $2))
    until grep -qF -- "$1" "$work/err" 2>/dev/null; do
        [ $SECONDS -ge $deadline ] && fail "the log never showed '$1'"
        kill -0 "$game" 2>/dev/null || fail "the game exited early"
        sleep 0.2
    done
}

start_xvfb 2000x2000 || { echo "window_resize: Xvfb did not start"; exit 77; }
# The game picks its own renderer: a driver named here would bypass the path checked.
unset SDL_RENDER_DRIVER

# session LAST_W LAST_H: one game in a window, resized through the aspects and then to the
# last size, whose final frame is checked.
session() {
    local lastW="$1" lastH="$2"
    rm -rf "$work/last.png" "$work/err" "$work/data" "$work/replayed" "$work/replayed.png"
    # Enough frames for the resizes below; the game writes the last one and exits.
    "$tezmo" --data-dir "$work/data" --seed 3 --scene game --size 540x960 --seconds 14 \
        --screenshot "$work/last.png" >"$work/out" 2>"$work/err" &
    game=$!
    wait_for "scene: none -> game" 30
    grep -qF "drawn with the offscreen rasterizer" "$work/err" ||
        fail "the window is not drawn with the offscreen rasterizer"
    local window
    window=$(xdotool search --sync --pid "$game" 2>/dev/null | head -1)
    [ -n "$window" ] || fail "no window of the game"
    for size in 540x1170 540x1260 720x960 1200x700 "${lastW}x${lastH}"; do
        xdotool windowsize "$window" "${size%x*}" "${size#*x}"
        sleep 1.2
        kill -0 "$game" 2>/dev/null || fail "the game exited while the window was $size"
    done
    wait "$game"
    local status=$?
    game=""
    [ "$status" -eq 0 ] || fail "the game exited with status $status"
    [ -s "$work/last.png" ] || fail "no screenshot of the last frame"
    "$bands" "$work/last.png" >"$work/bands"
    local found=$?
    read -r _ w h < <(head -1 "$work/bands")
    [ "$w" = "$lastW" ] && [ "$h" = "$lastH" ] ||
        fail "the last frame is ${w}x${h}, the window ${lastW}x${lastH}"
    [ "$found" -eq 0 ] || fail "black bands at ${lastW}x${lastH}: $(tail -n +2 "$work/bands" | tr '\n' ' ')"
    grep -qF "render: the frame is now ${lastW} x ${lastH}" "$work/err" ||
        fail "the frame never followed the window to ${lastW}x${lastH}"
    echo "window_resize: ${lastW}x${lastH} filled, no black band"
    local recorded
    recorded=$(ls "$work/data/replays/"*.tzreplay 2>/dev/null | head -1)
    [ -n "$recorded" ] || fail "the resized session left no replay"
    "$tezmo" --replay "$recorded" --data-dir "$work/replayed" --screenshot "$work/replayed.png" \
        >/dev/null 2>"$work/err" || fail "the replay of the resized session did not play to its end"
    cmp -s "$work/last.png" "$work/replayed.png" ||
        fail "the replay of the session resized to ${lastW}x${lastH} ends on another frame"
    echo "window_resize: ${lastW}x${lastH} replayed headless to the same last frame"
}

session 540 1260
session 720 960
echo "window_resize: passed"
