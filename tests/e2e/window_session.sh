#!/usr/bin/env bash
# A whole session in a real window under Xvfb, played with real pointer events from outside
# the process (xdotool): home, the fight button, the tutorial, a move on the board, the home
# button, leaving the run, the result dialog, and home again with the save written.
# Where to press comes from tests/tools/layout_probe, which plays the same steps headless.
set -u
tezmo="$1"
probe="$(dirname "$tezmo")/tests/tools/layout_probe"
command -v Xvfb >/dev/null || { echo "window_session: Xvfb is not installed"; exit 77; }
command -v xdotool >/dev/null || { echo "window_session: xdotool is not installed"; exit 77; }
work=$(mktemp -d)
game=""
xvfb=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL window_session: $1"
    echo "--- game log (last lines)"
    tail -25 "$work/err" 2>/dev/null | sed 's/^/  | /'
    exit 1
}

# wait_for TEXT SECONDS: until the game's log shows TEXT.
wait_for() {
    local deadline=$((SECONDS + $2))
    until grep -qF -- "$1" "$work/err" 2>/dev/null; do
        [ $SECONDS -ge $deadline ] && fail "the log never showed '$1'"
        kill -0 "$game" 2>/dev/null || fail "the game exited early"
        sleep 0.2
    done
}

at() {  # at NAME -> "X Y" of a probed element
    awk -v n="$1" '$1 == n { print $2, $3; exit }' "$work/layout"
}
cell_at() {  # cell_at R C -> "X Y"
    awk -v r="$1" -v c="$2" '$1 == "cell" && $2 == r && $3 == c { print $4, $5; exit }' \
        "$work/layout"
}

click() {  # click X Y
    xdotool mousemove --window "$window" "$1" "$2" && sleep 0.15 &&
        xdotool mousedown 1 && sleep 0.15 && xdotool mouseup 1
}

drag() {  # drag "X Y" "X Y" ...
    local first=1
    for point in "$@"; do
        # shellcheck disable=SC2086
        xdotool mousemove --window "$window" $point
        sleep 0.15
        if [ $first -eq 1 ]; then
            xdotool mousedown 1
            sleep 0.15
            first=0
        fi
    done
    xdotool mouseup 1
}

"$probe" >"$work/layout" 2>"$work/probe.err" || {
    cat "$work/probe.err"
    fail "the layout probe could not play the session headless"
}

display=":$((RANDOM % 400 + 500))"
Xvfb "$display" -screen 0 1080x1920x24 >/dev/null 2>&1 &
xvfb=$!
export DISPLAY="$display"
sleep 1
kill -0 "$xvfb" 2>/dev/null || { echo "window_session: Xvfb did not start"; exit 77; }

"$tezmo" --data-dir "$work/data" --seed 3 >"$work/out" 2>"$work/err" &
game=$!
wait_for "scene: loading -> main" 30
window=$(xdotool search --sync --pid "$game" 2>/dev/null | head -1)
[ -n "$window" ] || fail "no window of the game"
sleep 1

for _ in 1 2 3 4 5; do
    # shellcheck disable=SC2046
    click $(at fight)
    sleep 2
    grep -qF "scene: main -> game" "$work/err" && break
done
wait_for "scene: main -> game" 20
sleep 2
# The tutorial closes for good once pressed: the save then remembers it.
for _ in 1 2 3 4 5 6; do
    # shellcheck disable=SC2046
    click $(at tutorial)
    sleep 1
    grep -rq '"First":1' "$work/data" 2>/dev/null && break
done
grep -rq '"First":1' "$work/data" || fail "the tutorial's close button did not close it"

# The board fills a brick a frame before the first turn: drag until the hero walks.
read -r heroRow heroCol < <(awk '$1 == "hero" { print $2, $3; exit }' "$work/layout")
for _ in 1 2 3 4 5 6 7 8; do
    drag "$(cell_at $((heroRow - 1)) "$heroCol")"
    sleep 1.5
    grep -qF ">>>> super move:" "$work/err" && break
done
wait_for ">>>> super move:" 5
sleep 4

# Home, leave the run, confirm the result: pressed again until the game has gone home.
for _ in 1 2 3 4 5; do
    # shellcheck disable=SC2046
    click $(at home)
    sleep 1
    # shellcheck disable=SC2046
    click $(at leave)
    sleep 2
    # shellcheck disable=SC2046
    click $(at ok)
    sleep 2
    grep -qF "scene: game -> main" "$work/err" && break
done
wait_for "scene: game -> main" 20

kill -TERM "$game"
wait "$game"
status=$?
game=""
# SIGTERM ends the window after the frame in play, as 128 + 15.
[ "$status" -eq 143 ] || fail "the game exited with status $status, not 143, on SIGTERM"
grep -rq 'Coin' "$work/data" || fail "no save with the coins in the data directory"
echo "window_session: passed"
