#!/usr/bin/env bash
# Builds the fuzzers in the asan preset (clang; they link the sanitized libraries the tests there
# use), replays the seed corpus and every crash reproducer, then fuzzes each target for a while.
# New inputs go to build/fuzz/corpus/, so the checked-in seeds stay small; a crash fails the script
# and leaves its input in build/fuzz/ (add it to fuzz/crashes/<target>/ once fixed, where the unit
# tests replay it too).
#   fuzz/run.sh [SECONDS_PER_TARGET (default 30)] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(base64_cipher player_prefs game_settings analytics_data config script_line)
build=build/fuzz

bash tools/install-deps.sh
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
mkdir -p "$build"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-/usr/lib/llvm-16/bin/llvm-symbolizer}
# Runs one fuzzer command with its output kept in a log; shows the log's end when it fails.
run() {
  local log=$1
  shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz/run.sh: failed: $*" >&2
    exit 1
  fi
}

# One target: its corpus and reproducers replayed, then fuzzed.
fuzz_target() {
  local target=$1
  local fuzzer="build/asan/fuzz/fuzz_$target"
  local inputs=()
  while IFS= read -r -d '' file; do inputs+=("$file"); done < <(find "fuzz/corpus/$target" "fuzz/crashes/$target" -type f ! -name '.*' -print0)
  echo "== $target: replaying ${#inputs[@]} inputs"
  run "$build/$target-replay.log" "$fuzzer" "${inputs[@]}"
  local dict
  case $target in
    base64_cipher) dict=() ;;
    script_line) dict=(-dict=fuzz/script.dict) ;;
    *) dict=(-dict=fuzz/json.dict) ;;
  esac
  local work="$build/corpus/$target"
  mkdir -p "$work"
  echo "== $target: fuzzing for ${seconds} s"
  run "$build/$target.log" "$fuzzer" "${dict[@]}" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/$target-" "$work" "fuzz/corpus/$target"
  grep -E "^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)|^Done|(INITED|DONE) +cov: " "$build/$target.log" || true
}

# The targets run side by side, one a core; each one's lines come out together when it ends.
pids=()
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do wait -n || true; done
  fuzz_target "$target" >"$build/$target-run.txt" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || status=1
  cat "$build/${targets[$i]}-run.txt"
done
exit $status
