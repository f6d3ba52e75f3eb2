#!/usr/bin/env bash
# The game as the desktop entry starts it (--no-terminal) in a real X session (Xvfb): a start
# that fails shows a message box and waits for the player, and a good start writes its log to
# the data directory only.
set -u
tezmo="$1"
command -v Xvfb >/dev/null || { echo "desktop_launch: Xvfb is not installed"; exit 77; }
command -v xdotool >/dev/null || { echo "desktop_launch: xdotool is not installed"; exit 77; }
command -v xwininfo >/dev/null || { echo "desktop_launch: xwininfo is not installed"; exit 77; }
source "$(dirname "$0")/lib/xvfb.sh"
work=$(mktemp -d)
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
passes=0
# shellcheck source=lib/installed_game.sh
. "$(dirname "$0")/lib/installed_game.sh"

# In a sanitizer build, what libdbus keeps at exit of a window session is not a leak of ours.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lib/window.lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

start_xvfb 1080x1920 || { echo "desktop_launch: Xvfb did not start"; exit 77; }
unset WAYLAND_DISPLAY

# box_window: the id of the message box, once it is on screen.
box_window() {
    xwininfo -root -tree 2>/dev/null | awk '/"Tezmo cannot start"/ { print $1; exit }'
}

# until_exited SECONDS: waits for the game to end; its status is in `status`.
until_exited() {
    local deadline=$((SECONDS + $1))
    while kill -0 "$game" 2>/dev/null; do
        [ $SECONDS -ge $deadline ] && { status=124; return; }
        sleep 0.2
    done
    wait "$game"
    status=$?
    game=""
}

mkdir -p "$work/empty"
TEZMO_RESOURCES="$work/empty" "$tezmo" --no-terminal --data-dir "$work/broken" \
    >"$work/broken.out" 2>"$work/broken.err" &
game=$!
box=""
deadline=$((SECONDS + 20))
while [ -z "$box" ] && [ $SECONDS -lt $deadline ] && kill -0 "$game" 2>/dev/null; do
    sleep 0.2
    box=$(box_window)
done
if [ -n "$box" ]; then pass; else fail "message-box-shown: no box appeared"; fi
sleep 1
if kill -0 "$game" 2>/dev/null; then pass; else fail "message-box-waits: the game ended by itself"; fi
[ -n "$box" ] && xdotool key --window "$box" Return 2>/dev/null
until_exited 10
expect_status message-box-closed-ends-start 1 "$status" "$work/broken/tezmo.log"
expect_in broken-stderr "$work/broken.err" "the game's resources are missing"
expect_in broken-log "$work/broken/tezmo.log" "the game's resources are missing"
expect_in broken-log-box "$work/broken/tezmo.log" "message box: Tezmo cannot start"

# A good start from the menu: a window, the log in the data directory and nothing on stderr.
"$tezmo" --no-terminal --data-dir "$work/good" >"$work/good.out" 2>"$work/good.err" &
game=$!
# The log file is written through at warnings only, so the window tells when the game is up.
deadline=$((SECONDS + 30))
until xwininfo -root -tree 2>/dev/null | grep -qF '"Tezmo"'; do
    [ $SECONDS -ge $deadline ] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.2
done
if xwininfo -root -tree 2>/dev/null | grep -qF '"Tezmo"'; then pass; else fail "good-window-shown"; fi
kill -TERM "$game" 2>/dev/null
until_exited 10
# A stop asked for ends after the frame, with 0 or the usual 128 + SIGTERM; never a crash.
case "$status" in
    0 | 143) pass ;;
    *) fail "good-ends-on-term: status $status" ;;
esac
expect_in good-log-window "$work/good/tezmo.log" "window: 540 x 960"
expect_in good-log-scene "$work/good/tezmo.log" "scene: none -> loading"
expect_not_in good-stderr-quiet "$work/good.err" "[info]"
expect_not_in good-stderr-no-scenes "$work/good.err" "scene:"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
