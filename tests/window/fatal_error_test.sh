#!/usr/bin/env bash
# Usage: fatal_error_test.sh CARROM
# A start that cannot go on says why in a box on the desktop, as well as on standard error, and ends once the
# box is closed.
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

# A store that is a folder can be neither read nor moved aside.
mkdir -p "$XDG_DATA_HOME/carrom/prefs.db"
"$carrom" 2>"$log" &
pid=$!
close_box "$pid" "$log"
status=0
wait "$pid" || status=$?
pid=
((status == 1)) || fail "it ended with status $status"
grep -qF "prefs.db: disk I/O error; make it readable, or move it away to start afresh" "$log" ||
  fail "it said: $(<"$log")"

# Where SDL is told to use no display, it says so only on standard error.
SDL_VIDEODRIVER=dummy timeout 60 "$carrom" 2>"$log" && fail "it started on a store that is a folder"
grep -qF "disk I/O error" "$log" || fail "without a display it said: $(<"$log")"
