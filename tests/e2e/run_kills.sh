#!/usr/bin/env bash
# Killing the game (SIGKILL) at random moments of an autoplay session that ends and takes up
# its run every few turns never leaves a broken run.json: it is absent, banked already, or a
# snapshot that the next start offers, and continuing it gives a battle that is exactly that
# snapshot (board, actors, gold, strengths and random source).
set -u
tezmo="$1"
[ -x "$tezmo" ] || { echo "skip: no game at $tezmo"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0
rounds=${TEZMO_KILL_ROUNDS:-10}
RANDOM=${TEZMO_KILL_SEED:-23}

# number_after KEY FILE: the whole number stored under "KEY" in a JSON file, or 0.
number_after() {
    local found
    found=$(sed -n "s/.*\"$1\": *\([0-9][0-9]*\).*/\1/p" "$2" 2>/dev/null | head -1)
    echo "${found:-0}"
}

# check ROUND DATA: a fresh start on the killed session's data directory meets what it left.
check() {
    local round="$1" data="$2" script="$work/check-$1.script"
    echo "until view MainUI 10" >"$script"
    if [ ! -e "$data/run.json" ]; then
        echo "expect node MainUI/abandon hidden" >>"$script"
        echo "none"
    elif [ "$(number_after serial "$data/run.json")" -le "$(number_after last_banked_run "$data/prefs.json")" ]; then
        # Killed between the banking and the removal: the snapshot is spent, not offered.
        echo "expect node MainUI/abandon hidden" >>"$script"
        echo "banked"
    else
        cp "$data/run.json" "$work/kept-$round.json"
        {
            echo "expect node MainUI/abandon shown"
            echo "tap MainUI/fight"
            echo "until scene game 10"
            if [ "$(number_after First "$data/prefs.json")" -eq 0 ]; then
                echo "until view NewBeeUI 10"
                echo "wait 0.5"
                echo "tap NewBeeUI/panel/close"
            fi
            echo "until turn 20"
            echo "expect snapshot $work/kept-$round.json"
        } >>"$script"
        echo "offered"
    fi >"$work/kind"
    "$tezmo" --headless --seed 1 --data-dir "$data" --script "$script" >/dev/null 2>"$work/err"
}

kinds=""
for round in $(seq 1 "$rounds"); do
    data="$work/data-$round"
    mkdir -p "$data"
    seed=$((RANDOM % 50 + 1))
    every=$((RANDOM % 4 + 1))
    # Somewhere in the first two seconds: in a turn, a write, a relaunch or the result.
    delay=$(printf '0.%03d' $((RANDOM % 1000)))
    [ $((RANDOM % 2)) -eq 1 ] && delay="1${delay#0}"
    "$tezmo" --headless --autoplay=1 --seed "$seed" --interrupt-every "$every" \
        --data-dir "$data" >/dev/null 2>&1 &
    pid=$!
    sleep "$delay"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if check "$round" "$data"; then
        passes=$((passes + 1))
        kinds="$kinds $(cat "$work/kind")"
    else
        failures=$((failures + 1))
        echo "FAIL round $round (seed $seed, every $every, killed after ${delay}s, $(cat "$work/kind"))"
        grep -A1 "script line [0-9]*: \|^tezmo:" "$work/err" | cut -c1-300 | sed 's/^/  | /'
    fi
done

echo "run.json after each kill:$kinds"
echo "run_kills: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
