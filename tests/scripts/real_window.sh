#!/usr/bin/env bash
# Plays the real game in a real window, with real key events: a first launch, the menus, a race start, a resize, a
# pause and a clean exit. Run it under xvfb-run, with the path of the game.
set -euo pipefail
game=$1
folder=$(mktemp -d)
log=$folder/log
trap 'kill -KILL "${pid:-}" 2>/dev/null || true; rm -rf "$folder"' EXIT

fail() {
    echo "FAILED: $1" >&2
    tail -n 30 "$log" >&2
    exit 1
}

# Waits for a line in the log, doing the rest of the arguments again and again meanwhile.
await() {
    local deadline=$((SECONDS + 200))
    until grep -qF "$1" "$log"; do
        kill -0 "$pid" 2>/dev/null || fail "the game ended before \"$1\""
        [ $SECONDS -lt $deadline ] || fail "no \"$1\""
        "${@:2}"
        sleep 0.4
    done
}

env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$game" --data-dir "$folder/data" 2>"$log" &&
    fail "it ran without a display"
grep -qF "there is no display" "$log" || fail "no message about the missing display"
# Without a runtime folder nor a display, the game's own line is all that the player reads.
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "$game" --data-dir "$folder/data" 2>"$log" &&
    fail "it ran without a display"
[ "$(wc -l <"$log")" = 1 ] && grep -qF "neither DISPLAY nor WAYLAND_DISPLAY is set" "$log" ||
    fail "more than the game's own line, or not it, without a display"
env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR DISPLAY=:4093 "$game" --data-dir "$folder/data" 2>"$log" &&
    fail "it ran on a display that isn't there"
[ "$(wc -l <"$log")" = 1 ] && grep -qF 'DISPLAY ":4093" does not answer' "$log" ||
    fail "the display that was tried is not named, or a library spoke too"
"$game" --size huge 2>"$log" && fail "it took a bad option"
grep -qF "Usage:" "$log" || fail "no usage after a bad option"

ALSOFT_DRIVERS=none LC_ALL=C.UTF-8 "$game" --verbose --size 640x360 --data-dir "$folder/data" 2>"$log" &
pid=$!
await "The screen is 640x360"
window=$(xdotool search --sync --onlyvisible --name '^Velmora$')
xdotool windowfocus --sync "$window"

await "Spline Master Build" xdotool key Return
xdotool keydown Up
await "The race has started"
xdotool windowsize --sync "$window" 800 600
await "The screen is 800x600"
xdotool keyup Up key Escape
await "Change to Context PauseMenu"

# SDL takes this signal as the request to close the window.
kill -TERM "$pid"
wait "$pid" || fail "the exit code was $?"
grep -q "^error: " "$log" && fail "an error was logged"
grep -qF user_profile "$folder/data/preferences.json" || fail "no profile was saved"
echo "played from the first launch to a clean exit"
