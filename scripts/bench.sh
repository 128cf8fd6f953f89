#!/usr/bin/env bash
# Usage: bench.sh [benchmark option...]. Runs the benchmarks and prints the ratios that bench/targets.txt lists.
set -euo pipefail
cd "$(dirname "$0")/.."
results=build/release/bench.json

scripts/build.sh release velmora-bench content
# Interleaved, so that whatever else the machine does weighs on both sides of a ratio. The ratios are taken from the
# file, whose times keep every digit: the table rounds a click of a microsecond or two to 0.001 or 0.002 ms.
build/release/velmora-bench --benchmark_repetitions=7 --benchmark_enable_random_interleaving \
    --benchmark_report_aggregates_only --benchmark_out="$results" --benchmark_out_format=json "$@"

echo
awk 'BEGIN { unit["ns"] = 1e-6; unit["us"] = 1e-3; unit["ms"] = 1; unit["s"] = 1e3 }
     FNR == NR {
         if (match($0, /"name": "[^"]*"/)) {
             name = substr($0, RSTART + 9, RLENGTH - 10)
         } else if ($1 == "\"real_time\":") {
             time = $2 + 0
         } else if ($1 == "\"time_unit\":" && sub(/(\/real_time)?_median$/, "", name)) {
             gsub(/[",]/, "", $2)
             median[name] = time * unit[$2]
         }
         next
     }
     NF == 3 && $1 in median && $2 in median {
         ratio = median[$1] / median[$2]
         printf "%-18s %6.2f x %-18s at most %5.2f  %s\n", $1, ratio, $2, $3, ratio <= $3 ? "met" : "MISSED"
     }' "$results" bench/targets.txt
