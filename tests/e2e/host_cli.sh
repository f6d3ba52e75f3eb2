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

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
