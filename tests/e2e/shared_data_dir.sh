#!/usr/bin/env bash
# Two games on one data folder would each write their own store over the other's: while one
# plays, a second start there is turned away with a message and status 1, without writing into
# the first one's log; once the first has ended (even killed) the folder can be played in again.
set -u
tezmo="$1"
work=$(mktemp -d)
game=""
cleanup() {
    [ -n "$game" ] && kill -9 "$game" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAIL shared_data_dir: $*"
    failures=$((failures + 1))
}
data="$work/data"
# A session that plays on far longer than this check lasts.
printf 'wait 80000\n' >"$work/long.script"

# start_first: a game in the background on $data, once it has begun its recording.
start_first() {
    rm -rf "$data/replays"
    "$tezmo" --headless --script "$work/long.script" --data-dir "$data" >"$work/first.out" \
        2>"$work/first.err" &
    game=$!
    for _ in $(seq 200); do
        ls "$data"/replays/*.tzreplay >/dev/null 2>&1 && return
        sleep 0.05
    done
    fail "the first game did not start: $(cat "$work/first.err")"
}

start_first
timeout 60 "$tezmo" --headless --frames 30 --data-dir "$data" >"$work/second.out" 2>"$work/second.err"
status=$?
[ "$status" = 1 ] || fail "a second game on the same folder ended with status $status, not 1"
grep -q "another Tezmo is already running with the data directory $data" "$work/second.err" ||
    fail "the second game did not say why: $(cat "$work/second.err")"
timeout 60 "$tezmo" --headless --frames 30 --data-dir "$work/other" >/dev/null 2>&1 ||
    fail "a game on another folder could not start beside the first"

kill -TERM "$game"
wait "$game" 2>/dev/null
game=""
[ "$(grep -c "resources:" "$data/tezmo.log")" = 1 ] || fail "the second game wrote into the log"
grep -q "another Tezmo" "$data/tezmo.log" && fail "the second game wrote into the first one's log"

start_first
kill -9 "$game"
wait "$game" 2>/dev/null
game=""
timeout 60 "$tezmo" --headless --frames 30 --data-dir "$data" >"$work/third.out" 2>"$work/third.err" ||
    fail "after the first game was killed the folder stayed locked: $(cat "$work/third.err")"

[ "$failures" = 0 ] || exit 1
echo "shared_data_dir: a data folder is played in by one game at a time"
