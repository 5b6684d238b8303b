#!/usr/bin/env bash
# Usage: limits_test.sh CARROM CARROM_DRIVE
# The real game under the system's limits on open files and threads: a start that cannot go on says which
# limit it met, in its box and on standard error, and ends with status 1; one that can go on plays, and a match
# started there takes its fee once and plays on. Never an abort, never a hang. A plain user's limit on threads
# needs a display that lets any user in (-ac) and outlives the game's window, its last client (-noreset).
set -euo pipefail
carrom=$1
drive=$2
source "$(dirname "$0")/../../tools/drive/mouse.sh"
source "$(dirname "$0")/message_box.sh"
source "$(dirname "$0")/sound_server.sh"
work=$(mktemp -d)
# A plain user's game reaches its saves in here.
chmod 755 "$work"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# The graphics drivers never free what they load.
export ASAN_OPTIONS=detect_leaks=0
trap 'jobs -p | xargs -r kill -KILL 2>/dev/null || true; wait; rm -rf "$work"' EXIT
cd /

assets=$(dirname "$carrom")/assets
readonly files_said="too many open files" threads_said="too many threads"
log=$work/log

# fresh_saves: an empty data folder, which any user may use.
fresh_saves() {
  rm -rf "$work/data"
  mkdir -m 777 "$work/data"
  export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/data
}

# launch COMMAND...: starts the game through COMMAND, on fresh saves; sets $pid to COMMAND's process, which is
# the game's or strace's.
launch() {
  fresh_saves
  CARROM_LOG=1 "$@" 2>"$log" &
  pid=$! log_lines=0
}

# game: the game's process, which strace's is not.
game() { pgrep -P "$pid" -x carrom || echo "$pid"; }

# outcome WHAT: waits for the home screen or for an error, and says which came first.
outcome() {
  local until=$((SECONDS + patience)) first
  until first=$(grep -m 1 -E '^(scene UIScene|error: .*)$' "$log"); do
    kill -0 "$pid" 2>/dev/null || fail "$1, it ended with nothing said: $(tail -n 5 "$log")"
    ((SECONDS < until)) || fail "$1, it neither showed the home screen nor ended: $(tail -n 5 "$log")"
    sleep 0.05
  done
  [ "$first" = "scene UIScene" ] && echo home || echo error
}

# refused WHAT MESSAGE: the game has stopped, or stops once its box is closed, with MESSAGE on standard error
# and status 1.
refused() {
  local status=0
  [ "${SDL_VIDEODRIVER}" = dummy ] || close_box "$pid" "$log"
  wait "$pid" || status=$?
  ((status == 1)) || fail "$1, it ended with status $status: $(tail -n 5 "$log")"
  grep -qF "$2" "$log" || fail "$1, it said: $(tail -n 5 "$log")"
}

# stops_with WHAT MESSAGE COMMAND...: the game started so stops with MESSAGE in its box and on standard error,
# and status 1.
stops_with() {
  local what=$1 message=$2
  shift 2
  launch "$@"
  refused "$what" "$message"
}

# ends WHAT: SIGTERM ends the game with status 0.
ends() {
  local status=0
  kill -TERM "$(game)"
  wait "$pid" || status=$?
  ((status == 0)) || fail "$1, it ended with status $status: $(tail -n 5 "$log")"
}

# plays WHAT COMMAND...: the game started so shows the home screen, and ends at SIGTERM with status 0.
plays() {
  local what=$1
  shift
  launch "$@"
  [ "$(outcome "$what")" = home ] || fail "$what, it said: $(tail -n 5 "$log")"
  ends "$what"
}

# plays_a_match WHAT COMMAND...: the game started so starts a match at the first table, takes its fee once and
# plays on, and ends at SIGTERM with status 0.
plays_a_match() {
  local what=$1 window
  shift
  launch "$@"
  window=$(timeout $patience xdotool search --sync --onlyvisible --name '^Carrom$') || fail "$what, no window"
  xdotool windowfocus --sync "$window"
  take_mouse "$window" "$log" "$drive"
  press DiscPool Play
  hear 'scene CarromGame' 60 || fail "$what, the match never began: $(tail -n 5 "$log")"
  sleep 5
  kill -0 "$pid" 2>/dev/null || fail "$what, the game ended in the match: $(tail -n 5 "$log")"
  kill "$guide_PID"
  ends "$what"
  grep -q '"Value":4800' "$XDG_DATA_HOME/carrom/DeviceData1.pd" ||
    fail "$what, the wallet is not 4800 after a fee of 200: $(<"$XDG_DATA_HOME/carrom/DeviceData1.pd")"
}

# with_files LIMIT: the game with `ulimit LIMIT` on its open files.
with_files() { exec bash -c "ulimit $1; exec \"\$0\"" "$carrom"; }

# Open files. A limit below what the game may need is refused at once, before any fee can be taken.
for limit in 20 40; do
  stops_with "at $limit open files" "$files_said: the system lets the game have $limit at once, and it needs" \
    with_files "-n $limit"
done
# A soft limit is only a default: the game raises it as far as the hard one.
plays "at a soft limit of 40 open files" with_files "-Sn 40"
# With the sound server's share, at the least that the game accepts, a match starts and plays on.
start_sound_server "$work/sound"
plays_a_match "at 64 open files, with a sound server" with_files "-n 64"
kill "$sound_server"
export SDL_AUDIODRIVER=dummy
# An open that the limit refuses names the limit, not the file's contents.
for asset in pictures/Logo.png fonts/Quicksand-Bold.ttf; do
  stops_with "with no file left for $asset" "$asset: $files_said" \
    strace -f -qq -o /dev/null -P "$assets/$asset" -e trace=openat -e inject=openat:error=EMFILE "$carrom"
done
# So does one of the saves, which are no worse for it: the player is not told to move them away, nor are they.
plays "with saves to come" "$carrom"
saves=$XDG_DATA_HOME/carrom
before=$(ls "$saves")
for save in DeviceData1.pd prefs.db; do
  CARROM_LOG=1 strace -f -qq -o /dev/null -P "$saves/$save" -e trace=openat -e inject=openat:error=EMFILE \
    "$carrom" 2>"$log" &
  pid=$!
  refused "with no file left for $save" "$save: $files_said"
  ! grep -q 'move it away' "$log" || fail "with no file left for $save, it blamed the file: $(<"$log")"
  [ "$(ls "$saves")" = "$before" ] || fail "with no file left for $save, it left: $(ls "$saves")"
done

# Threads, refused from the Nth on that any one thread of the game asks for, through all that a start and an end
# make: the system's own refusal, the first thread of the start, the sound's. Without a display the game says
# why on standard error alone.
# refused_from [N]: the game under strace, which writes down the threads that it asks for, and refuses them
# from each thread's Nth on, if given.
refused_from() {
  exec strace -f -qq -o "$work/threads" -e trace=clone3 ${1:+-e inject=clone3:error=EAGAIN:when=$1+} "$carrom"
}
export SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software
launch refused_from
[ "$(outcome "under strace")" = home ] || fail "under strace, it said: $(<"$log")"
# The sound device opens after the first frame.
sleep 1
ends "under strace"
made=$(awk '$2 ~ /^clone3\(/ { ++made[$1] } END { for (t in made) most = made[t] > most ? made[t] : most; print most }' \
  "$work/threads")
for ((from = 1; from <= made + 1; from += from < made - 20 ? 10 : 1)); do
  what="with threads refused from the ${from}th of $made"
  launch refused_from "$from"
  if [ "$(outcome "$what")" = home ]; then
    ends "$what"
  else
    refused "$what" "$threads_said"
  fi
done
export SDL_VIDEODRIVER=x11
unset SDL_RENDER_DRIVER

# A plain user's limit on threads, which the real graphics driver meets too. Root may raise any limit, so the
# game runs as a user of its own, whose threads are its alone.
if [ "$(id -u)" -ne 0 ]; then
  echo "the limits on threads of a plain user need root to run as one"
  exit 0
fi
user=$((61000 + $$ % 4000))
while getent passwd "$user" >/dev/null || pgrep -U "$user" >/dev/null; do user=$((user + 1)); done
as_user() { exec setpriv --reuid="$user" --regid="$user" --clear-groups bash -c "ulimit -u $1; exec \"\$0\"" "$carrom"; }

# starts_at LIMIT: whether the game comes to the home screen with LIMIT threads; else it has said so and ended.
starts_at() {
  local what="at $1 threads"
  launch as_user "$1"
  if [ "$(outcome "$what")" = home ]; then
    ends "$what"
    return 0
  fi
  refused "$what" "cannot start the game: $threads_said"
  return 1
}
# The least limit that the game starts at, found by halves, leaves it room for all that it does: a match,
# whose pictures need no new thread.
fewest=12 most=400
! starts_at "$fewest" || fail "the game started at $fewest threads"
starts_at "$most" || fail "the game did not start at $most threads"
while ((most - fewest > 1)); do
  if starts_at $(((fewest + most) / 2)); then most=$(((fewest + most) / 2)); else fewest=$(((fewest + most) / 2)); fi
done
plays_a_match "at $most threads" as_user "$most"
echo "as a user of its own the game starts at $most threads and no fewer"
