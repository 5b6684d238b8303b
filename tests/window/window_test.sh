#!/usr/bin/env bash
# Usage: window_test.sh CARROM CARROM_DRIVE
# Plays the real game in a window on the current X display. The driver only says where the controls are.
set -euo pipefail
carrom=$1
drive=$2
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

await_end() {
  wait "$pid" || fail "it ended with status $?"
  pid=
}

quit() {
  kill -TERM "$pid"
  await_end
}

# place_of CONTROL COMMAND...: "X Y" on a 540x960 screen, in a new game after those commands of the driver.
place_of() {
  printf '%s\n' "${@:2}" look | "$drive" --screen 540x960 |
    sed -nE 's/.*"name":"'"$1"'","x":([0-9]+),"y":([0-9]+).*/\1 \2/p'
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

# Escape asks whether to quit, and the mouse says yes, in a window with bars at its sides.
read -r x y < <(place_of Confirm 'wait 1' back 'wait 1') || fail "Escape offers no way out"
rm -r "$saves"
start
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1340 960 key Escape
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  xdotool mousemove $((x + 400)) "$y" click 1 sleep 0.3
done
kill -0 "$pid" 2>/dev/null && fail "Escape and a click did not end the game"
await_end
