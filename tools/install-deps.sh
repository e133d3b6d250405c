#!/usr/bin/env bash
# Installs the Debian packages a job needs, only when some are missing:
#   tools/install-deps.sh play   building and running the game
#   tools/install-deps.sh        that, and the tests, benchmarks, sanitizers, fuzzers and packaging
set -euo pipefail

play_packages=(
  cmake make g++ pkg-config ccache
  libfmt-dev nlohmann-json3-dev libssl-dev libstb-dev
  # The window: SDL2 with GL ES 3 through EGL, Mesa's software renderer for machines without a
  # GPU (it also draws the icons at build time), the interface font found through fontconfig.
  libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0 libfontconfig-dev fonts-dejavu-core
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
  # The asan preset and the fuzzers (clang 14 crashes on some of the game's coroutines), and the
  # symbolizer for their reports.
  clang-16 libclang-rt-16-dev llvm-16
  # The Debian package, and the checks of its menu entry and software centre description.
  dpkg-dev appstream desktop-file-utils
)

packages=("${play_packages[@]}")
case "${1:-all}" in
  play) ;;
  all) packages+=("${test_packages[@]}") ;;
  *) echo "usage: tools/install-deps.sh [play]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "missing packages (${missing[*]}) and no root rights to install them" >&2
  exit 1
fi
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
