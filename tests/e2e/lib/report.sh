# Sourced by the scripted-session tests of tests/e2e.

# report_failure NAME STATUS ERR_FILE: says that session NAME ended with STATUS, with the
# runner's own words when it gave some (the step that failed and what was found instead), else
# the last lines it wrote.
report_failure() {
    echo "FAIL $1 (status $2)"
    if grep -q "^script line [0-9]*: \|^tezmo:" "$3"; then
        grep -A1 "^script line [0-9]*: \|^tezmo:" "$3" | sed 's/^/  | /'
    else
        tail -5 "$3" | sed 's/^/  | /'
    fi
}
