#!/usr/bin/env bash
# Runs every test binary of a built preset as one process, shuffled and repeated, the binaries side
# by side: a test that passes only in a fresh process hides shared state. The tests that start the
# game binary (screenshots) or kill it (save crashes) share nothing in-process and run once, in ctest.
#   tools/one-process.sh PRESET [REPEATS (default 3)]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
repeats=${2:-3}
build="build/$preset"
logs="$build/one-process"
mkdir -p "$logs"
export DICEHOP_EXE="$PWD/$build/app/dicehop"
if [ "$preset" = asan ]; then
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fi

pids=()
names=()
for binary in "$build"/tests/*_tests; do
  name=$(basename "$binary")
  # As in ctest: the software renderer's compiler, loaded with GL, frees with free() what new gave.
  asan_options=${ASAN_OPTIONS:-}
  [ "$preset" != asan ] || [ "$name" != frontend_tests ] || asan_options="$asan_options:alloc_dealloc_mismatch=0"
  ASAN_OPTIONS=$asan_options "$binary" --gtest_shuffle --gtest_repeat="$repeats" --gtest_brief=1 \
    --gtest_filter='-*Gallery*:*Screenshot*:*DeepField*:SaveCrash*' >"$logs/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${names[$i]}: passed as one process, shuffled, $repeats times"
  else
    failed=1
    grep -E "^\[  FAILED  \]|random seed" "$logs/${names[$i]}.log" | head -20
    echo "${names[$i]}: failed as one process (log: $logs/${names[$i]}.log)" >&2
  fi
done
exit $failed
