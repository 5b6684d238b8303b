#!/usr/bin/env bash
# Usage: display_lost_test.sh CARROM
# Kills the X server under the real game at random moments of its start and of its play, through GLX and
# through EGL, a quarter of the times while its window is being made: every game ends by itself within seconds,
# with status 1 and never by a signal, and the next start on the same folder is not refused.
set -euo pipefail
carrom=$1
work=$(mktemp -d)
export SDL_AUDIODRIVER=dummy
# The graphics drivers never free what they load.
export ASAN_OPTIONS=detect_leaks=0
trap 'jobs -p | xargs -r kill -KILL 2>/dev/null || true; rm -rf "$work"' EXIT
cd /

fail() { echo "$*" >&2; exit 1; }

readonly games=20 games_at_once=10
# The window is being made from when the graphics library is loaded until some 150 ms later.
readonly graphics_library='lib(GLX|EGL)_mesa' making_ms=80
# Play is on the home screen, whose rays move and so are shown again at every frame.
readonly earliest_ms=150 latest_ms=5000
readonly patience=8 # seconds for a game to end once its server has gone

sleep_ms() { sleep "$(printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)))"; }

# wait_for_making PID: until the game running as PID loads the graphics driver, with which it makes its window.
wait_for_making() {
  until grep -qE "$graphics_library" "/proc/$1/maps" 2>/dev/null; do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.002
  done
}

# lose FOLDER MAKING [VARIABLE=VALUE]: starts the game with its saves in FOLDER and that in its environment, on
# an X server of its own, which it kills while the window is being made if MAKING is 1, else at a random moment;
# notes in FOLDER/failed what went wrong.
lose() {
  local folder=$1 server game status=0 moment
  mkdir -p "$folder"
  Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3>"$folder/display" 2>/dev/null &
  server=$!
  until [ -s "$folder/display" ]; do
    kill -0 $server 2>/dev/null || { echo "its X server did not start" >"$folder/failed" && return; }
    sleep 0.05
  done
  DISPLAY=:$(<"$folder/display") XDG_DATA_HOME=$folder SDL_VIDEODRIVER=x11 env "${@:3}" "$carrom" 2>"$folder/log" &
  game=$!
  if (($2)); then
    wait_for_making $game
    moment=$((RANDOM % making_ms))
    sleep_ms "$moment"
    moment="$moment ms after it loaded the graphics driver"
  else
    moment=$((earliest_ms + (RANDOM * 32768 + RANDOM) % (latest_ms - earliest_ms)))
    sleep_ms "$moment"
    moment="$moment ms after its start"
  fi
  kill -KILL $server
  wait $server 2>/dev/null || true
  for ((tenth = 0; tenth < patience * 10; tenth++)); do
    kill -0 $game 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 $game 2>/dev/null; then
    echo "killed $moment, it was still there after $patience s" >"$folder/failed"
    kill -KILL $game
    return
  fi
  wait $game || status=$?
  ((status == 1)) || { echo "killed $moment, it ended with status $status" >"$folder/failed" && return; }
  # Still running when told to quit, so not refused as another copy.
  status=0
  XDG_DATA_HOME=$folder SDL_VIDEODRIVER=dummy timeout -k 5 2 "$carrom" 2>"$folder/next" || status=$?
  ((status == 124)) || echo "killed $moment, the next start ended with status $status: $(<"$folder/next")" \
    >"$folder/failed"
}

# lose_all WAY [VARIABLE=VALUE]: `games` games drawing on their window that way, many at once.
lose_all() {
  local game folder
  for ((game = 0; game < games; game++)); do
    lose "$work/$game" $((game % 4 == 0)) "${@:2}" &
    (((game + 1) % games_at_once)) || wait
  done
  wait
  for folder in "$work"/*/; do
    [ ! -e "$folder/failed" ] || fail "through $1, a game whose X server was $(<"$folder/failed"): $(tail -n 8 "$folder/log")"
    rm -rf "$folder"
  done
}

lose_all GLX
lose_all EGL SDL_VIDEO_X11_FORCE_EGL=1
