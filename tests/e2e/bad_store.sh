#!/usr/bin/env bash
# Files no start may trip over: whatever lies where the preference store should be, the game
# starts, plays its frames and ends, keeping aside what it could not read and the values it
# could; a data folder where nothing can be saved is reported, not passed over in silence.
set -u
tezmo="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL bad_store: $*"
    failures=$((failures + 1))
}
# Plays a few frames headless with the data folder $1; prints the status.
play() {
    timeout 60 "$tezmo" --headless --frames 60 --data-dir "$1" >"$work/out" 2>"$work/err"
    echo $?
}
save='"save":"{\"languageId\":0,\"Coin\":500,\"HistoryWave\":7,\"UpgradeId\":2}"'

dir="$work/overflow"; mkdir -p "$dir"
printf '{"GetBannerCount":1e999,%s}' "$save" >"$dir/prefs.json"
[ "$(play "$dir")" = 0 ] || fail "a number too large for any type stopped the start"
ls "$dir" | grep -q '^prefs.json.broken-' || fail "the unreadable store was not kept aside"

dir="$work/odd_value"; mkdir -p "$dir"
printf '{"GetBannerCount":1.5,"shock":true,%s}' "$save" >"$dir/prefs.json"
[ "$(play "$dir")" = 0 ] || fail "an odd value stopped the start"
grep -q '\\"Coin\\":500' "$dir/prefs.json" || fail "an odd value under one key lost the save"
ls "$dir" | grep -q '^prefs.json.broken-' || fail "the store with an odd value was not copied aside"

dir="$work/fifo"; mkdir -p "$dir"
mkfifo "$dir/prefs.json"
[ "$(play "$dir")" = 0 ] || fail "a pipe in place of the store stopped or hung the start"

dir="$work/device"; mkdir -p "$dir"
ln -s /dev/zero "$dir/prefs.json"
[ "$(play "$dir")" = 0 ] || fail "a link to a device in place of the store stopped the start"

dir="$work/stale_temporary"; mkdir -p "$dir/prefs.json.tmp/inside"
[ "$(play "$dir")" = 0 ] || fail "a stale temporary folder stopped the start"
[ -f "$dir/prefs.json" ] || fail "a stale temporary folder stopped the saves"

printf 'x' >"$work/plain_file"
status=$(play "$work/plain_file")
[ "$status" = 1 ] || fail "a data folder that is a file ended with status $status, not 1"
grep -q "the save could not be written" "$work/err" || fail "a data folder that is a file was not reported"

[ "$failures" = 0 ] || exit 1
echo "bad_store: every start ended as it should"
