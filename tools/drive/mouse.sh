# shellcheck shell=bash
# To be sourced: plays the game in a real window with xdotool, however slowly that game runs.
#
# A second game in carrom-drive, the guide, is taken the same way and says where the controls are. The debug
# log of the first (CARROM_LOG) says what the mouse has hit. Both must be a new player's game.

readonly patience=180 # seconds for any one step

fail() { echo "$*" >&2; exit 1; }

# take_mouse WINDOW LOG CARROM_DRIVE
take_mouse() {
  window=$1 log=$2 log_lines=0
  eval "$(xdotool getwindowgeometry --shell "$window")"
  coproc guide { "$3"; }
}

# ask_guide COMMAND: sets $answer.
ask_guide() {
  echo "$1" >&"${guide[1]}"
  read -r answer <&"${guide[0]}" || fail "the guide did not answer: $1"
}

# locate NAME: sets $x and $y to where that control or kind of piece comes to rest on the 1080x1920 screen.
locate() {
  local place='"(name|kind)":"'$1'","x":([0-9]+),"y":([0-9]+)' sightings=0
  for _ in $(seq 60); do
    ask_guide 'wait 1'
    ask_guide look
    [[ $answer =~ $place ]] || continue
    x=${BASH_REMATCH[2]} y=${BASH_REMATCH[3]}
    ((++sightings < 2)) || return 0
  done
  fail "the guide does not find $1: $answer"
}

# point_at X Y, on that screen. The window may have bars at its sides.
point_at() { xdotool mousemove --window "$window" $((WIDTH / 2 + ($1 - 540) * HEIGHT / 1920)) $(($2 * HEIGHT / 1920)); }

forget_log() { log_lines=$(wc -l <"$log"); }
news() { tail -n +$((log_lines + 1)) "$log"; }

# hear PATTERN SECONDS: whether a line like that has been logged since forget_log, or is within that time.
hear() {
  local until=$((SECONDS + $2))
  until grep -qE "^$1\$" <(news); do
    ((SECONDS < until)) || return 1
    sleep 0.05
  done
}

# hold_on NAME: puts the mouse down at $x $y, again and again until the game says that it is on that.
hold_on() {
  local until=$((SECONDS + patience))
  while ((SECONDS < until)); do
    forget_log
    point_at "$x" "$y"
    xdotool mousedown 1
    hear 'touch on .*' 20 && hear "touch on $1" 0 && return
    # Lifted elsewhere, it clicks nothing.
    point_at $((x < 540 ? 1079 : 0)) 0
    xdotool mouseup 1 sleep 0.3
  done
  fail "the mouse never got to $1: $(tail -n 5 "$log")"
}

# press NAME...: clicks these buttons in turn, each as soon as it is there.
press() {
  local name
  for name; do
    locate "$name"
    ask_guide "tap $name"
    # A button that is still sliding in can leave the place between down and up.
    until hold_on "$name" && xdotool mouseup 1 && hear "click on $name" 20; do :; done
    # The guide is done with what the click opens at once; the game takes its time to show it, and a touch that
    # came too soon would land beside it, and on some screens close it.
    sleep 1
  done
}

press_back() {
  ask_guide back
  xdotool key Escape
}

# shoot [FARTHEST]: pulls the lower side's striker back by FARTHEST pixels of the 1920-high screen (220 unless
# given), and lets it go there.
shoot() {
  local until=$((SECONDS + patience)) farthest=${1:-220}
  locate STRIKER
  while ((SECONDS < until)); do
    hold_on 'the scene'
    for pull in $((farthest * 2 / 11)) $((farthest * 5 / 11)) $((farthest * 8 / 11)) "$farthest"; do
      point_at "$x" $((y + pull))
      sleep 0.2
    done
    xdotool mouseup 1
    hear 'shot .*' 3 && return
  done
  fail "no shot was played: $(tail -n 5 "$log")"
}
