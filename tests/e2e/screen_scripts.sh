#!/usr/bin/env bash
# The screens' edge cases as scripted sessions: every tests/e2e/scripts/NAME.script runs alone
# in a fresh save; NAME.1.script, NAME.2.script ... run one after the other against the same
# save, each a new start of the game (what has to survive a restart). A line "#@ OPTIONS" in a
# script gives the host more options for it (a screen size: "#@ --size 1080x2340").
set -u
source "$(dirname "$0")/lib/report.sh"
tezmo="$1"
source_dir="$2"
scripts="$source_dir/tests/e2e/scripts"
[ -x "$tezmo" ] || { echo "skip: no game at $tezmo"; exit 77; }
[ -d "$scripts" ] || { echo "skip: no scripts in $scripts"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0

# run_part GROUP FILE DATA_DIR: one start of the game; false when the script failed.
run_part() {
    local group="$1" file="$2" data="$3"
    local name
    name=$(basename "$file" .script)
    local -a extra
    read -r -a extra <<<"$(sed -n 's/^#@ //p' "$file" | tr '\n' ' ')"
    # Advertisements that load at once, so a reward never waits on the clock of the machine.
    "$tezmo" --headless --seed 1 --data-dir "$data" --ads-config "$scripts/ads.json" \
        "${extra[@]}" --script "$file" >"$work/out" 2>"$work/err"
    local status=$?
    if [ "$status" -eq 0 ]; then
        return 0
    fi
    report_failure "$name" "$status" "$work/err"
    return 1
}

# The groups, in name order: NAME for NAME.script and NAME.N.script alike.
groups=$(for f in "$scripts"/*.script; do basename "$f" .script | sed 's/\.[0-9]*$//'; done |
    sort -u)
for group in $groups; do
    data="$work/data-$group"
    mkdir -p "$data"
    parts=$(ls "$scripts/$group".script "$scripts/$group".[0-9]*.script 2>/dev/null | sort -V)
    ok=1
    for file in $parts; do
        if ! run_part "$group" "$file" "$data"; then
            ok=0
            break
        fi
    done
    if [ "$ok" -eq 1 ]; then
        passes=$((passes + 1))
        echo "ok   $group"
    else
        failures=$((failures + 1))
    fi
done

echo "screen scripts: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
