#!/usr/bin/env bash
# The bot plays 30 runs with its data folder on a disk of 256 KiB (a tmpfs, where this
# machine lets the test mount one): the log must never take the room the save needs, so the
# coins on the disk at the end are all the gold the runs earned, and the process exits 0.
set -u
tezmo="$1"
work=$(mktemp -d)
disk="$work/disk"
mkdir -p "$disk"
cleanup() {
    umount "$disk" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
if ! mount -t tmpfs -o size=256k tezmo-test "$disk" 2>/dev/null; then
    echo "skip: tiny_disk: cannot mount a tmpfs here"
    exit 77
fi

"$tezmo" --headless --autoplay=30 --seed 7 --data-dir "$disk" >"$work/out" 2>"$work/err"
status=$?
if [ "$status" -ne 0 ]; then
    echo "FAIL tiny_disk: status $status"
    tail -5 "$work/err"
    exit 1
fi
python3 - "$work/out" "$disk/prefs.json" "$work/err" <<'PY'
import json, sys
runs = [json.loads(l) for l in open(sys.argv[1]) if l.startswith('{"run"')]
earned = sum(r["gold"] for r in runs)
save = json.loads(json.load(open(sys.argv[2]))["save"])
errors = [l for l in open(sys.argv[3]) if "cannot save" in l]
problems = []
if len(runs) != 30:
    problems.append(f"{len(runs)} runs played, expected 30")
if save["Coin"] != earned:
    problems.append(f"{earned} coins earned, {save['Coin']} on the disk")
if errors:
    problems.append(f"{len(errors)} saves failed, the first: {errors[0].strip()}")
for p in problems:
    print("FAIL tiny_disk:", p)
if problems:
    sys.exit(1)
print(f"tiny_disk: 30 runs, {earned} coins earned and on the disk")
PY
