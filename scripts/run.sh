#!/usr/bin/env bash
# Usage: run.sh [game option...]. Installs what is missing, builds, bakes and starts the game.
# Unless VELMORA_BACKEND_URL names a backend, a local one runs for as long as the game does.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
programs=$root/build/release
source "$root/scripts/backend.sh"
game=

stop_children() {
    local child
    for child in $game $server; do
        kill "$child" 2>/dev/null || continue
        wait "$child" || true
    done
}

"$root/scripts/build.sh" release velmora content velmora-server
[[ -z ${VELMORA_BACKEND_URL:-} ]] || exec "$programs/velmora" "$@"

trap stop_children EXIT
start_server
# In the background, so that a signal to this script is acted on at once and reaches the game.
"$programs/velmora" "$@" &
game=$!
wait "$game"
