#!/usr/bin/env bash
# A run interrupted by ending the process every K turns, and taken up by a fresh process each
# time, plays exactly as the same run in one process: the run lines agree in every field but
# the time taken, and the run reports the game wrote agree byte for byte.
set -u
tezmo="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0

# The run lines without their time measurements, and without the summary's wall clock.
plays() {  # plays OUT ARGS...
    local out="$1"
    shift
    "$tezmo" --headless "$@" 2>/dev/null |
        sed -e 's/"game_seconds":[0-9.e+-]*,//' -e 's/"wall_seconds".*//' >"$out"
}

for case in "3 1" "11 1" "5 4" "21 9"; do
    read -r seed every <<<"$case"
    plays "$work/whole" --autoplay=1 --seed "$seed" --data-dir "$work/whole-$seed-$every"
    plays "$work/parts" --autoplay=1 --seed "$seed" --interrupt-every "$every" \
        --data-dir "$work/parts-$seed-$every"
    if ! grep -q '"end":"dead"' "$work/whole"; then
        echo "FAIL seed $seed: the uninterrupted run did not end in a death"
        failures=$((failures + 1))
    elif ! diff "$work/whole" "$work/parts" >"$work/diff"; then
        echo "FAIL seed $seed every $every: the interrupted run played differently"
        sed 's/^/  | /' "$work/diff" | cut -c1-200 | head -6
        failures=$((failures + 1))
    elif ! grep -q '"report":{' "$work/parts"; then
        echo "FAIL seed $seed every $every: the run line holds no run report"
        failures=$((failures + 1))
    elif ! cmp -s "$work/whole-$seed-$every/runs.jsonl" "$work/parts-$seed-$every/runs.jsonl"; then
        echo "FAIL seed $seed every $every: the interrupted run's report differs in runs.jsonl"
        failures=$((failures + 1))
    elif [ -e "$work/parts-$seed-$every/run.json" ] ||
        [ -e "$work/parts-$seed-$every/autoplay-progress.json" ]; then
        echo "FAIL seed $seed every $every: a finished session left its run behind"
        failures=$((failures + 1))
    else
        passes=$((passes + 1))
    fi
done

# Two runs in one session: the second must not take up the first.
plays "$work/whole" --autoplay=2 --seed 7 --data-dir "$work/two-whole"
plays "$work/parts" --autoplay=2 --seed 7 --interrupt-every 6 --data-dir "$work/two-parts"
if diff "$work/whole" "$work/parts" >/dev/null; then
    passes=$((passes + 1))
else
    echo "FAIL two runs every 6 turns played differently"
    failures=$((failures + 1))
fi

echo "resume_determinism: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
