#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when some are missing.
set -euo pipefail

packages=(
  cmake make g++ pkg-config ccache
  libfmt-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
  libssl-dev
  # The asan preset and the fuzzers (clang 14 crashes on some of the game's coroutines), and the
  # symbolizer for their reports.
  clang-16 libclang-rt-16-dev llvm-16
  libstb-dev
  # The window: SDL2 with GL ES 3 through EGL, Mesa's software renderer for machines without a
  # GPU (and the offscreen screenshot test), the interface font.
  libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0 fonts-dejavu-core
)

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
