#!/usr/bin/env bash
# The language a player meets, as scripted sessions started on desktops of several
# languages: the first start follows the system, a choice made in the settings stays.
# Every session runs in a fresh save; NAME.1.script, NAME.2.script ... of tests/e2e/language
# run one after the other against one save, each a new start of the game.
set -u
source "$(dirname "$0")/lib/report.sh"
tezmo="$1"
source_dir="$2"
scripts="$source_dir/tests/e2e/language"
[ -x "$tezmo" ] || { echo "skip: no game at $tezmo"; exit 77; }
[ -d "$scripts" ] || { echo "skip: no scripts in $scripts"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0

# session NAME DATA_DIR SCRIPT ENV... [-- HOST_OPTIONS...]: one start of the game on a desktop
# whose only language settings are ENV; false when the script failed.
session() {
    local name="$1" data="$2" script="$3"
    shift 3
    local vars=() options=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do vars+=("$1"); shift; done
    [ $# -gt 0 ] && shift
    options=("$@")
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "${vars[@]}" \
        "$tezmo" --headless --seed 1 --data-dir "$data" --scene main --script "$script" \
        "${options[@]}" >"$work/out" 2>"$work/err"
    local status=$?
    if [ "$status" -eq 0 ]; then
        return 0
    fi
    report_failure "$name" "$status" "$work/err"
    return 1
}

record() {  # record NAME OK
    if [ "$2" -eq 1 ]; then
        passes=$((passes + 1))
        echo "ok   $1"
    else
        failures=$((failures + 1))
    fi
}

# fight_caption NAME CAPTION ENV... [-- HOST_OPTIONS...]: the home screen's fight button
# reads CAPTION at the first start.
fight_caption() {
    local name="$1" caption="$2"
    shift 2
    local script="$work/$name.script"
    printf 'until view MainUI 10\nwait 0.5\nexpect label MainUI/fight/caption %s\n' \
        "$caption" >"$script"
    mkdir -p "$work/data-$name"
    local ok=1
    session "$name" "$work/data-$name" "$script" "$@" || ok=0
    record "$name" "$ok"
}

fight_caption language-ja "バトル開始" LANGUAGE=ja
fight_caption lang-en-us "Fight" LANG=en_US.UTF-8
fight_caption lang-zh-tw "開始戰鬥" LANG=zh_TW
fight_caption lang-zh-cn "开始战斗" LANG=zh_CN.UTF-8
fight_caption language-list-skips-french "開始戰鬥" LANGUAGE=fr:zh_HK LANG=en_US.UTF-8
fight_caption unknown-language-is-english "Fight" LANG=fr_FR.UTF-8
fight_caption host-language-wins "バトル開始" LANG=en_US.UTF-8 -- --language ja

# The saved sessions: every part on the same Japanese desktop, each a new start.
groups=$(for f in "$scripts"/*.script; do basename "$f" .script | sed 's/\.[0-9]*$//'; done |
    sort -u)
for group in $groups; do
    data="$work/data-$group"
    mkdir -p "$data"
    ok=1
    for file in $(ls "$scripts/$group".script "$scripts/$group".[0-9]*.script 2>/dev/null |
        sort -V); do
        session "$(basename "$file" .script)" "$data" "$file" LANGUAGE=ja || { ok=0; break; }
    done
    record "$group" "$ok"
done

echo "language sessions: $passes passed, $failures failed"
[ "$failures" -eq 0 ]
