#!/usr/bin/env bash
# Whole-process time from start to the first presented frame in a window:
# `tezmo --frames 1` under Xvfb, timed from outside by the shell (to the microsecond, where
# /usr/bin/time gives hundredths), median of N runs after one warm-up run that is not counted (it fills the disk cache and the font memo).
# Given a second binary, the two run in turn (A B A B ...) and the median of the pairwise
# ratios A/B is printed too, which holds on a machine whose speed drifts.
# Usage: bench/first_frame.sh [build/tezmo] [runs] [baseline-tezmo]   (target: 150 ms or less)
set -euo pipefail
LC_NUMERIC=C  # the shell's clock reads with a decimal point
tezmo="${1:-build/tezmo}"
runs="${2:-11}"
baseline="${3:-}"
command -v Xvfb >/dev/null || { echo "first_frame: Xvfb is not installed"; exit 77; }
source "$(dirname "$0")/../tests/e2e/lib/xvfb.sh"
data=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$data"' EXIT
start_xvfb 1080x1920 || { echo "first_frame: Xvfb did not start"; exit 77; }

# one_run BINARY: prints the wall seconds of one `--frames 1` run.
one_run() {
    local start=$EPOCHREALTIME status=0
    "$1" --frames 1 --data-dir "$data" >/dev/null 2>"$data/err" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "first_frame: $1 failed with status $status:" >&2
        tail -5 "$data/err" >&2
        exit 1
    fi
    awk -v s="$start" -v e="$EPOCHREALTIME" 'BEGIN {printf "%.4f\n", e - s}'
}

median() {
    sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}

one_run "$tezmo" >/dev/null
[ -n "$baseline" ] && one_run "$baseline" >/dev/null
times=()
base_times=()
ratios=()
for _ in $(seq "$runs"); do
    a=$(one_run "$tezmo")
    times+=("$a")
    [ -z "$baseline" ] && continue
    b=$(one_run "$baseline")
    base_times+=("$b")
    ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN {print (b > 0) ? a / b : 0}')")
done
echo "first_frame: median $(printf '%s\n' "${times[@]}" | median)s over ${runs} runs (target 0.150s)"
[ -z "$baseline" ] && exit 0
echo "first_frame: baseline median $(printf '%s\n' "${base_times[@]}" | median)s," \
    "median ratio $(printf '%s\n' "${ratios[@]}" | median) (below 1: faster than the baseline)"
