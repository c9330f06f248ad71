#!/usr/bin/env bash
# Starts the real program on a virtual screen, and clicks it through the intro to the crane's wrench.
set -euo pipefail
[ -n "${ON_VIRTUAL_SCREEN:-}" ] || ON_VIRTUAL_SCREEN=1 exec xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$@"

home=$(mktemp -d)
log="$home/log"
touch "$log"
XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" LANGUAGE=en LC_ALL=C ALSOFT_DRIVERS=null "$1" >"$log" 2>&1 &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$home"' EXIT

fail() {
    cat "$log"
    echo "FAILED: $1"
    exit 1
}

# Clicks at x, y until the log has the line. Clicks during a fade are lost, which is why one is not enough.
click_until() {
    for _ in $(seq 120); do
        xdotool mousemove "$1" "$2" click 1
        sleep 0.5
        if grep -q "$3" "$log"; then return; fi
    done
    fail "the log never said '$3'"
}

click_until 640 250 "CUTSCENES: Showing all cutscenes for ID: 1"
click_until 100 250 "SCENE: view 1547 overlays 8322"
click_until 800 560 "SCENE: view 1543 overlays 8303"
click_until 470 400 "SCENE: link 4950"
if grep -q "EPIC ERROR" "$log"; then fail "the game reported an internal error"; fi

xdotool key Escape sleep 0.5 mousemove 860 410 click 1
timeout 10 tail --pid="$game" -f /dev/null || fail "the game did not quit"
wait "$game" || fail "the game quit with status $?"
echo "The game started, reached the wrench and quit."
