#!/usr/bin/env bash
# A newcomer's first `make run`: clones this repository into a temporary folder, runs
# `make run JOBS=N` there under Xvfb and prints the seconds from the command to the game's first
# window. ccache is off, so nothing is served from an earlier build; the game keeps its save and
# caches in the temporary folder.
# Usage: bench/first_window.sh [JOBS] [screenshot.png]   (JOBS defaults to 2)
set -euo pipefail
LC_NUMERIC=C
jobs="${1:-2}"
shot="${2:-}"
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "first_window: JOBS wants a positive number, not '$jobs'" >&2; exit 2; }
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "first_window: $tool is not installed" >&2; exit 77; }
done
[ -z "$shot" ] || command -v import >/dev/null || { echo "first_window: a screenshot needs ImageMagick's import" >&2; exit 2; }

repo=$(git rev-parse --show-toplevel)
work=$(mktemp -d "${TMPDIR:-/tmp}/tezmo-first-window.XXXXXX")
make_pid=""
source "$repo/tests/e2e/lib/xvfb.sh"
cleanup() {
    # The game runs below make; ending the whole group ends both.
    if [ -n "$make_pid" ]; then kill -- "-$make_pid" 2>/dev/null || true; fi
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

git clone --quiet "$repo" "$work/clone"
start_xvfb 1080x1920 || { echo "first_window: Xvfb did not start" >&2; exit 1; }

start=$EPOCHREALTIME
set -m
(cd "$work/clone" && exec env CCACHE_DISABLE=1 XDG_DATA_HOME="$work/data" \
    XDG_CACHE_HOME="$work/cache" make run JOBS="$jobs" >"$work/make.log" 2>&1) &
make_pid=$!
set +m

# The build is done once the program runs; the window is its first frame's.
until xdotool search --name '^Tezmo$' >/dev/null 2>&1; do
    if ! kill -0 "$make_pid" 2>/dev/null; then
        echo "first_window: make run ended before a window opened; its last lines:" >&2
        tail -20 "$work/make.log" >&2
        exit 1
    fi
    sleep 0.2
done
opened=$EPOCHREALTIME
sleep 2
[ -z "$shot" ] || import -window root "$shot"
game=$(pgrep -n -f "^./build/tezmo" -g "$make_pid" || true)
if [ -n "$game" ]; then kill "$game"; fi
wait "$make_pid" || true
awk -v s="$start" -v e="$opened" -v j="$jobs" \
    'BEGIN {printf "first_window: make run JOBS=%s on a fresh clone: window after %.1f s\n", j, e - s}'
