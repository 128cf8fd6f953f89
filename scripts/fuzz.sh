#!/usr/bin/env bash
# Usage: fuzz.sh [seconds] [input...]. Fuzzes each input for that long; see docs/robustness.md.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
inputs=("${@:2}")
[ ${#inputs[@]} -gt 0 ] || inputs=(map preset settings subtitles translation reply server request)

cmake --preset fuzz
cmake --build build/fuzz --target fuzz-game fuzz-server fuzz-request
for input in "${inputs[@]}"; do
  program=fuzz-game
  [ "$input" != server ] || program=fuzz-server
  [ "$input" != request ] || program=fuzz-request
  mkdir -p "build/fuzz/corpus/$input"
  "build/fuzz/$program" "build/fuzz/corpus/$input" -max_total_time="$seconds" -timeout=60 -max_len=16384 \
    -close_fd_mask=2 -print_funcs=0 -print_final_stats=1 -artifact_prefix="build/fuzz/$input-"
done
