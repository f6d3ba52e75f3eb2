#!/usr/bin/env bash
# The game installed with `cmake --install` into a fresh prefix: the files a desktop expects,
# valid as its tools see them, and a program that runs from anywhere on the installed data
# alone (never the source tree), tells a player why it cannot start, and moves with its prefix.
set -u
tezmo="$1"
source_dir="$2"
build="$(dirname "$tezmo")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0
# shellcheck source=lib/installed_game.sh
. "$(dirname "$0")/lib/installed_game.sh"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1
expect_status install 0 $? "$work/install.log"
share="$prefix/share"
for file in bin/tezmo share/tezmo/Scenes/startup.json share/applications/org.tezmo.Tezmo.desktop \
    share/metainfo/org.tezmo.Tezmo.metainfo.xml share/icons/hicolor/scalable/apps/tezmo.svg \
    share/man/man6/tezmo.6.gz share/doc/tezmo/copyright; do
    if [ -s "$prefix/$file" ]; then pass; else fail "installed-$file: missing"; fi
done
for size in 16 22 24 32 48 64 128 256 512; do
    expect_png "icon-$size" "$share/icons/hicolor/${size}x${size}/apps/tezmo.png" "$size" "$size"
done
if grep -qF -- "$source_dir/resources" "$prefix/bin/tezmo"; then
    fail "no-source-path: the installed program names $source_dir/resources"
else
    pass
fi

desktop-file-validate "$share/applications/org.tezmo.Tezmo.desktop" >"$work/desktop.out" 2>&1
expect_status desktop-entry-valid 0 $? "$work/desktop.out"
expect_in desktop-entry-no-terminal "$share/applications/org.tezmo.Tezmo.desktop" \
    "Exec=tezmo --no-terminal"
appstreamcli validate --no-net "$share/metainfo/org.tezmo.Tezmo.metainfo.xml" >"$work/meta.out" 2>&1
expect_status metainfo-valid 0 $? "$work/meta.out"

# The manual page lists every option --help lists, and man reads it without complaint.
zcat "$share/man/man6/tezmo.6.gz" >"$work/tezmo.6"
"$prefix/bin/tezmo" --help | grep -oE '^  --[a-z-]+' | while read -r option; do
    grep -qF -- "$(echo "$option" | sed 's/-/\\-/g')" "$work/tezmo.6" || echo "$option"
done >"$work/man-missing"
if [ -s "$work/man-missing" ]; then
    fail "man-lists-options: missing $(tr '\n' ' ' <"$work/man-missing")"
else
    pass
fi
if command -v man >/dev/null; then
    MANWIDTH=80 man --warnings -l "$work/tezmo.6" >"$work/man.txt" 2>"$work/man.err"
    if [ -s "$work/man.err" ]; then fail "man-renders: $(head -3 "$work/man.err")"; else pass; fi
    expect_in man-has-options "$work/man.txt" "--screenshot"
fi

check_installed_game installed "$prefix/bin/tezmo" "$share/tezmo"

# Moved as a whole, the prefix still works: the program looks beside itself.
mv "$prefix" "$work/moved"
check_installed_game moved "$work/moved/bin/tezmo" "$work/moved/share/tezmo"
mv "$work/moved" "$prefix"

# TEZMO_RESOURCES overrides, for development.
TEZMO_RESOURCES="$source_dir/resources" "$prefix/bin/tezmo" --headless --frames 2 \
    --data-dir "$work/override" >/dev/null 2>"$work/override.err"
expect_status override-plays 0 $? "$work/override.err"
expect_in override-logged "$work/override/tezmo.log" \
    "resources: $source_dir/resources (TEZMO_RESOURCES)"

# Missing resources: status 1 and the reason, on stderr and in the log.
mkdir -p "$work/empty"
TEZMO_RESOURCES="$work/empty" "$prefix/bin/tezmo" --headless --frames 2 \
    --data-dir "$work/missing" >/dev/null 2>"$work/missing.err"
expect_status missing-resources-status 1 $?
expect_in missing-resources-stderr "$work/missing.err" "the game's resources are missing"
expect_in missing-resources-names-folder "$work/missing.err" "$work/empty has no Scenes/startup.json"
expect_in missing-resources-log "$work/missing/tezmo.log" "the game's resources are missing"

# Started from the menu with no display at all: the reason on stderr and in the log, status 1.
env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/tezmo" --no-terminal --data-dir "$work/nodisplay" \
    >/dev/null 2>"$work/nodisplay.err"
expect_status no-display-status 1 $?
expect_in no-display-stderr "$work/nodisplay.err" "no display to open a window on"
expect_in no-display-log "$work/nodisplay/tezmo.log" "no display to open a window on"
# Nothing but the reason: the log itself stays in the data directory.
expect_not_in no-display-no-log-lines "$work/nodisplay.err" "[info]"

# From the menu the log goes to the data directory only.
"$prefix/bin/tezmo" --no-terminal --headless --frames 30 --data-dir "$work/menu" \
    >/dev/null 2>"$work/menu.err"
expect_status menu-plays 0 $?
if [ -s "$work/menu.err" ]; then fail "menu-stderr-empty: $(head -2 "$work/menu.err")"; else pass; fi
expect_in menu-log-file "$work/menu/tezmo.log" "resources: $share/tezmo (beside the program)"

# `make install PREFIX=...` hands a prefix with spaces to CMake as one path. A stand-in cmake
# notes its arguments, one a line, so nothing is configured, built or installed here.
mkdir -p "$work/fake-bin"
cat >"$work/fake-bin/cmake" <<FAKE
#!/usr/bin/env bash
printf '%s\n' "\$@" >>"$work/cmake-args"
FAKE
chmod +x "$work/fake-bin/cmake"
PATH="$work/fake-bin:$PATH" make -s -o deps -C "$source_dir" install BUILD="$work/make-build" \
    PREFIX="$work/my games" JOBS=1 >"$work/make.out" 2>&1
expect_status make-install-spaced-prefix 0 $? "$work/make.out"
expect_in make-install-prefix-whole "$work/cmake-args" "-DCMAKE_INSTALL_PREFIX=$work/my games"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
