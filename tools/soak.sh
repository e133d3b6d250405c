#!/usr/bin/env bash
# Plays seeded levels with `dicehop simulate --check`, which verifies the game's invariants after
# every frame and the saved files after every game; any violation fails the run. CI runs the short
# soak in the asan build on two cores; the long one is a command of its own:
#   tools/soak.sh PRESET            short: 8 players x 10 levels, 2 workers (well under a minute in asan)
#   tools/soak.sh PRESET long       10,000 levels: 100 players x 100 levels, one worker a core
# The CSV and the summary land in build/PRESET/soak/.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=${1:-asan}
length=${2:-short}
build="build/$preset"
out="$build/soak"
mkdir -p "$out"
if [ "$preset" = asan ]; then
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fi

case "$length" in
  short) args=(--players 8 --levels 10 --workers 2) ;;
  long) args=(--players 100 --levels 100) ;;
  *) echo "soak: expected short or long, got \"$length\"" >&2; exit 2 ;;
esac

"$build/app/dicehop" simulate --check --seed 1 "${args[@]}" --out "$out/$length.csv" \
  | tee "$out/$length-summary.txt"
