#!/usr/bin/env bash
# Usage: resize_test.sh CARROM CARROM_DRIVE
# Resizes the real game's window at many moments of its first second, and again once it plays, through GLX and
# through EGL: the game lives on, and once it rests after the last resize the window shows what a frame drawn
# whole shows. Its own display must be 1920x2160.
set -euo pipefail
carrom=$1
drive=$2
source "$(dirname "$0")/../../tools/drive/mouse.sh"
source "$(dirname "$0")/pictures.sh"
work=$(mktemp -d)
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# The graphics drivers never free what they load.
export ASAN_OPTIONS=detect_leaks=0
trap 'jobs -p | xargs -r kill -KILL 2>/dev/null || true; rm -rf "$work"' EXIT
cd /

# On a display this tall the window opens taller than the sizes it is given, so that a copy measured on its
# first size reads outside a back buffer that has taken a new one.
readonly screen=1920x2160x24 first=1080x1920
readonly sizes=(540x960 "$first" 400x900 "$first" 500x700 "$first" 620x1000 "$first")
# A resize could end the game only when it came between SDL's last look at its events and the first drawing
# after a swap, a few milliseconds at most, longest as the first frames are drawn: so many games are resized at
# once, each on its own X server, which keeps the processor busy and those moments long. Through GLX, where
# such a copy was refused, a round of them ended at least one game about every other time.
readonly games_at_once=10 glx_rounds=8 egl_rounds=2
readonly first_second=8 later=4 # resizes

# resize WINDOW COUNT: resizes it COUNT times, through `sizes` from a random one, 50 to 200 ms apart.
resize() {
  local steps=() size
  for ((i = 0; i < $2; i++)); do
    size=${sizes[(RANDOM + i) % ${#sizes[@]}]}
    steps+=(windowsize "$1" "${size%x*}" "${size#*x}" sleep "0.$(printf %03d $((50 + RANDOM % 150)))")
  done
  xdotool "${steps[@]}" 2>/dev/null || true
}

# survive FOLDER [VARIABLE=VALUE]: starts the game on an X server of its own, with its saves in FOLDER and that
# in its environment, resizes its window, and notes in FOLDER/failed why, if it did not live on.
survive() {
  local folder=$1 server game window
  mkdir -p "$folder"
  Xvfb -displayfd 3 -screen 0 $screen -nolisten tcp 3>"$folder/display" 2>/dev/null &
  server=$!
  until [ -s "$folder/display" ]; do
    kill -0 $server 2>/dev/null || { echo "its X server did not start" >"$folder/failed" && return; }
    sleep 0.05
  done
  DISPLAY=:$(<"$folder/display")
  export DISPLAY XDG_DATA_HOME=$folder
  env "${@:2}" "$carrom" 2>"$folder/log" &
  game=$!
  if window=$(timeout $patience xdotool search --sync --onlyvisible --name '^Carrom$'); then
    resize "$window" $first_second
    sleep 1.5
    resize "$window" $later
    sleep 1
    if ! kill -0 $game 2>/dev/null; then
      wait $game && echo "it ended" >"$folder/failed" || echo "it ended with status $?" >"$folder/failed"
    else
      kill -TERM $game
      wait $game || echo "it ended with status $? when told to quit" >"$folder/failed"
    fi
  else
    echo "no window" >"$folder/failed"
  fi
  kill $server
  wait $server || true
}

# survive_all WAY ROUNDS [VARIABLE=VALUE]: ROUNDS times, many games at once, drawing on their window that way.
survive_all() {
  local round game folder
  for ((round = 0; round < $2; round++)); do
    for ((game = 0; game < games_at_once; game++)); do survive "$work/$round.$game" "${@:3}" & done
    wait
    for folder in "$work"/*/; do
      [ ! -e "$folder/failed" ] ||
        fail "through $1, a game whose window was resized: $(<"$folder/failed"): $(tail -n 8 "$folder/log")"
      rm -rf "$folder"
    done
  done
}

survive_all GLX $glx_rounds
survive_all EGL $egl_rounds SDL_VIDEO_X11_FORCE_EGL=1

# expect_whole_after_resizes WAY [VARIABLE=VALUE]: on the test's own display, resized as it opens, and again on
# the achievements, which then rest: they show what a frame drawn whole shows.
expect_whole_after_resizes() {
  local pid
  export XDG_DATA_HOME=$work/picture
  log=$XDG_DATA_HOME/log
  mkdir -p "$XDG_DATA_HOME"
  env "${@:2}" CARROM_LOG=1 "$carrom" 2>"$log" &
  pid=$!
  window=$(timeout $patience xdotool search --sync --onlyvisible --name '^Carrom$') || fail "no window: $(<"$log")"
  resize "$window" $first_second
  # Bars at its sides, where the guide's places are found.
  xdotool windowsize --sync "$window" 620 1000
  kill -0 $pid || fail "through $1, resized as it opened, it ended: $(tail -n 8 "$log")"
  take_mouse "$window" "$log" "$drive"
  press AchievementsTab
  resize "$window" $later
  xdotool windowsize --sync "$window" 700 1100
  kill -0 $pid || fail "through $1, resized on the achievements, it ended: $(tail -n 8 "$log")"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  expect_whole_picture "through $1, resized"
  kill "$guide_PID"
  kill -TERM $pid
  wait $pid || fail "through $1, it ended with status $?: $(tail -n 20 "$log")"
  rm -r "$XDG_DATA_HOME"
}

expect_whole_after_resizes GLX
expect_whole_after_resizes EGL SDL_VIDEO_X11_FORCE_EGL=1
