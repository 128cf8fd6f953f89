#!/usr/bin/env bash
# Usage: out-of-sight.sh [seconds]. Starts the game on a display of its own under Xvfb and, once its main menu is ready,
# prints the processor time that it takes over that many seconds shown, hidden as a window manager hides a minimised
# window, and shown again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
programs=$root/build/release
seconds=${1:-5}
home=$(mktemp -d)
display=
game=

stop_children() {
    local child
    for child in $game $display; do
        kill "$child" 2>/dev/null || continue
        wait "$child" 2>/dev/null || true
    done
    rm -rf "$home"
}

# Usage: processor_time. In milliseconds, of all the game's threads.
processor_time() {
    awk -v tick="$(getconf CLK_TCK)" '{ print int(($14 + $15) * 1000 / tick) }' "/proc/$game/stat"
}

# Usage: measure <state>
measure() {
    local before
    before=$(processor_time)
    sleep "$seconds"
    echo "$1: $(($(processor_time) - before)) ms of processor time in $seconds s"
}

"$root/scripts/build.sh" release velmora content >/dev/null
trap stop_children EXIT
# On a free display, whose number it gives once it is ready.
exec {screen}< <(exec Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp 2>/dev/null)
display=$!
read -r -u "$screen" number
export DISPLAY=:$number XDG_DATA_HOME=$home

exec {output}< <(exec "$programs/velmora" 2>&1 >/dev/null)
game=$!
while read -r -t 30 -u "$output" line && [[ $line != "The main menu is ready" ]]; do :; done
window=$(xdotool search --sync --pid "$game" | head -n 1)
measure shown
xdotool windowunmap --sync "$window"
measure hidden
xdotool windowmap --sync "$window"
measure "shown again"
