#!/usr/bin/env bash
# Usage: sound_server_test.sh CARROM CARROM_DRIVE
# A sound server that stops answering, before the start or during play, never holds the game up: the home
# screen comes whole and answers at once, play goes on in silence, SIGTERM ends the game within seconds, and
# sound comes once the server answers again.
set -euo pipefail
carrom=$1
drive=$2
source "$(dirname "$0")/../../tools/drive/mouse.sh"
source "$(dirname "$0")/pictures.sh"
source "$(dirname "$0")/sound_server.sh"
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_VIDEODRIVER=x11
# The graphics drivers never free what they load.
export ASAN_OPTIONS=detect_leaks=0
log=$XDG_DATA_HOME/log
pid=
trap 'resume_sound_server 2>/dev/null; jobs -p | xargs -r kill -KILL 2>/dev/null || true; wait; rm -rf "$XDG_DATA_HOME"' EXIT
cd /

readonly answer_seconds=2 end_seconds=5

# milliseconds: the time now.
milliseconds() { echo $(($(date +%s%N) / 1000000)); }

start() {
  CARROM_LOG=1 "$carrom" 2>"$log" &
  pid=$! log_lines=0
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Carrom$') || fail "no window: $(<"$log")"
  shown=$(milliseconds)
  xdotool windowfocus --sync "$window"
}

# expect_answers WHAT: within $answer_seconds of the window's coming, the rays of the home screen turn, all
# below them is as on the home screen at rest, and its button DiscPool answers a click.
expect_answers() {
  take_mouse "$window" "$log" "$drive"
  locate DiscPool
  xwd -silent -id "$window" -out "$XDG_DATA_HOME/before.xwd"
  sleep 0.3
  xwd -silent -id "$window" -out "$XDG_DATA_HOME/after.xwd"
  differ "$XDG_DATA_HOME/before.xwd" "$XDG_DATA_HOME/after.xwd" 5 30 || fail "$1, the home screen stood still"
  ! differ "$XDG_DATA_HOME/home.xwd" "$XDG_DATA_HOME/after.xwd" 50 90 || fail "$1, the home screen is not whole"
  forget_log
  point_at "$x" "$y"
  xdotool click 1
  hear 'click on DiscPool' "$answer_seconds" || fail "$1, the home screen did not answer: $(news)"
  local took=$(($(milliseconds) - shown))
  ((took <= answer_seconds * 1000)) || fail "$1, the home screen answered $took ms after the window came"
  echo "$1, the home screen answered $took ms after the window came"
  kill "$guide_PID"
}

# expect_end WHAT: SIGTERM ends the game within $end_seconds, as a player's quit does, and the next start on
# the same saves is not refused.
expect_end() {
  local status=0 since
  since=$(milliseconds)
  kill -TERM "$pid"
  timeout "$end_seconds" tail -s 0.05 --pid="$pid" -f /dev/null ||
    fail "$1, SIGTERM did not end the game within $end_seconds s: $(tail -n 5 "$log")"
  wait "$pid" || status=$?
  pid=
  ((status == 0)) || fail "$1, the game ended with status $status: $(tail -n 5 "$log")"
  echo "$1, SIGTERM ended the game in $(($(milliseconds) - since)) ms"
}

start_sound_server "$XDG_DATA_HOME/sound"

# As it should be, the game plays through the server. Its home screen at rest is the one that the others
# must show.
start
hear 'the sound device is open, through pulseaudio' 10 || fail "the game did not open the sound device: $(<"$log")"
sleep 2
xwd -silent -id "$window" -out "$XDG_DATA_HOME/home.xwd"
expect_end "with a sound server that answers"

# Hung before the start: the game plays in silence, and ends while the server still does not answer.
hang_sound_server
start
expect_answers "with a sound server that hung before the start"
expect_end "with a sound server that hung before the start"
resume_sound_server

# Hung during a match, which goes on; then the player closes the window.
start
hear 'the sound device is open, through pulseaudio' 10 || fail "the game did not open the sound device: $(<"$log")"
take_mouse "$window" "$log" "$drive"
press PassAndPlay PassDiscPool
hang_sound_server
shoot
hear 'IsPenalty .*' 30 || fail "with a sound server that hung during a match, the shot was never judged: $(news)"
kill "$guide_PID"
expect_end "with a sound server that hung during a match"
grep -q 'the sound device is left to close by itself' "$log" || fail "the hung sound device was waited for: $(tail -n 5 "$log")"

# And a new start on the same saves, while the server still does not answer, which is heard once it does. The
# server, which woke to a backlog, has caught up after a few seconds, and then the device closes at once.
start
expect_answers "again, with the sound server still hung"
resume_sound_server
hear 'the sound device is open, through pulseaudio' 10 ||
  fail "the game did not open the sound device once the server answered again: $(tail -n 5 "$log")"
sleep 3
expect_end "again, once the sound server answered"
! grep -q 'the sound device is left to close by itself' "$log" ||
  fail "the sound device that came once the server answered again did not close"
