#!/usr/bin/env bash
# Usage: build.sh <preset> [target...]. Installs what is missing, then builds and bakes.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1
shift

scripts/setup.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build "build/$preset" --target "${@:-all}"
