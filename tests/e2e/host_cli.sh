#!/usr/bin/env bash
# The desktop host's command line as a person meets it.
set -u
tezmo="$1"
source_dir="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0

check() {  # check NAME EXPECTED_STATUS COMMAND...
    local name="$1" expected="$2"
    shift 2
    "$@" >"$work/out" 2>"$work/err"
    local status=$?
    if [ "$status" -ne "$expected" ]; then
        echo "FAIL $name: status $status, expected $expected"
        sed 's/^/  | /' "$work/err" | tail -5
        failures=$((failures + 1))
    else
        passes=$((passes + 1))
    fi
}

expect_in() {  # expect_in NAME FILE TEXT
    if grep -qF -- "$3" "$2"; then
        passes=$((passes + 1))
    else
        echo "FAIL $1: '$3' not in $(basename "$2")"
        failures=$((failures + 1))
    fi
}

expect_not_in() {  # expect_not_in NAME FILE TEXT
    if grep -qF -- "$3" "$2"; then
        echo "FAIL $1: '$3' in $(basename "$2")"
        failures=$((failures + 1))
    else
        passes=$((passes + 1))
    fi
}

check help 0 "$tezmo" --help
expect_in help-lists-options "$work/out" "--screenshot"
check unknown-option 2 "$tezmo" --no-such-option
expect_in unknown-option-message "$work/err" "unknown option '--no-such-option'"
check bad-frames 2 "$tezmo" --headless --frames zero
expect_in bad-frames-message "$work/err" "--frames needs a whole number"
check missing-value 2 "$tezmo" --seed
check autoplay-count-apart 2 "$tezmo" --headless --autoplay 3
expect_in autoplay-count-apart-message "$work/err" "--autoplay takes its value joined to it, as --autoplay=3"
for fps in 0 241 -5 sixty 1.5; do
    check "bad-fps-$fps" 2 "$tezmo" --headless --frames 1 --fps "$fps"
    expect_in "bad-fps-$fps-message" "$work/err" "--fps needs a whole number from 1 to 240"
done
check fps-in-range 0 "$tezmo" --headless --frames 1 --fps 240 --data-dir "$work/data"
for size in 100x100 540x5000 9000x9000 540 x960 540x 540xabc -540x960 540x960x3; do
    check "bad-size-$size" 2 "$tezmo" --headless --frames 1 --size "$size"
    expect_in "bad-size-$size-message" "$work/err" "--size needs WIDTHxHEIGHT in pixels"
done
for size in 1080x2340 1536x2048 1600x900; do
    check "size-$size" 0 "$tezmo" --headless --frames 2 --size "$size" --data-dir "$work/data" \
        --screenshot "$work/size.png"
    if [ "$(head -c 24 "$work/size.png" | tail -c 8 | od -An -tu1 | tr -s ' ')" = \
        "$(printf '%08x%08x' "${size%x*}" "${size#*x}" | sed 's/../0x& /g' |
            xargs printf ' %d' | tr -s ' ')" ]; then
        passes=$((passes + 1))
    else
        echo "FAIL size-$size: the screenshot is not ${size}"
        failures=$((failures + 1))
    fi
done
check bad-scene 2 "$tezmo" --headless --scene nowhere
check bad-language 2 "$tezmo" --headless --language fr
expect_in bad-language-message "$work/err" "--language is one of zh, en, zh-Hant, ja or 0-3"
check language-out-of-range 2 "$tezmo" --headless --language 4
check language-by-number 0 "$tezmo" --headless --frames 2 --language 3 --data-dir "$work/data"
check language-by-code 0 "$tezmo" --headless --frames 2 --language zh-Hant --data-dir "$work/data"

check headless-five-seconds 0 "$tezmo" --headless --seconds 5 --data-dir "$work/data" \
    --screenshot "$work/shot.png" --seed 7
expect_in scene-flow-logged "$work/err" "scene: loading -> main"
if [ -s "$work/shot.png" ] && head -c 8 "$work/shot.png" | od -An -c | grep -q 'P   N   G'; then
    passes=$((passes + 1))
else
    echo "FAIL screenshot: no PNG written"
    failures=$((failures + 1))
fi
expect_in log-file-in-data-dir "$work/data/tezmo.log" "scene: none -> loading"

# A relative XDG_DATA_HOME is no place for the save: it would move with the current folder.
mkdir -p "$work/home" "$work/elsewhere"
(cd "$work/elsewhere" && HOME="$work/home" XDG_DATA_HOME="relative-data" "$tezmo" --headless \
    --frames 2 >/dev/null 2>&1)
expect_in relative-xdg-ignored "$work/home/.local/share/tezmo/tezmo.log" "scene: none -> loading"
if [ -e "$work/elsewhere/relative-data" ]; then
    echo "FAIL relative-xdg-not-used: the save went to the current folder"
    failures=$((failures + 1))
else
    passes=$((passes + 1))
fi

check frames-limit 0 "$tezmo" --headless --frames 3 --data-dir "$work/data" --clear-save

check tables-shipped 0 "$tezmo" --check-tables "$source_dir/resources/Tables"
expect_in tables-lines "$work/out" "HeroSkillData: 19 records"
mkdir -p "$work/tables"
cp "$source_dir"/resources/Tables/*.txt "$work/tables/"
printf 'Id\tPrefab\nId\tPrefab\nnot-a-number\thero\n' >"$work/tables/HeroData.txt"
check tables-broken 1 "$tezmo" --check-tables "$work/tables"
expect_in tables-broken-names-table "$work/out" "HeroData"

check script-missing 2 "$tezmo" --headless --script "$work/no-such-script"
expect_in script-missing-message "$work/err" "--script: cannot read"
printf 'wait 1\nfly 3,3\n' >"$work/bad.script"
check script-bad-step 2 "$tezmo" --headless --script "$work/bad.script"
expect_in script-bad-step-message "$work/err" "bad.script:2: unknown step: fly"
printf 'until scene game 5\nuntil phase 1 20\nexpect cell 10,3 hero\nexpect wave 2\n' \
    >"$work/battle.script"
check script-failed-expect 1 "$tezmo" --headless --scene game --data-dir "$work/data" \
    --script "$work/battle.script"
expect_in script-failed-expect-step "$work/err" "script line 4: expect wave 2"
expect_in script-failed-expect-actual "$work/err" "found 1"
printf 'until scene game 5\nuntil phase 1 20\nexpect wave 1\nexpect hp 100\n' >"$work/ok.script"
check script-and-autoplay 2 "$tezmo" --headless --autoplay=1 --script "$work/ok.script"

check autoplay-two-runs 0 "$tezmo" --headless --autoplay=2 --seed 11
if [ "$(grep -c '"end"' "$work/out")" -eq 2 ] && grep -q '"summary":true' "$work/out"; then
    passes=$((passes + 1))
else
    echo "FAIL autoplay-lines: expected two run lines and a summary"
    sed 's/^/  | /' "$work/out" | head -5
    failures=$((failures + 1))
fi
cp "$work/out" "$work/autoplay.first"
check autoplay-same-seed 0 "$tezmo" --headless --autoplay=2 --seed 11
if diff <(grep '"run"' "$work/autoplay.first") <(grep '"run"' "$work/out") >/dev/null; then
    passes=$((passes + 1))
else
    echo "FAIL autoplay-same-seed: the same seed played different runs"
    failures=$((failures + 1))
fi

# Numbers out of their stated range are refused, never wrapped or truncated.
for bad in "--autoplay=2147483648" "--autoplay=4294967297" "--autoplay=0" "--frames 5184001" \
    "--seconds 1e300" "--seconds 86401" "--seed -1"; do
    # shellcheck disable=SC2086
    check "range $bad" 2 "$tezmo" --headless $bad
done
expect_in range-message "$work/err" "--seed needs a whole number from 0 to"
check screenshot-without-length 2 timeout 60 "$tezmo" --headless --data-dir "$work/data" \
    --screenshot "$work/never.png"
expect_in screenshot-without-length-message "$work/err" "--screenshot needs --frames or --seconds"
check autoplay-screenshot 2 "$tezmo" --headless --autoplay=1 --screenshot "$work/bot.png"
expect_in autoplay-screenshot-message "$work/err" "--screenshot cannot be used with --autoplay"
check script-frames 2 "$tezmo" --headless --script "$work/ok.script" --frames 10
check script-folder 2 "$tezmo" --headless --script "$work"
expect_in script-folder-message "$work/err" "is not a file"
printf 'wait 1\n' >"$work/unreadable.script"
chmod 000 "$work/unreadable.script"
if [ -r "$work/unreadable.script" ]; then
    passes=$((passes + 1))  # root reads every file: nothing to refuse
else
    check script-unreadable 2 "$tezmo" --headless --script "$work/unreadable.script"
fi
for step in "wait 100000000" "until scene game 40000000" "wait frames 99999999" "drag 11,3" \
    "until gold -1 3" "set hp -1"; do
    printf 'wait 0.1\n%s\n' "$step" >"$work/range.script"
    check "script range '$step'" 2 "$tezmo" --headless --script "$work/range.script"
    expect_in "script range line '$step'" "$work/err" "range.script:2: "
done

# Every white-space byte is white space: these lines are blank, and words split on them.
printf 'wait 0.1\n\v\n\f\n  \r\r\n\t\v \nwait\v0.1\f\r\n' >"$work/spaces.script"
check script-white-space 0 "$tezmo" --headless --data-dir "$work/data" --script "$work/spaces.script"

# A fault-injection file that cannot be used as written refuses the start: a session meant to
# meet those faults must not quietly play without them.
printf '{"taptap": {"rewardVideo": {"noFill": true}' >"$work/ads-truncated.json"
printf '{"taptap": {"rewardVideo": {"noFill": "yes", "loadError": 1}}}' >"$work/ads-wrong.json"
check ads-truncated 2 "$tezmo" --headless --frames 2 --data-dir "$work/data" \
    --ads-config "$work/ads-truncated.json"
expect_in ads-truncated-message "$work/err" "--ads-config: $work/ads-truncated.json: not valid JSON"
check ads-wrong-members 2 "$tezmo" --headless --frames 2 --data-dir "$work/data" \
    --ads-config "$work/ads-wrong.json"
expect_in ads-wrong-first "$work/err" "taptap.rewardVideo.noFill must be true or false"
expect_in ads-wrong-second "$work/err" "taptap.rewardVideo.loadError must be true or false"
check ads-folder 2 "$tezmo" --headless --frames 2 --data-dir "$work/data" --ads-config "$work"
expect_in ads-folder-message "$work/err" "--ads-config: $work is not a file"
check ads-missing 2 "$tezmo" --headless --frames 2 --data-dir "$work/data" \
    --ads-config "$work/no-such.json"
expect_in ads-missing-message "$work/err" "--ads-config: no such file $work/no-such.json"
check ads-good 0 "$tezmo" --headless --frames 2 --data-dir "$work/data" \
    --ads-config "$source_dir/tests/e2e/scripts/ads.json"

check tables-no-folder 2 "$tezmo" --check-tables "$work/no-such-tables"
expect_in tables-no-folder-message "$work/err" "--check-tables: no such folder $work/no-such-tables"
check tables-file 2 "$tezmo" --check-tables "$work/ads-wrong.json"
expect_in tables-file-message "$work/err" "--check-tables: $work/ads-wrong.json is not a folder"

# The checker fails on broken tables with a line naming table, row and column.
cp "$source_dir"/resources/Tables/*.txt "$work/tables/"
head -c 4096 /dev/urandom >"$work/tables/HeroData.txt"
check tables-random-bytes 1 "$tezmo" --check-tables "$work/tables"
expect_in tables-random-bytes-line "$work/out" "HeroData: row 2, column Id: the key column is missing"
cp "$source_dir"/resources/Tables/HeroData.txt "$work/tables/"
sed -i '3s/\t15\t/\t2147483647\t/' "$work/tables/MonsterData.txt"
check tables-endless-xp 1 "$tezmo" --check-tables "$work/tables"
expect_in tables-endless-xp-line "$work/out" "MonsterData: row 3, column Xp: 2147483647 is outside"

# SIGINT and SIGTERM stop every mode after the frame in play: 130 and 143.
printf 'wait 80000\n' >"$work/long.script"
stop_with() {  # stop_with NAME SIGNAL EXPECTED_STATUS COMMAND...
    local name="$1" signal="$2" expected="$3"
    shift 3
    "$@" >"$work/out" 2>"$work/err" &
    local pid=$!
    sleep 1
    kill "-$signal" "$pid"
    local waited=0
    while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 100 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "FAIL $name: still running 10 s after SIG$signal"
        kill -KILL "$pid"
        wait "$pid"
        failures=$((failures + 1))
        return
    fi
    wait "$pid"
    local status=$?
    if [ "$status" -eq "$expected" ]; then
        passes=$((passes + 1))
    else
        echo "FAIL $name: status $status after SIG$signal, expected $expected"
        failures=$((failures + 1))
    fi
}
for signal in INT:130 TERM:143; do
    stop_with "autoplay-${signal%:*}" "${signal%:*}" "${signal#*:}" \
        "$tezmo" --headless --autoplay=100000 --data-dir "$work/stop"
    # Idle headless frames are so cheap that an optimised build would play them all before the
    # signal came: drawing every frame keeps these runs going.
    stop_with "script-${signal%:*}" "${signal%:*}" "${signal#*:}" \
        env TEZMO_DRAW_EVERY_FRAME=1 "$tezmo" --headless --data-dir "$work/stop" \
        --script "$work/long.script"
    stop_with "frames-${signal%:*}" "${signal%:*}" "${signal#*:}" \
        env TEZMO_DRAW_EVERY_FRAME=1 "$tezmo" --headless --data-dir "$work/stop" --seconds 86400
done
# A session that goes on in a fresh process every turn: the stop reaches whichever process is
# playing, or starting, and the run in play is reported as stopped.
stop_with autoplay-interrupted-INT INT 130 "$tezmo" --headless --autoplay=100000 \
    --interrupt-every 1 --data-dir "$work/stop-interrupted"
expect_in autoplay-interrupted-stopped "$work/out" '"end":"stopped"'
expect_not_in autoplay-interrupted-no-error "$work/out" '"end":"error"'

# The tutorial and the skip offer open together on a first run with a best wave of 3 or more:
# the bot answers both and plays on.
mkdir -p "$work/both"
printf '{"First":0,"save":"{\\"Coin\\":0,\\"HistoryWave\\":5,\\"UpgradeId\\":0}"}' \
    >"$work/both/prefs.json"
check autoplay-two-dialogs 0 timeout 120 "$tezmo" --headless --autoplay=1 --seed 3 \
    --data-dir "$work/both"
expect_in autoplay-two-dialogs-end "$work/out" '"end":"dead"'

# A recording asked for by name that cannot be made, or loses its tail to a full disk, is no
# success: nothing is played without it, and a session that lost it ends with status 1.
check record-nowhere 2 "$tezmo" --headless --frames 5 --data-dir "$work/record" \
    --record "$work/no-such-folder/session.tzreplay"
expect_in record-nowhere-message "$work/err" "--record: cannot write"
if [ -w /dev/full ]; then
    check record-full-disk 1 "$tezmo" --headless --frames 5 --data-dir "$work/record" \
        --record /dev/full
    expect_in record-full-disk-message "$work/err" "the recording /dev/full is not whole"
fi

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
