#!/usr/bin/env bash
# Usage: bench.sh [benchmark option...]. Runs the benchmarks and prints the ratios that bench/targets.txt lists.
set -euo pipefail
cd "$(dirname "$0")/.."
results=build/release/bench.csv

scripts/build.sh release velmora-bench content
# Interleaved, so that whatever else the machine does weighs on both sides of a ratio. The ratios are taken from the
# file, whose times keep every digit: the table rounds a click of a microsecond or two to 0.001 or 0.002 ms.
build/release/velmora-bench --benchmark_repetitions=7 --benchmark_enable_random_interleaving \
    --benchmark_report_aggregates_only --benchmark_out="$results" --benchmark_out_format=csv "$@"

echo
awk -F, 'BEGIN { unit["ns"] = 1e-6; unit["us"] = 1e-3; unit["ms"] = 1; unit["s"] = 1e3 }
         FNR == NR {
             name = $1
             gsub(/"/, "", name)
             if (sub(/(\/real_time)?_median$/, "", name)) median[name] = $3 * unit[$5]
             next
         }
         split($0, target, " ") == 3 && target[1] in median && target[2] in median {
             ratio = median[target[1]] / median[target[2]]
             printf "%-18s %6.2f x %-18s at most %5.2f  %s\n", target[1], ratio, target[2], target[3],
                    ratio <= target[3] ? "met" : "MISSED"
         }' "$results" bench/targets.txt
