#!/usr/bin/env bash
# Usage: window_test.sh CARROM CARROM_DRIVE
# Plays the real game in a window on the current X display.
set -euo pipefail
carrom=$1
drive=$2
source "$(dirname "$0")/../../tools/drive/mouse.sh"
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# The graphics drivers never free what they load.
export ASAN_OPTIONS=detect_leaks=0
saves=$XDG_DATA_HOME/carrom
log=$XDG_DATA_HOME/log
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid"; rm -rf "$XDG_DATA_HOME"' EXIT
cd /

start() {
  CARROM_LOG=1 "$carrom" 2>"$log" &
  pid=$!
  window=$(timeout $patience xdotool search --sync --onlyvisible --name '^Carrom$') || fail "no window: $(<"$log")"
  xdotool windowfocus --sync "$window"
}

await_end() {
  wait "$pid" || fail "it ended with status $?: $(tail -n 40 "$log")"
  pid=
}

# With no graphics card and no sound device, and ended while it is minimised.
SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=none start
if refusal=$("$carrom" 2>&1); then fail "a second copy ran on the same saves"; fi
[[ $refusal == *"$saves"* ]] || fail "the second copy said: $refusal"
xdotool windowunmap --sync "$window"
kill -TERM "$pid"
await_end
[ -s "$saves/prefs.db" ] || fail "there is no store"
rm -r "$saves"

# In a window with bars at its sides: a setting, a shot, and the way out by Escape.
start
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 900 640
take_mouse "$window" "$log" "$drive"
press Settings Sound SettingsPopupClose PassAndPlay PassDiscPool
shoot
press Menu MenuLeave LeaveConfirm AdClose
# Once a touch reaches the home screen, the back key does too.
press ShopTab HomeTab
press_back
press Confirm
await_end
grep -q '"_IsSfxOn":false' "$saves/DeviceData.pd" || fail "the setting was not saved"
grep -q '"Value":5000' "$saves/DeviceData1.pd" || fail "the wallet was not saved"
