# Functions for the window tests, on the current X display, about the box that says why the game cannot go on.
# They need `fail`.

# find_box PID LOG: waits for the box of the game running as PID (a window named Carrom, lower than the game's),
# and prints its id. Fails, with what the game said in LOG, when it ends without showing one.
find_box() {
  local box= id height
  for _ in $(seq 100); do
    while read -r id; do
      # The game's own window may come and go before the box.
      height=$(xwininfo -id "$id" 2>/dev/null | awk '/Height:/ { print $2 }') || continue
      ((${height:-1000} < 300)) && box=$id
    done < <(xwininfo -root -tree | awk '/"Carrom"/ { print $1 }')
    [ -n "$box" ] && break
    kill -0 "$1" 2>/dev/null || fail "it ended without showing why in a box: $(<"$2")"
    sleep 0.1
  done
  [ -n "$box" ] || fail "no box came to say why it cannot go on: $(<"$2")"
  echo "$box"
}

# close_box PID LOG: waits for that box, and closes it as a player would, by its button.
close_box() {
  local box
  box=$(find_box "$@") || exit 1
  xdotool windowfocus --sync "$box" key Return
}
