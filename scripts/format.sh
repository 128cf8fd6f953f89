#!/usr/bin/env bash
# Formats every C++ file, or with --check only reports those that are not formatted.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
git ls-files -z --cached --others --exclude-standard '*.h' '*.cpp' | xargs -0 -n 50 -P "$(nproc)" clang-format-19 "${mode[@]}"
