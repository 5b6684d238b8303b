#!/usr/bin/env bash
# Usage: window_test.sh CARROM CARROM_DRIVE
# Plays the real game in a window on the current X display.
set -euo pipefail
carrom=$1
drive=$2
source "$(dirname "$0")/../../tools/drive/mouse.sh"
source "$(dirname "$0")/message_box.sh"
source "$(dirname "$0")/pictures.sh"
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

# processor_ticks: the hundredths of a second of processor time that the game has used.
processor_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

# With no graphics card and no sound device, and ended while it is minimised.
SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=none start
eval "$(xdotool getwindowgeometry --shell "$window")"
((HEIGHT > WIDTH && HEIGHT <= 1080)) || fail "the window is ${WIDTH}x$HEIGHT on a 1920x1080 display"
icon=$(xprop -id "$window" -f _NET_WM_ICON 32c _NET_WM_ICON)
[[ $icon =~ ' = '[1-9][0-9]*', '[1-9] ]] || fail "the window has no icon: ${icon:0:100}"
"$carrom" 2>"$log.second" &
second=$!
close_box "$second" "$log.second"
if wait "$second"; then fail "a second copy ran on the same saves"; fi
refusal=$(<"$log.second")
[[ $refusal == *"$saves"* ]] || fail "the second copy said: $refusal"
xdotool windowunmap --sync "$window"
sleep 1
before=$(processor_ticks)
sleep 3
used=$(($(processor_ticks) - before))
((used <= 5)) || fail "minimised, it used $used hundredths of a second of processor time in 3 s"
kill -TERM "$pid"
await_end
[ -s "$saves/prefs.db" ] || fail "there is no store"
rm -r "$saves"

# close_card: closes the card that follows a match, by its button or, as a tap anywhere on it does, by the card.
close_card() {
  locate AdClose
  ask_guide 'tap AdClose'
  until hold_on 'Ad(Close|Card)' && xdotool mouseup 1 && hear 'click on Ad(Close|Card)' 20; do :; done
}

# expect_turning_rays: a frame drawn only where it changed reaches the window: once the home screen has come
# in, the crest's rays turn there, in the top third.
expect_turning_rays() {
  sleep 3
  xwd -silent -id "$window" -out "$XDG_DATA_HOME/before.xwd"
  sleep 0.5
  xwd -silent -id "$window" -out "$XDG_DATA_HOME/after.xwd"
  differ "$XDG_DATA_HOME/before.xwd" "$XDG_DATA_HOME/after.xwd" 5 30 || fail "the rays stood still in the window $1"
}

# Under Xvfb the processor draws, so the window keeps its back buffer and copies to itself what changed, at
# every size it is given.
start
grep -q 'frames are shown by copying what changed' "$log" || fail "the window swaps whole frames: $(<"$log")"
expect_turning_rays "as it opened"
xdotool windowsize --sync "$window" 500 700
expect_turning_rays "made smaller"
# In a window with bars at its sides: a setting, a shot, and the way out by Escape.
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 900 640
expect_turning_rays "made wider"
take_mouse "$window" "$log" "$drive"
press Settings Sound SettingsPopupClose PassAndPlay PassDiscPool
# Losing the focus in the middle of a pull cancels it, and fires nothing.
locate STRIKER
hold_on 'the scene'
point_at "$x" $((y + 100))
sleep 0.2
point_at "$x" $((y + 200))
forget_log
xdotool windowfocus --sync "$(xwininfo -root | awk '/Window id/ { print $4 }')"
hear 'touches cancelled' 20 || fail "losing the focus did not cancel the pull: $(news)"
xdotool mouseup 1
! hear 'shot .*' 3 || fail "a shot was fired after the focus was lost"
xdotool windowfocus --sync "$window"
# A pull that leaves the window goes on, and lets go outside it.
shoot $((1920 - y + 200))
# The guide has not shot, so wait for the real game to be done with the shot before the two go on together.
hear 'IsPenalty .*' 30 || fail "the shot was never judged: $(news)"
sleep 2
press Menu MenuLeave LeaveConfirm
close_card
# Once a touch reaches the home screen, the back key does too.
press ShopTab HomeTab
press_back
press Confirm
await_end
kill "$guide_PID"
grep -q '"_IsSfxOn":false' "$saves/DeviceData.pd" || fail "the setting was not saved"
grep -q '"Value":5000' "$saves/DeviceData1.pd" || fail "the wallet was not saved"

# Interrupted, it quits as a player would.
set -m  # or else a job in the background would be deaf to SIGINT
start
set +m
kill -INT "$pid"
await_end
grep -q '"_IsSfxOn":false' "$saves/DeviceData.pd" || fail "the setting was lost"
rm -r "$saves"

# expect_one_picture WAY: once the achievements have come in and rest, the window shows the same pixels after a
# frame drawn in parts as after one drawn whole, which the pointer's leaving the window and coming back brings.
# Their progress bars have a thin rim, which the window's scale puts on the middle of a row of pixels.
expect_one_picture() {
  take_mouse "$window" "$log" "$drive"
  press AchievementsTab
  expect_whole_picture "$1"
  kill "$guide_PID"
  kill -TERM "$pid"
  await_end
  rm -r "$saves"
}

# Through GLX, which copies what changed from the kept back buffer, and through EGL, which swaps whole frames.
start
grep -q 'frames are shown by copying what changed' "$log" || fail "GLX swaps whole frames: $(<"$log")"
expect_one_picture "through GLX"
SDL_VIDEO_X11_FORCE_EGL=1 start
! grep -q 'frames are shown by copying what changed' "$log" || fail "EGL keeps its back buffer"
expect_one_picture "through EGL"
