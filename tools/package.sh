#!/usr/bin/env bash
# Builds the Debian package from a preset's build tree (default: release, as the tests left it),
# installs it into a scratch root, starts the installed game headless and in the offscreen window,
# and validates its menu entry and its software centre description.
#   tools/package.sh [PRESET]
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

preset=${1:-release}
build="build/$preset"
[ -f "$build/CMakeCache.txt" ] || cmake --preset "$preset"
cmake --build --preset "$preset" -j"$(nproc)" --target dicehop dicehop_man_page dicehop_icons
rm -f "$build"/dicehop_*.deb
(cd "$build" && cpack -G DEB >cpack.log) || { cat "$build/cpack.log" >&2; exit 1; }
package=$(ls "$build"/dicehop_*.deb)
echo "package: $package"
dpkg-deb --field "$package" Package Version Depends Recommends

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$package" "$root"
app_id=org.dicehop.Dicehop
for file in usr/bin/dicehop usr/share/man/man6/dicehop.6 usr/share/applications/$app_id.desktop \
            usr/share/metainfo/$app_id.metainfo.xml usr/share/icons/hicolor/{48x48,64x64,128x128,256x256,512x512}/apps/dicehop.png; do
  [ -s "$root/$file" ] || { echo "the package lacks /$file" >&2; exit 1; }
done

game="$root/usr/bin/dicehop"
"$game" --version
state=$(printf 'frames 30\nstate\nquit\n' | "$game" headless --script - --state - --data-dir "$root/data")
grep -q '"frame":30' <<<"$state" || { echo "the installed game did not run headless: $state" >&2; exit 1; }
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" play --size 270x480 --frames 5 --seed 1 \
  --screenshot "$root/shot.png" --data-dir "$root/window-data" --log-level none
[ -s "$root/shot.png" ] || { echo "the installed game drew no picture" >&2; exit 1; }
man -l "$root/usr/share/man/man6/dicehop.6" >/dev/null 2>&1 || [ $? -eq 127 ] || { echo "the man page does not format" >&2; exit 1; }

appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
echo "package checked: installs, runs headless and in a window, menu entry and description valid"
