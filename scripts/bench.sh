#!/usr/bin/env bash
# Usage: bench.sh [benchmark option...]. Runs the benchmarks and prints the ratios that bench/targets.txt lists.
set -euo pipefail
cd "$(dirname "$0")/.."
results=build/release/bench.txt

scripts/build.sh release velmora-bench content
# Interleaved, so that whatever else the machine does weighs on both sides of a ratio.
build/release/velmora-bench --benchmark_repetitions=7 --benchmark_enable_random_interleaving \
    --benchmark_report_aggregates_only "$@" | tee "$results"

echo
awk 'FNR == NR { if (sub(/(\/real_time)?_median$/, "", $1)) median[$1] = $2; next }
     $1 in median && $2 in median {
         ratio = median[$1] / median[$2]
         printf "%-18s %6.2f x %-18s at most %5.2f  %s\n", $1, ratio, $2, $3, ratio <= $3 ? "met" : "MISSED"
     }' "$results" bench/targets.txt
