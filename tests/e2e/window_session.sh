#!/usr/bin/env bash
# A whole session in a real window under Xvfb, played with real pointer events from outside
# the process (xdotool): home, the fight button, the tutorial, a fast swipe on the board that
# must link every cell it crosses, the window hidden and shown and losing focus (game time
# stops and goes on), the home button, leaving the run, the result dialog, and home again with
# the save written. Then one scripted battle screen drawn in a window and headless must give
# the same pixels, at the window's opening size and after it is resized. Where to press comes from tests/tools/layout_probe, which plays the same
# steps headless with the same seed (and so lists the bricks the window meets).
set -u
tezmo="$1"
probe="$(dirname "$tezmo")/tests/tools/layout_probe"
command -v Xvfb >/dev/null || { echo "window_session: Xvfb is not installed"; exit 77; }
command -v xdotool >/dev/null || { echo "window_session: xdotool is not installed"; exit 77; }
source "$(dirname "$0")/lib/xvfb.sh"
work=$(mktemp -d)
game=""
other=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    [ -n "$other" ] && kill "$other" 2>/dev/null
    stop_xvfb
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

start_xvfb 1080x1920 "${TEZMO_TEST_DISPLAY:-}" ||
    { echo "window_session: Xvfb did not start"; exit 77; }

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
# A press that lands once the tutorial is gone would be a move on the board, so each press
# waits up to three seconds for the save.
for _ in 1 2 3 4 5 6; do
    # shellcheck disable=SC2046
    click $(at tutorial)
    for _ in $(seq 15); do
        grep -rq '"First":1' "$work/data" 2>/dev/null && break 2
        sleep 0.2
    done
done
grep -rq '"First":1' "$work/data" || fail "the tutorial's close button did not close it"

# The straight run from the hero that the probe's bricks make longest (up to four cells):
# "DR DC K" - the direction and how many of its cells share the first one's colour.
read -r heroRow heroCol < <(awk '$1 == "hero" { print $2, $3; exit }' "$work/layout")
read -r dirRow dirCol runLength < <(awk -v hr="$heroRow" -v hc="$heroCol" '
    $1 == "top" { top[$2 "," $3] = $4 }
    END {
        split("-1,0 -1,-1 -1,1 0,-1 0,1", dirs, " ")
        best = 0
        for (d in dirs) {
            split(dirs[d], v, ",")
            first = top[(hr + v[1]) "," (hc + v[2])]
            if (first == "" || first ~ /monster|hero/) continue
            k = 1
            while (k < 4 && top[(hr + v[1] * (k + 1)) "," (hc + v[2] * (k + 1))] == first) k++
            if (k > best) { best = k; br = v[1]; bc = v[2] }
        }
        print br, bc, best
    }' "$work/layout")
[ "${runLength:-0}" -ge 2 ] || fail "the probe found no run of two bricks next to the hero"
firstCell="$((heroRow + dirRow)) $((heroCol + dirCol))"
lastCell="$((heroRow + dirRow * runLength)) $((heroCol + dirCol * runLength))"
expected=""
for k in $(seq 1 "$runLength"); do
    expected="$expected $((heroRow + dirRow * k))|$((heroCol + dirCol * k))"
done

# A fast swipe: down on the first cell and, with no pause, one move to the last one, over
# the cells between. The board fills a brick a frame before the first turn, so the swipe is
# tried until the hero walks.
swipe() {  # swipe "X Y" "X Y"
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $1
    sleep 0.2
    # shellcheck disable=SC2086
    xdotool mousedown 1 mousemove --window "$window" $2
    sleep 0.2
    xdotool mouseup 1
}
for _ in 1 2 3 4 5 6 7 8; do
    # shellcheck disable=SC2046,SC2086
    swipe "$(cell_at $firstCell)" "$(cell_at $lastCell)"
    sleep 1.5
    grep -qF ">>>> super move:" "$work/err" && break
done
wait_for ">>>> super move:" 5
sleep 4
walked=$(grep -F ">>>> super move:" "$work/err" | sed 's/.*super move://; s/--.*//' | tr '\n' ' ')
# The hero walks his chain once: every walked cell comes from the one swipe.
[ " ${walked% }" = "$expected" ] ||
    fail "the swipe walked '${walked% }', not every cell it crossed:$expected"

# wait_more TEXT COUNT MESSAGE: until the log shows TEXT more than COUNT times.
wait_more() {
    local deadline=$((SECONDS + 5))
    until [ "$(grep -cF -- "$1" "$work/err")" -gt "$2" ]; do
        [ $SECONDS -ge $deadline ] && fail "$3"
        sleep 0.2
    done
}

# The game's CPU ticks so far (user and system).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }

# Hidden: game time holds, the loop sleeps on its events. Shown and focused: it goes on.
xdotool windowunmap --sync "$window"
wait_for "the window went away" 5
sleep 1
before=$(cpu_ticks)
sleep 3
hiddenTicks=$(( $(cpu_ticks) - before ))
# 3 s at 100 ticks a second: a hidden window takes well under a tenth of a core.
[ "$hiddenTicks" -le 30 ] || fail "the hidden window took $hiddenTicks CPU ticks in 3 s"
xdotool windowmap --sync "$window"
xdotool windowfocus --sync "$window" 2>/dev/null || true
wait_for "the window is back" 5

# Focus to another window (a second copy of the game) and back.
awaySeen=$(grep -cF "the window went away" "$work/err")
"$tezmo" --data-dir "$work/other-data" --scene main >/dev/null 2>"$work/other-err" &
other=$!
otherWindow=$(xdotool search --sync --pid "$other" 2>/dev/null | head -1)
[ -n "$otherWindow" ] || fail "no window of the second game"
sleep 1
xdotool windowfocus --sync "$otherWindow"
wait_more "the window went away" "$awaySeen" "losing focus did not hold game time"
backSeen=$(grep -cF "the window is back" "$work/err")
xdotool windowfocus --sync "$window"
wait_more "the window is back" "$backSeen" "focus coming back did not let game time go on"
kill -TERM "$other"
wait "$other" 2>/dev/null
other=""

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

# The window session was recorded, fast swipes, focus changes and all: played back headless it
# ends with the same save and the same report of the run it left.
recorded=$(ls "$work/data/replays/"*.tzreplay 2>/dev/null | head -1)
[ -n "$recorded" ] || fail "the window session left no replay in the data directory"
if ! "$tezmo" --replay "$recorded" --data-dir "$work/replayed" >/dev/null 2>"$work/replay.err"; then
    tail -3 "$work/replay.err"
    fail "the window session's replay did not play to its end"
fi
[ -s "$work/data/runs.jsonl" ] || fail "the window session left no report of the run it left"
for file in prefs.json run.json runs.jsonl; do
    if [ -e "$work/data/$file" ] || [ -e "$work/replayed/$file" ]; then
        cmp -s "$work/data/$file" "$work/replayed/$file" ||
            fail "the replay of the window session ends with another $file"
    fi
done

# frame_match NAME [WxH]: one scripted battle screen, drawn in a window and headless, gives the
# same pixels. With a size, the window opens at its usual size and is resized to it at home
# from outside (the headless run starts at that size), so the frame that followed the window
# is the one compared.
frame_match() {
    local name="$1" size="${2:-}" home_wait=0.5
    [ -n "$size" ] && home_wait=3
    printf '%s\n' 'until view MainUI 10' "wait $home_wait" 'tap MainUI/fight' 'until scene game 10' \
        'until view NewBeeUI 10' 'wait 0.5' 'tap NewBeeUI/panel/close' 'until turn 20' 'wait 1' \
        "screenshot $work/$name-window.png" >"$work/$name-window.script"
    rm -f "$work/err"
    "$tezmo" --script "$work/$name-window.script" --seed 5 --data-dir "$work/$name-window" \
        >/dev/null 2>"$work/err" &
    game=$!
    if [ -n "$size" ]; then
        local frameWindow
        frameWindow=$(xdotool search --sync --pid "$game" 2>/dev/null | head -1)
        [ -n "$frameWindow" ] || fail "no window of the scripted game"
        xdotool windowsize "$frameWindow" "${size%x*}" "${size#*x}"
        wait_for "render: the frame is now ${size%x*} x ${size#*x}" 10
    fi
    wait "$game" || fail "the scripted window session ($name) failed"
    game=""
    sed "s|$name-window.png|$name-headless.png|" "$work/$name-window.script" \
        >"$work/$name-headless.script"
    "$tezmo" --headless --script "$work/$name-headless.script" --seed 5 ${size:+--size "$size"} \
        --data-dir "$work/$name-headless" >/dev/null 2>"$work/$name-headless.err" ||
        fail "the scripted headless session ($name) failed"
    grep -qF "drawn with the offscreen rasterizer" "$work/err" ||
        echo "window_session: the window had a graphics device; its frame is compared all the same"
    cmp -s "$work/$name-window.png" "$work/$name-headless.png" ||
        fail "the window's frame and the headless frame of the same state differ ($name)"
}
frame_match opened
frame_match resized 540x1170
echo "window_session: passed"
