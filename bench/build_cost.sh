#!/usr/bin/env bash
# What a clean build costs: the game alone (`make run`: the tezmo program and what it links) and
# everything (the game, the tests, the tools and the benchmarks), for a baseline commit and for
# the current tree, each built the same way in a fresh folder: configured as the Makefile does
# (RelWithDebInfo) and built with JOBS jobs, ccache off. Prints wall seconds, CPU seconds
# (user + sys of the whole build, configure included), the cores it kept busy (CPU / wall) and
# the current tree's ratios against the baseline. CPU seconds are the figure that holds on a
# busy machine; wall seconds move with what else runs.
#
# After an `all` build of both, the headless autoplay bench of each plays in turn (A B A B ...),
# and the median time-warps and the median of the rounds' ratios are printed: a cheaper build must
# not play slower.
#
# Usage: bench/build_cost.sh [-j JOBS] [-w game|all|both] [-r ROUNDS] [-o baseline|current] BASELINE
#   -j JOBS    parallel jobs (default: nproc)
#   -w WHAT    game, all or both (default both)
#   -r ROUNDS  autoplay bench rounds per build after `all` (default 3; 0 skips it)
#   -o TREE    measure only the baseline or only the current tree (no ratios)
# The current tree is the working tree's files as they stand, tracked and untracked, ignored
# ones left out.
set -euo pipefail
LC_NUMERIC=C

usage() {
    awk '/^# Usage:/ {on = 1} on && !/^#/ {exit} on {sub(/^# ?/, ""); print}' "$0" >&2
    exit 2
}

jobs=$(nproc)
what=both
rounds=3
only=""
while getopts "j:w:r:o:h" opt; do
    case $opt in
        j) jobs=$OPTARG ;;
        w) what=$OPTARG ;;
        r) rounds=$OPTARG ;;
        o) only=$OPTARG ;;
        *) usage ;;
    esac
done
shift $((OPTIND - 1))
[ $# -eq 1 ] || usage
baseline=$1
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "build_cost: -j wants a positive number, not '$jobs'" >&2; exit 2; }
[[ $rounds =~ ^[0-9]+$ ]] || { echo "build_cost: -r wants a number, not '$rounds'" >&2; exit 2; }
case $what in game | all | both) ;; *) echo "build_cost: -w wants game, all or both" >&2; exit 2 ;; esac
case $only in "" | baseline | current) ;; *) echo "build_cost: -o wants baseline or current" >&2; exit 2 ;; esac
[ -x /usr/bin/time ] || { echo "build_cost: /usr/bin/time is missing (Debian package: time)" >&2; exit 2; }

repo=$(git rev-parse --show-toplevel)
base_sha=$(git -C "$repo" rev-parse --verify --quiet "$baseline^{commit}") ||
    { echo "build_cost: '$baseline' is not a commit of this repository" >&2; exit 2; }
head_sha=$(git -C "$repo" rev-parse --short HEAD)
work=$(mktemp -d "${TMPDIR:-/tmp}/tezmo-build-cost.XXXXXX")
trap 'rm -rf "$work"' EXIT
export CCACHE_DISABLE=1

# export_baseline DIR: the baseline commit's files.
export_baseline() {
    mkdir -p "$1"
    git -C "$repo" archive "$base_sha" | tar -x -C "$1"
}

# export_current DIR: the working tree's files, uncommitted changes included.
export_current() {
    mkdir -p "$1"
    (cd "$repo" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
        tar --null -T - -c) | tar -x -C "$1"
}

# measure TREE SOURCE KIND: a clean configure and build of KIND (game or all); prints
# "wall cpu" and leaves the build in SOURCE/build-KIND.
measure() {
    local tree=$1 src=$2 kind=$3 target=() out
    [ "$kind" = game ] && target=(--target tezmo)
    out="$src/build-$kind"
    rm -rf "$out"
    if ! /usr/bin/time -f '%e %U %S' -o "$work/time" bash -c '
            cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$2.log" 2>&1 &&
            cmake --build "$2" -j "$3" "${@:4}" >>"$2.log" 2>&1' _ "$src" "$out" "$jobs" "${target[@]}"; then
        echo "build_cost: the $tree $kind build failed; its last lines:" >&2
        tail -20 "$out.log" >&2
        exit 1
    fi
    awk '{printf "%.1f %.1f\n", $1, $2 + $3}' "$work/time"
}

# autoplay_warp BENCH: the median time_warp of one autoplay bench run.
autoplay_warp() {
    "$1" --benchmark_format=json 2>/dev/null |
        python3 -c 'import json,sys
rows = [b for b in json.load(sys.stdin)["benchmarks"] if b.get("aggregate_name") == "median"]
print(rows[0]["time_warp"] if rows else 0)'
}

median() {
    sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}

report() {
    local line
    line=$(printf '%-8s %-4s jobs %-3s wall %8.1f s  cpu %8.1f s  cores %5.2f' \
        "$1" "$2" "$jobs" "$3" "$4" "$(awk -v c="$4" -v w="$3" 'BEGIN {print (w > 0) ? c / w : 0}')")
    echo "$line"
}

kinds=()
[ "$what" != all ] && kinds+=(game)
[ "$what" != game ] && kinds+=(all)
trees=()
[ "$only" != current ] && trees+=(baseline)
[ "$only" != baseline ] && trees+=(current)

echo "build_cost: baseline ${base_sha:0:7}, current tree at $head_sha, $jobs jobs, ccache off, $(nproc) cores"
declare -A wall cpu
for tree in "${trees[@]}"; do
    "export_$tree" "$work/$tree"
    for kind in "${kinds[@]}"; do
        figures=$(measure "$tree" "$work/$tree" "$kind") || exit 1
        read -r w c <<<"$figures"
        wall[$tree.$kind]=$w
        cpu[$tree.$kind]=$c
        report "$tree" "$kind" "$w" "$c"
        # The game's own folder is only kept for the autoplay bench below.
        [ "$kind" = game ] && rm -rf "$work/$tree/build-game"
    done
done

if [ ${#trees[@]} -eq 2 ]; then
    for kind in "${kinds[@]}"; do
        awk -v k="$kind" -v bw="${wall[baseline.$kind]}" -v bc="${cpu[baseline.$kind]}" \
            -v cw="${wall[current.$kind]}" -v cc="${cpu[current.$kind]}" \
            'BEGIN {printf "ratio    %-4s current/baseline  wall %.3f  cpu %.3f\n", k, cw / bw, cc / bc}'
    done
fi

bench=build-all/bench/bench_battle_autoplay
if [ "$what" != game ] && [ "$rounds" -gt 0 ]; then
    # The two play in turn, so a machine whose speed drifts moves both of a round alike; the
    # median of the rounds' ratios is the figure that holds.
    declare -A warps
    ratios=""
    for _ in $(seq "$rounds"); do
        round=()
        for tree in "${trees[@]}"; do
            round+=("$(autoplay_warp "$work/$tree/$bench")")
            warps[$tree]+="${round[-1]} "
        done
        [ ${#round[@]} -eq 2 ] && ratios+="$(awk -v b="${round[0]}" -v c="${round[1]}" 'BEGIN {print (b > 0) ? c / b : 0}') "
    done
    for tree in "${trees[@]}"; do
        # shellcheck disable=SC2086
        printf 'autoplay %-8s time_warp median %.0f over %s runs (%s)\n' "$tree" \
            "$(printf '%s\n' ${warps[$tree]} | median)" "$rounds" "${warps[$tree]% }"
    done
    if [ -n "$ratios" ]; then
        # shellcheck disable=SC2086
        printf 'ratio    autoplay time_warp current/baseline, median of the rounds %.3f (%s)\n' \
            "$(printf '%s\n' $ratios | median)" "${ratios% }"
    fi
fi
