#!/usr/bin/env bash
# The Debian package CPack builds from this build folder: its control fields, a clean lintian
# report, and the game unpacked from it (dpkg -x) running on the packaged data alone.
set -u
tezmo="$1"
build="$(dirname "$tezmo")"
command -v dpkg-deb >/dev/null || { echo "debian_package: not a Debian system"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0
# shellcheck source=lib/installed_game.sh
. "$(dirname "$0")/lib/installed_game.sh"

(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1)
expect_status cpack 0 $? "$work/cpack.log"
deb=$(ls "$work"/package/tezmo_*.deb 2>/dev/null | head -1)
if [ -z "$deb" ]; then
    fail "no .deb written"
    echo "$passes passed, $failures failed"
    exit 1
fi

dpkg-deb -f "$deb" Package Version Section Depends Description >"$work/control"
expect_in package-name "$work/control" "Package: tezmo"
expect_in package-section "$work/control" "Section: games"
# What shlibdeps finds, and what it cannot see: the font and fontconfig are found at run time.
for needed in libsdl2-2.0-0 libsdl2-image libsdl2-ttf libsdl2-mixer fonts-wqy-microhei fontconfig; do
    expect_in "depends-$needed" "$work/control" "$needed"
done
dpkg-deb -c "$deb" >"$work/contents"
for file in ./usr/games/tezmo ./usr/share/tezmo/Scenes/startup.json \
    ./usr/share/applications/org.tezmo.Tezmo.desktop ./usr/share/man/man6/tezmo.6.gz \
    ./usr/share/doc/tezmo/copyright ./usr/share/icons/hicolor/48x48/apps/tezmo.png; do
    expect_in "packaged-$file" "$work/contents" " $file"
done
expect_not_in no-usr-bin "$work/contents" " ./usr/bin/"

if command -v lintian >/dev/null; then
    lintian "$deb" >"$work/lintian" 2>&1
    if grep -q '^E:' "$work/lintian"; then
        fail "lintian reports errors:"
        grep '^E:' "$work/lintian" | sed 's/^/  | /'
    else
        pass
    fi
else
    fail "lintian is not installed (scripts/install-deps installs it)"
fi

dpkg -x "$deb" "$work/root"
check_installed_game unpacked "$work/root/usr/games/tezmo" "$work/root/usr/share/tezmo"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
