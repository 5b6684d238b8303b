#!/usr/bin/env bash
# Plays the real carrom, given as the argument, in a window on the current X display.
set -euo pipefail
carrom=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# The graphics drivers never free what they load.
export ASAN_OPTIONS=detect_leaks=0
saves=$XDG_DATA_HOME/carrom
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid"; rm -rf "$XDG_DATA_HOME"' EXIT
cd /

fail() { echo "$*" >&2; exit 1; }

start() {
  "$carrom" &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Carrom$') || fail "no window came"
  xdotool windowfocus --sync "$window"
}

quit() {
  kill -TERM "$pid"
  wait "$pid" || fail "it ended with status $?"
  pid=
}

start
xdotool key Escape
if refusal=$("$carrom" 2>&1); then fail "a second copy ran on the same saves"; fi
[[ $refusal == *"$saves"* ]] || fail "the second copy said: $refusal"
quit
[ -s "$saves/prefs.db" ] || fail "there is no store"
grep -qs 5000 "$saves"/* || fail "the wallet was not saved"

# With no graphics card and no sound device, and ended while it is minimised.
SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=none start
xdotool windowunmap --sync "$window"
quit
