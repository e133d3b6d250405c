#!/usr/bin/env bash
# Times the game's start beside a bare SDL + GL program, run for run, and prints the medians:
#   - bare: the whole run of build/PRESET/tools/first-frame/bare_frame (open a window as the game
#     does, clear, present one frame, exit);
#   - first frame: from exec of `dicehop play` to its first presented frame;
#   - headless: from exec of `dicehop headless` to its first state line.
# Offscreen video and dummy audio unless SDL_VIDEODRIVER / SDL_AUDIODRIVER say otherwise; each run
# starts on an empty data folder of its own (a first launch).
#   tools/first-frame.sh [RUNS (default 9)] [PRESET (default release)]
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-9}
preset=${2:-release}
dicehop="build/$preset/app/dicehop"
bare="build/$preset/tools/first-frame/bare_frame"
for binary in "$dicehop" "$bare"; do
  [ -x "$binary" ] || { echo "first-frame: $binary is missing; build the $preset preset (with SDL2)" >&2; exit 1; }
done
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
load=$(cut -d' ' -f1 /proc/loadavg 2>/dev/null || echo "?")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

now() { date +%s%N; }
milliseconds() { awk -v ns="$1" 'BEGIN { printf "%.1f", ns / 1e6 }'; }
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

bare_runs=()
first_frames=()
headless_runs=()
for ((i = 1; i <= runs; i++)); do
  start=$(now)
  "$bare"
  bare_runs+=($(($(now) - start)))

  data="$scratch/play$i"
  start=$(now)
  stamp=$(DICEHOP_STAMP_FIRST_FRAME=1 "$dicehop" play --frames 1 --data-dir "$data" 2>&1 |
    sed -n 's/^dicehop: first frame presented at \([0-9]*\) ns$/\1/p')
  [ -n "$stamp" ] || { echo "first-frame: dicehop play presented no frame" >&2; exit 1; }
  first_frames+=($((stamp - start)))

  data="$scratch/headless$i"
  start=$(now)
  {
    read -r _ || { echo "first-frame: dicehop headless wrote no state" >&2; exit 1; }
    headless_runs+=($(($(now) - start)))
    cat >/dev/null
  } < <(echo state | "$dicehop" headless --script - --state - --data-dir "$data" 2>/dev/null)
done

bare_ms=$(milliseconds "$(median "${bare_runs[@]}")")
first_ms=$(milliseconds "$(median "${first_frames[@]}")")
headless_ms=$(milliseconds "$(median "${headless_runs[@]}")")
echo "medians of $runs runs ($SDL_VIDEODRIVER video, $SDL_AUDIODRIVER audio; load average $load at the start):"
echo "  bare SDL + GL one-frame run   $bare_ms ms"
echo "  dicehop play, first frame     $first_ms ms ($(awk -v a="$first_ms" -v b="$bare_ms" 'BEGIN { printf "%.2f", a / b }')x the bare run)"
echo "  dicehop headless, first state $headless_ms ms"
