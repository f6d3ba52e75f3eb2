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

check help 0 "$tezmo" --help
expect_in help-lists-options "$work/out" "--screenshot"
check unknown-option 2 "$tezmo" --no-such-option
expect_in unknown-option-message "$work/err" "unknown option '--no-such-option'"
check bad-frames 2 "$tezmo" --headless --frames zero
expect_in bad-frames-message "$work/err" "--frames needs a whole number"
check missing-value 2 "$tezmo" --seed
for fps in 0 241 -5 sixty 1.5; do
    check "bad-fps-$fps" 2 "$tezmo" --headless --frames 1 --fps "$fps"
    expect_in "bad-fps-$fps-message" "$work/err" "--fps needs a whole number from 1 to 240"
done
check fps-in-range 0 "$tezmo" --headless --frames 1 --fps 240 --data-dir "$work/data"
check bad-scene 2 "$tezmo" --headless --scene nowhere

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

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
