#!/usr/bin/env bash
# Builds and runs every test in each preset given (default: release): each case in its own
# process, then each binary as one process, shuffled and repeated.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh

presets=("$@")
[ ${#presets[@]} -eq 0 ] && presets=(release)
jobs=$(nproc)
# ctest starts the tests that took longest last time first, so that a long one does not run alone
# at the end; a fresh clone finds those times where the compiler cache lives.
costs="${XDG_CACHE_HOME:-$HOME/.cache}/dicehop/test-times"
mkdir -p "$costs"
for preset in "${presets[@]}"; do
  echo "== $preset"
  cmake --preset "$preset"
  cmake --build --preset "$preset" -j"$jobs"
  cost_data="build/$preset/Testing/Temporary/CTestCostData.txt"
  mkdir -p "$(dirname "$cost_data")"
  [ -f "$cost_data" ] || [ ! -f "$costs/$preset.txt" ] || cp "$costs/$preset.txt" "$cost_data"
  status=0
  ctest --preset "$preset" -j"$jobs" --timeout 300 || status=$?
  [ ! -f "$cost_data" ] || cp "$cost_data" "$costs/$preset.txt"
  [ $status -eq 0 ] || exit $status
  bash tools/one-process.sh "$preset"
done
