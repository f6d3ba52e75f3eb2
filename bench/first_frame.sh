#!/usr/bin/env bash
# Whole-process time from start to the first presented frame in a window:
# `tezmo --frames 1` under Xvfb, measured from outside with /usr/bin/time, median of N runs.
# Usage: bench/first_frame.sh [build/tezmo] [runs]   (target: 150 ms or less)
set -euo pipefail
tezmo="${1:-build/tezmo}"
runs="${2:-11}"
command -v Xvfb >/dev/null || { echo "first_frame: Xvfb is not installed"; exit 77; }
data=$(mktemp -d)
display=:$((RANDOM % 400 + 100))
Xvfb "$display" -screen 0 1080x1920x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$data"' EXIT
sleep 1
times=()
for _ in $(seq "$runs"); do
    /usr/bin/time -f '%e' -o "$data/time" env DISPLAY="$display" "$tezmo" --frames 1 \
        --data-dir "$data" >/dev/null 2>&1
    times+=("$(tail -1 "$data/time")")
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
echo "first_frame: median ${median}s over ${runs} runs (target 0.150s)"
