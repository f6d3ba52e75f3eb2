#!/usr/bin/env bash
# Many whole runs of the bot in one process: every run ends as a run ends ("dead" or
# "turn_limit", never "error"), the process exits cleanly (a sanitizer report would fail it),
# and the scene objects alive at home do not grow from one run to the next.
# TEZMO_SOAK_RUNS sets the number of runs (the sanitizer build asks for 200).
set -u
tezmo="$1"
runs="${TEZMO_SOAK_RUNS:-20}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$tezmo" --headless --autoplay="$runs" --seed 101 >"$work/out" 2>"$work/err"
status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL autoplay_soak: status $status"
    grep -v '"summary"' "$work/out" | grep '"error"' | head -3
    grep -iE "runtime error|AddressSanitizer|LeakSanitizer|\[error\]" "$work/err" | head -10
    exit 1
fi
python3 - "$work/out" "$runs" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{")]
runs = [l for l in lines if "run" in l]
summary = lines[-1]
want = int(sys.argv[2])
problems = []
if len(runs) != want:
    problems.append(f"{len(runs)} run lines, expected {want}")
# A run that could not go on ends as "turn_limit" too, but says so: that is a fault here.
bad = [r for r in runs if r["end"] not in ("dead", "turn_limit") or "stuck" in r]
if bad:
    problems.append(f"{len(bad)} runs ended in an error, the first: {bad[0]}")
live = summary.get("live_objects", [])
# The first run may make what the game keeps for good (cached views, pools of the home
# screen); from the second run on the count at home must not grow.
if len(live) > 2 and max(live[1:]) > live[1]:
    problems.append(f"live scene objects at home grew: {live[1]} -> {max(live[1:])}")
for p in problems:
    print("FAIL autoplay_soak:", p)
if problems:
    sys.exit(1)
print(f"autoplay_soak: {len(runs)} runs, median wave {summary['median_wave']}, "
      f"live objects at home {live[1] if len(live) > 1 else live}, "
      f"time-warp {summary['time_warp']}")
PY
