#!/usr/bin/env bash
# Usage: start-up.sh [launches]. Times the game from its launch to the first frame that shows the main menu ready for a
# click, with a local backend running as run.sh starts it, and prints each time and their median. Without a display it
# opens one of its own under Xvfb. The player is a returning one: the first launch, which shows the licence, is not timed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
programs=$root/build/release
launches=${1:-7}
home=$(mktemp -d)
export XDG_DATA_HOME=$home/data
source "$root/scripts/backend.sh"
display=
game=

stop_children() {
    local child
    for child in $game $server $display; do
        kill "$child" 2>/dev/null || continue
        wait "$child" 2>/dev/null || true
    done
    rm -rf "$home"
}

# Usage: launch <seconds>. Prints the milliseconds until the game said that its main menu was ready, or fails.
launch() {
    local start line output ready=1
    start=$(date +%s%N)
    exec {output}< <(exec "$programs/velmora" 2>&1 >/dev/null)
    game=$!
    while read -r -t "$1" -u "$output" line; do
        [[ $line == "The main menu is ready" ]] || continue
        echo $((($(date +%s%N) - start) / 1000000))
        ready=0
        break
    done
    kill "$game" 2>/dev/null && wait "$game" 2>/dev/null || true
    exec {output}<&-
    game=
    return $ready
}

"$root/scripts/build.sh" release velmora content velmora-server >/dev/null
trap stop_children EXIT
start_server
if [[ -z ${DISPLAY:-} ]]; then
    # On a free display, whose number it gives once it is ready.
    exec {screen}< <(exec Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp 2>/dev/null)
    display=$!
    read -r -u "$screen" number
    export DISPLAY=:$number
fi

# The first launch shows the licence and writes the settings, which then say that it was read.
launch 30 >/dev/null || true
sed -i 's/^2>/2>TrueNoob;False%/' "$XDG_DATA_HOME/velmora/Saves/data"
times=()
for ((run = 1; run <= launches; ++run)); do
    times+=("$(launch 30)") || {
        echo "The main menu was not ready within 30 s." >&2
        exit 1
    }
    echo "launch $run: ${times[-1]} ms"
done
printf '%s\n' "${times[@]}" | sort -n | awk '{ all[NR] = $1 } END { printf "median: %d ms\n", all[int((NR + 1) / 2)] }'
