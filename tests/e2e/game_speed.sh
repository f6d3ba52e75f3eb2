#!/usr/bin/env bash
# The game speed as frames: the walks of tests/e2e/speed/walks.script played at 1× and at 2×
# (the same seed, so the same chains), and the 2× walks must take about half the frames.
# A session plays at 1× even when the player chose 2× in the settings, unless it sets a speed.
set -u
source "$(dirname "$0")/lib/report.sh"
tezmo="$1"
source_dir="$2"
scripts="$source_dir/tests/e2e/speed"
[ -x "$tezmo" ] || { echo "skip: no game at $tezmo"; exit 77; }
[ -d "$scripts" ] || { echo "skip: no scripts in $scripts"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# walk_frames NAME DATA_DIR SCRIPT: the frames of every wait for the player's turn after a
# drag, summed; nothing (and a failure) when the session failed.
walk_frames() {
    local name="$1" data="$2" script="$3"
    "$tezmo" --headless --seed 5 --data-dir "$data" --script "$script" >"$work/out" \
        2>"$work/$name.err"
    local status=$?
    if [ "$status" -ne 0 ]; then
        report_failure "$name" "$status" "$work/$name.err" >&2
        return 1
    fi
    grep -o 'until turn 60: [0-9]* frames' "$work/$name.err" | awk '{s += $4} END {print s}'
}

# ratio_within NAME FRAMES BASE LOW HIGH: FRAMES / BASE lies in [LOW, HIGH].
ratio_within() {
    if awk -v f="$2" -v b="$3" -v lo="$4" -v hi="$5" \
        'BEGIN {r = f / b; exit !(b > 0 && r >= lo && r <= hi)}'; then
        echo "ok   $1: $2 frames against $3"
    else
        echo "FAIL $1: $2 frames against $3, expected a ratio in [$4, $5]"
        failures=$((failures + 1))
    fi
}

sed 's/^set speed 1$/set speed 2/' "$scripts/walks.script" >"$work/walks_2x.script"
sed '/^set speed 1$/d' "$scripts/walks.script" >"$work/walks_unset.script"

mkdir -p "$work/one" "$work/two" "$work/chosen"
one=$(walk_frames one "$work/one" "$scripts/walks.script") || failures=$((failures + 1))
two=$(walk_frames two "$work/two" "$work/walks_2x.script") || failures=$((failures + 1))
if [ -n "${one:-}" ] && [ -n "${two:-}" ]; then
    ratio_within "walks-at-2x-take-half-the-frames" "$two" "$one" 0.45 0.6
fi

# The player's 2× stays in the settings, but a session plays at 1× unless it says otherwise.
"$tezmo" --headless --seed 5 --data-dir "$work/chosen" --script "$scripts/choose_double.script" \
    >"$work/out" 2>"$work/choose.err"
status=$?
if [ "$status" -eq 0 ]; then
    chosen=$(walk_frames chosen "$work/chosen" "$work/walks_unset.script") ||
        failures=$((failures + 1))
    if [ -n "${chosen:-}" ] && [ -n "${one:-}" ]; then
        ratio_within "sessions-play-at-1x-whatever-was-chosen" "$chosen" "$one" 0.95 1.05
    fi
else
    report_failure choose_double "$status" "$work/choose.err"
    failures=$((failures + 1))
fi

echo "game speed: $failures failed"
[ "$failures" -eq 0 ]
