#!/usr/bin/env bash
# Recorded sessions play back to the same end: scripted sessions with a revival advert, a
# purchase paid by an advert, a level-up choice, and all three in one session are recorded,
# replayed headless and in a window under Xvfb, and each replay ends with the same save and
# run report byte for byte and the same last frame pixel for pixel. Then a foreign file, one
# made with other tables and a cut one are refused as they should be.
set -u
source "$(dirname "$0")/lib/report.sh"
tezmo="$1"
source_dir="$2"
scripts="$source_dir/tests/e2e/scripts"
[ -x "$tezmo" ] || { echo "skip: no game at $tezmo"; exit 77; }
# In a sanitizer build, what libdbus keeps at exit of a window session is not a leak of ours.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lib/window.lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
source "$(dirname "$0")/lib/xvfb.sh"
work=$(mktemp -d)
cleanup() {
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
passes=0

fail() {
    echo "FAIL $1"
    failures=$((failures + 1))
}

# Without an X server the window replays are left out; the headless ones still count.
start_xvfb 1080x1920 "${TEZMO_TEST_DISPLAY:-}" || echo "replay_sessions: no Xvfb, no window replays"

# same_save NAME DIR_A DIR_B: the same prefs.json, run.json and run reports (or none of each).
same_save() {
    local file
    for file in prefs.json run.json runs.jsonl; do
        if [ -e "$2/$file" ] || [ -e "$3/$file" ]; then
            cmp -s "$2/$file" "$3/$file" || { fail "$1: $file differs after the replay"; return 1; }
        fi
    done
    return 0
}

# check NAME SCRIPT: records SCRIPT headless, replays it headless and in a window.
check() {
    local name="$1" script="$work/$1.script"
    { cat "$2"; echo "screenshot $work/$name.recorded.png"; } >"$script"
    mkdir -p "$work/$name.rec"
    "$tezmo" --headless --seed 1 --data-dir "$work/$name.rec" --ads-config "$scripts/ads.json" \
        --script "$script" --record "$work/$name.tzreplay" >/dev/null 2>"$work/$name.err" ||
        { report_failure "$name (recording)" $? "$work/$name.err"; failures=$((failures + 1)); return; }
    "$tezmo" --replay "$work/$name.tzreplay" --data-dir "$work/$name.headless" \
        --screenshot "$work/$name.headless.png" >/dev/null 2>"$work/$name.err" || {
        report_failure "$name (headless replay)" 1 "$work/$name.err"; failures=$((failures + 1)); return; }
    same_save "$name headless" "$work/$name.rec" "$work/$name.headless" || return
    cmp -s "$work/$name.recorded.png" "$work/$name.headless.png" ||
        { fail "$name: the headless replay's last frame differs"; return; }
    if [ -n "$XVFB_PID" ]; then
        "$tezmo" --replay "$work/$name.tzreplay" --window --replay-pace 0 \
            --data-dir "$work/$name.window" --screenshot "$work/$name.window.png" \
            >/dev/null 2>"$work/$name.err" || {
            report_failure "$name (window replay)" 1 "$work/$name.err"; failures=$((failures + 1)); return; }
        same_save "$name window" "$work/$name.rec" "$work/$name.window" || return
        cmp -s "$work/$name.recorded.png" "$work/$name.window.png" ||
            { fail "$name: the window replay's last frame differs"; return; }
    fi
    passes=$((passes + 1))
}

check revival "$scripts/one_revival.script"
check purchase "$scripts/upgrade_order.script"
check levelup "$(dirname "$0")/replay/level_up.script"
check whole "$(dirname "$0")/replay/whole_session.script"
# The whole session's run report: the strength taken, the revival and the fall.
report="$work/whole.rec/runs.jsonl"
if [ -s "$report" ] && grep -q '"strengths":\[{"id":[0-9]*,"wave":[0-9]*}' "$report" &&
    grep -q '"revived":true,"end":"dead"' "$report"; then
    passes=$((passes + 1))
else
    fail "the whole session's run report does not hold its level-up, revival and fall"
    cat "$report" 2>/dev/null | cut -c1-300
fi

# A first start follows the desktop's language: replayed on a desktop of another language it
# still shows the recorded one.
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=ja_JP.UTF-8 "$tezmo" --headless --seed 1 \
    --data-dir "$work/locale.rec" --frames 120 --screenshot "$work/locale.recorded.png" \
    --record "$work/locale.tzreplay" >/dev/null 2>&1
if env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 "$tezmo" \
    --replay "$work/locale.tzreplay" --data-dir "$work/locale.replayed" \
    --screenshot "$work/locale.replayed.png" >/dev/null 2>"$work/err" &&
    cmp -s "$work/locale.recorded.png" "$work/locale.replayed.png"; then
    passes=$((passes + 1))
else
    fail "a session on a Japanese desktop does not replay the same on an English one"
    sed 's/^/  | /' "$work/err" | tail -3
fi

# refused WHAT FILE STATUS PATTERN: replaying FILE ends with STATUS and says PATTERN.
refused() {
    "$tezmo" --replay "$2" >/dev/null 2>"$work/err"
    local status=$?
    if [ "$status" -eq "$3" ] && grep -q "$4" "$work/err"; then
        passes=$((passes + 1))
        return
    fi
    fail "$1 did not end with status $3 saying '$4' (status $status)"
    sed 's/^/  | /' "$work/err" | tail -3
}

# No replay of this game at all: refused with status 2 and a reason.
printf 'not a replay at all' >"$work/foreign.tzreplay"
refused "a foreign file" "$work/foreign.tzreplay" 2 "no Tezmo replay"
# Recorded with other tables: refused with status 2, whatever else matches.
cp -r "$source_dir/resources" "$work/resources"
echo >>"$work/resources/Tables/MonsterData.txt"
TEZMO_RESOURCES="$work/resources" "$tezmo" --headless --frames 5 --seed 1 \
    --data-dir "$work/other-tables" --record "$work/other-tables.tzreplay" >/dev/null 2>&1
refused "a replay made with other tables" "$work/other-tables.tzreplay" 2 "other tables"
# Cut in the middle: it plays up to the cut, says where it stopped, and exits 1.
size=$(stat -c %s "$work/revival.tzreplay")
head -c $((size * 2 / 3)) "$work/revival.tzreplay" >"$work/cut.tzreplay"
refused "a cut replay" "$work/cut.tzreplay" 1 "played [0-9]* frames, then stopped"

# Damaged inside its header: whatever the damaged bytes read as, the refusal says the file is
# damaged rather than blaming another version or other tables alone.
"$tezmo" --headless --frames 5 --seed 1 --data-dir "$work/header.rec" \
    --record "$work/header.tzreplay" >/dev/null 2>&1
misread=""
for offset in $(seq 10 40); do
    python3 -c "import sys; b = bytearray(open(sys.argv[1], 'rb').read()); b[int(sys.argv[3])] ^= 0xff; open(sys.argv[2], 'wb').write(b)" \
        "$work/header.tzreplay" "$work/flipped.tzreplay" "$offset"
    "$tezmo" --replay "$work/flipped.tzreplay" >/dev/null 2>"$work/err"
    [ $? -eq 2 ] && ! grep -q "damaged" "$work/err" && misread="$misread $offset"
done
if [ -z "$misread" ]; then
    passes=$((passes + 1))
else
    fail "a replay damaged at byte(s)$misread is refused without saying it is damaged"
    grep "tezmo:" "$work/err" | sed 's/^/  | /'
fi

echo "replay_sessions: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
