#!/usr/bin/env bash
# How fast a replay plays headless against the plain headless run of the same session: a
# scripted battle (chains, a revival advert, the result) is played N times as a script and N
# times as the replay of its recording, in turn; the median of the pairwise ratios
# script seconds / replay seconds is printed with the verdict (target: at least 0.8).
# Usage: bench/replay_speed.sh [build/tezmo] [runs]
set -euo pipefail
LC_NUMERIC=C  # the shell's clock reads with a decimal point
tezmo="${1:-build/tezmo}"
runs="${2:-7}"
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
scripts="$source_dir/tests/e2e/scripts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# timed COMMAND...: prints the wall seconds the command took; stops the bench when it fails.
timed() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null 2>"$work/err" || { echo "replay_speed: $* failed:" >&2; tail -5 "$work/err" >&2; exit 1; }
    awk -v s="$start" -v e="$EPOCHREALTIME" 'BEGIN {printf "%.4f\n", e - s}'
}

play() {  # play DATA_DIR
    rm -rf "$1"
    mkdir -p "$1"
    "$tezmo" --headless --seed 1 --data-dir "$1" --ads-config "$scripts/ads.json" \
        --script "$scripts/one_revival.script" --record "$work/session.tzreplay"
}

play "$work/first" >/dev/null 2>&1
ratios=()
for _ in $(seq "$runs"); do
    plain=$(timed play "$work/plain")
    replay=$(timed "$tezmo" --replay "$work/session.tzreplay" --data-dir "$work/replayed-$RANDOM")
    ratios+=("$(awk -v p="$plain" -v r="$replay" 'BEGIN {printf "%.3f\n", p / r}')")
    echo "script ${plain}s replay ${replay}s"
done
median=$(printf '%s\n' "${ratios[@]}" | sort -g | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}')
verdict=$(awk -v m="$median" 'BEGIN {print (m >= 0.8) ? "met" : "missed"}')
echo "replay_speed: median ratio (script / replay) $median, target at least 0.8: $verdict"
