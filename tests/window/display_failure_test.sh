#!/usr/bin/env bash
# Usage: display_failure_test.sh CARROM
# Kills the X server under the real game at random moments of its start and of its play, through GLX and
# through EGL, a quarter of the times while its window is being made: every game ends by itself within seconds,
# with status 1 and never by a signal, and the next start on the same folder is not refused. Then stops the
# server instead, and tells the game to quit: it ends all the same. A crash that is not the display's doing stays
# a crash.
set -euo pipefail
carrom=$1
work=$(mktemp -d)
export SDL_AUDIODRIVER=dummy
# The graphics drivers never free what they load.
export ASAN_OPTIONS=detect_leaks=0
trap 'jobs -p | xargs -r kill -KILL 2>/dev/null || true; rm -rf "$work"' EXIT
cd /

fail() { echo "$*" >&2; exit 1; }

readonly kills=20 stops=5 games_at_once=10
# The window is being made from when the graphics library is loaded until some 150 ms later; GLX's driver crashes
# on a server that goes in the first 50 or so.
readonly graphics_library='lib(GLX|EGL)_mesa' making_ms=50
# Play is on the home screen, whose rays move and so are shown again at every frame.
readonly earliest_ms=150 latest_ms=5000
readonly patience=8 # seconds for a game to end once its server has gone, or it was told to quit

sleep_ms() { sleep "$(printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)))"; }

# start FOLDER [VARIABLE=VALUE]: starts an X server of its own, as `server`, and the game on it with its saves in
# FOLDER and that in its environment, as `game`.
start() {
  mkdir -p "$1"
  Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3>"$1/display" 2>/dev/null &
  server=$!
  until [ -s "$1/display" ]; do
    kill -0 $server 2>/dev/null || { echo "never started: its X server did not start" >"$1/failed" && return 1; }
    sleep 0.05
  done
  DISPLAY=:$(<"$1/display") XDG_DATA_HOME=$1 SDL_VIDEODRIVER=x11 env "${@:2}" "$carrom" 2>"$1/log" &
  game=$!
}

# wait_for MAKING: while the window is being made if MAKING is 1, else at a random moment; says when.
wait_for() {
  local moment
  if (($1)); then
    # Until the game loads the graphics driver, with which it makes its window, for a few seconds at most.
    for ((look = 0; look < 1000; look++)); do
      if grep -qE "$graphics_library" "/proc/$game/maps" 2>/dev/null || ! kill -0 $game 2>/dev/null; then break; fi
      sleep 0.002
    done
    moment=$((RANDOM % making_ms))
    sleep_ms $moment
    echo "$moment ms after it loaded the graphics driver"
  else
    moment=$((earliest_ms + (RANDOM * 32768 + RANDOM) % (latest_ms - earliest_ms)))
    sleep_ms $moment
    echo "$moment ms after its start"
  fi
}

# ended STATUS...: whether the game has ended within `patience`, with one of those statuses; else sets `outcome`
# to how not.
ended() {
  local status=0
  for ((tenth = 0; tenth < patience * 10; tenth++)); do
    kill -0 $game 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 $game 2>/dev/null; then
    kill -KILL $game
    outcome="it was still there after $patience s"
    return 1
  fi
  wait $game || status=$?
  outcome="it ended with status $status"
  [[ " $* " == *" $status "* ]]
}

# lose FOLDER MAKING [VARIABLE=VALUE]: starts the game, and kills its server as `wait_for` MAKING says; notes in
# FOLDER/failed what went wrong.
lose() {
  local folder=$1 moment status=0
  start "$folder" "${@:3}" || return 0
  moment=$(wait_for "$2")
  kill -KILL $server
  wait $server 2>/dev/null || true
  ended 1 || { echo "killed $moment, $outcome" >"$folder/failed" && return; }
  # Still running when told to quit, so not refused as another copy.
  XDG_DATA_HOME=$folder SDL_VIDEODRIVER=dummy timeout -k 5 2 "$carrom" 2>"$folder/next" || status=$?
  ((status == 124)) || echo "killed $moment, the next start ended with status $status: $(<"$folder/next")" \
    >"$folder/failed"
}

# freeze FOLDER MAKING [VARIABLE=VALUE]: starts the game, stops its server as `wait_for` MAKING says, and tells
# the game to quit; notes in FOLDER/failed what went wrong.
freeze() {
  local folder=$1 moment
  start "$folder" "${@:3}" || return 0
  moment=$(wait_for "$2")
  kill -STOP $server
  kill -TERM $game
  # Stuck on the server, it ends with status 1; else it may have quit as always.
  ended 0 1 || echo "stopped $moment and told to quit, $outcome" >"$folder/failed"
  kill -KILL $server
  wait $server 2>/dev/null || true
}

# crash FOLDER SIGNAL: starts the game, and once it plays sends it SIGNAL, of a crash or a broken pipe, with its
# server still there: that is not the display's doing, so the game ends by the signal, as without a display.
crash() {
  start "$1" ASAN_OPTIONS=detect_leaks=0:handle_segv=0 || fail "$(<"$1/failed")"
  sleep_ms $earliest_ms
  kill -"$2" $game
  ended $((128 + $(kill -l "$2"))) || fail "sent SIG$2, $outcome: $(tail -n 8 "$1/log")"
  ! grep -qF "gone away" "$1/log" || fail "sent SIG$2, it blamed its display: $(<"$1/log")"
  kill -KILL $server
  wait $server 2>/dev/null || true
}

# all HOW COUNT WAY [VARIABLE=VALUE]: COUNT games drawing on their window that WAY, many at once, a quarter of
# them while it is being made, their server lost HOW (`lose` or `freeze`).
all() {
  local game folder
  for ((game = 0; game < $2; game++)); do
    "$1" "$work/$game" $((game % 4 == 0)) "${@:4}" &
    (((game + 1) % games_at_once)) || wait
  done
  wait
  for folder in "$work"/*/; do
    [ ! -e "$folder/failed" ] || fail "through $3, a game whose X server was $(<"$folder/failed"): $(tail -n 8 "$folder/log")"
    rm -rf "$folder"
  done
}

all lose $kills GLX
all lose $kills EGL SDL_VIDEO_X11_FORCE_EGL=1
all freeze $stops GLX
all freeze $stops EGL SDL_VIDEO_X11_FORCE_EGL=1
for signal in SEGV PIPE; do crash "$work/$signal" $signal; done
