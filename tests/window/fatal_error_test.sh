#!/usr/bin/env bash
# Usage: fatal_error_test.sh CARROM
# A start that cannot go on says why in a box on the desktop, as well as on standard error, and ends once the
# box is closed, or when it is told to quit while the box waits.
set -euo pipefail
carrom=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# The graphics drivers never free what they load.
export ASAN_OPTIONS=detect_leaks=0
log=$XDG_DATA_HOME/log
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid"; rm -rf "$XDG_DATA_HOME"' EXIT
cd /

fail() { echo "$*" >&2; exit 1; }
source "$(dirname "$0")/message_box.sh"

# WHAT MESSAGE: a start that stops with MESSAGE in the box and on standard error, and status 1.
stops_with() {
  local what=$1 message=$2 status=0
  "$carrom" 2>"$log" &
  pid=$!
  close_box "$pid" "$log"
  wait "$pid" || status=$?
  pid=
  ((status == 1)) || fail "$what it ended with status $status"
  grep -qF "$message" "$log" || fail "$what it said: $(<"$log")"
}

# A store that is a folder can be neither read nor moved aside.
mkdir -p "$XDG_DATA_HOME/carrom/prefs.db"
stops_with "on a store that is a folder" \
  "prefs.db is a folder, not a file of the game's; move it away"

# Told to quit while the box waits, it ends at once, as though the box had been closed.
"$carrom" 2>"$log" &
pid=$!
find_box "$pid" "$log" >/dev/null
kill -TERM "$pid"
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "told to quit while its box waited, it was still there after 5 s"
status=0
wait "$pid" || status=$?
pid=
((status == 1)) || fail "told to quit while its box waited, it ended with status $status"
for _ in $(seq 50); do
  xwininfo -root -tree | grep -qF '"Carrom"' || break
  sleep 0.1
done
xwininfo -root -tree | grep -qF '"Carrom"' && fail "told to quit while its box waited, it left the box"

# Where SDL is told to use no display, it says so only on standard error.
SDL_VIDEODRIVER=dummy timeout 60 "$carrom" 2>"$log" && fail "it started on a store that is a folder"
grep -qF "prefs.db is a folder" "$log" || fail "without a display it said: $(<"$log")"

# A record that the player may not read is no damage either: the start stops the same way, and nothing is moved
# aside or written. As root, who may read anything, a folder stands for it in the box, and the refusal is made.
folder=$XDG_DATA_HOME/carrom
rm -rf "$folder"
mkdir -p "$folder/DeviceData1.pd"
stops_with "on a record that is a folder" \
  "DeviceData1.pd: Is a directory; make it readable, or move it away to start afresh"
[ "$(ls "$folder")" = "DeviceData1.pd" ] || fail "on a record that is a folder it left: $(ls "$folder")"

rm -rf "$folder"
mkdir -p "$folder"
for file in DeviceData.pd DeviceData1.pd; do echo '{"Level":7}' >"$folder/$file"; done
before=$(cksum "$folder"/*)
for file in DeviceData.pd DeviceData1.pd; do
  SDL_VIDEODRIVER=dummy timeout 60 strace -f -qq -o /dev/null -P "$folder/$file" -e trace=openat \
    -e inject=openat:error=EACCES "$carrom" 2>"$log" && fail "it started on $file that may not be read"
  grep -qF "$file: Permission denied; make it readable, or move it away to start afresh" "$log" ||
    fail "on $file that may not be read it said: $(<"$log")"
  [ "$(cksum "$folder"/*)" = "$before" ] || fail "on $file that may not be read it left: $(ls -l "$folder")"
done
