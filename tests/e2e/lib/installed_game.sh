# Checks shared by the tests that install the game somewhere and play the installed copy.
# The sourcing script sets `work` (a scratch folder) and counts with `passes`/`failures`.

pass() { passes=$((passes + 1)); }
fail() {
    echo "FAIL $1"
    failures=$((failures + 1))
}

expect_status() {  # expect_status NAME EXPECTED ACTUAL [LOG]
    if [ "$3" -eq "$2" ]; then
        pass
    else
        fail "$1: status $3, expected $2"
        [ -n "${4:-}" ] && tail -5 "$4" | sed 's/^/  | /'
    fi
}

expect_in() {  # expect_in NAME FILE TEXT
    if grep -qF -- "$3" "$2" 2>/dev/null; then pass; else fail "$1: '$3' not in $2"; fi
}

expect_not_in() {  # expect_not_in NAME FILE TEXT
    if grep -qF -- "$3" "$2" 2>/dev/null; then fail "$1: '$3' in $2"; else pass; fi
}

expect_png() {  # expect_png NAME FILE WIDTH HEIGHT
    if file "$2" 2>/dev/null | grep -qF "PNG image data, $3 x $4"; then
        pass
    else
        fail "$1: $2 is not a $3 x $4 PNG ($(file -b "$2" 2>&1))"
    fi
}

# check_installed_game NAME PROGRAM DATA_ROOT: runs PROGRAM from a folder that is neither the
# source tree nor the install, and checks from its log that it took its resources from
# DATA_ROOT, drew the first screen and accepts its own tables.
check_installed_game() {
    local name="$1" program="$2" data_root="$3"
    local run="$work/$name-run"
    mkdir -p "$run/elsewhere"
    (cd "$run/elsewhere" && env -u TEZMO_RESOURCES "$program" --headless --frames 120 \
        --screenshot "$run/home.png" --data-dir "$run/data" >"$run/out" 2>"$run/err")
    expect_status "$name-plays" 0 $? "$run/err"
    expect_in "$name-log-names-root" "$run/data/tezmo.log" \
        "resources: $data_root (beside the program)"
    expect_not_in "$name-nothing-missing" "$run/data/tezmo.log" "not found"
    expect_png "$name-screenshot" "$run/home.png" 540 960

    (cd "$run/elsewhere" && env -u TEZMO_RESOURCES "$program" --check-tables \
        "$data_root/Tables" >"$run/tables.out" 2>&1)
    expect_status "$name-check-tables" 0 $? "$run/tables.out"
    expect_in "$name-tables-read" "$run/tables.out" "HeroSkillData: 19 records"
}
