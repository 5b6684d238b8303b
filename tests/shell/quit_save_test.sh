#!/usr/bin/env bash
# Usage: quit_save_test.sh CARROM CARROM_DRIVE
# A save that fails as the game quits is told on standard error and in the exit status, by the game ended as a
# desktop ends it and by the driver; a quit that saves is not.
set -euo pipefail
carrom=$1
drive=$2
work=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/home
# The leak checker cannot work under strace.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
log=$work/log
lost="the game could not save as it closed, and what changed since its last save is lost"
kept="the game could not write all of its files as it closed; its next start writes them from what it kept"
cd /

fail() { echo "$*" >&2; exit 1; }

# PID: the process catches SIGTERM, which its window system then turns into a quit.
catches_term() {
  local mask
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) && [ -n "$mask" ] && (((16#$mask >> 14) & 1))
}

# FOLDER COMMAND...: runs the command, in this process, with every write of the player's file in FOLDER failing,
# as on a full disk.
record_fails() {
  local folder=$1
  shift
  exec strace -f -qq -o /dev/null -P "$folder/DeviceData1.pd.new" -e trace=openat -e inject=openat:error=ENOSPC "$@"
}

# FOLDER COMMAND...: the same with every write of the store's log failing, so that no commit is kept.
store_fails() {
  local folder=$1
  shift
  exec strace -f -qq -o /dev/null -P "$folder/prefs.db-wal" -e trace=pwrite64 -e inject=pwrite64:error=ENOSPC "$@"
}

# WHAT STATUS [TOLD]: the quit ended with STATUS, and said TOLD exactly when it failed to save; a sound quit
# said neither.
quit_said() {
  local what=$1 status=$2 told=${3:-}
  if ((status == 0)); then
    if grep -qF -e "$lost" -e "$kept" "$log"; then fail "$what it said that it could not save: $(<"$log")"; fi
  else
    ((status == 1)) || fail "$what it ended with status $status"
    grep -qF "$told" "$log" || fail "$what it said: $(<"$log")"
  fi
}

# What the driver's quit says: that the store kept all, when only the player's file failed; that the changes are
# lost, when the store's commit failed; nothing, when the save succeeded.
folder=$work/driven
for fault in record store none; do
  status=0
  case $fault in
    record) printf 'look\nwait 1\n' | record_fails "$folder" "$drive" --data "$folder" >/dev/null 2>"$log" || status=$? ;;
    store) printf 'look\nwait 1\n' | store_fails "$folder" "$drive" --data "$folder" >/dev/null 2>"$log" || status=$? ;;
    none) printf 'look\n' | "$drive" --data "$folder" >/dev/null 2>"$log" || status=$? ;;
  esac
  case $fault in
    record) told="$kept: cannot write $folder/DeviceData1.pd: No space left on device" ;;
    store) told="$lost: $folder/prefs.db: database or disk is full" ;;
    none) told= ;;
  esac
  quit_said "when the driver's save failed in the $fault" "$status" "$told"
  [ "$fault" = none ] || ((status != 0)) || fail "the driver's quit said nothing of a save that failed in the $fault"
  [ "$fault" != none ] || ((status == 0)) || fail "the driver's sound quit ended with status $status"
done

# The game itself, ended by SIGTERM as a desktop ends it, once it has a window and has tried its first save.
folder=$XDG_DATA_HOME/carrom
for fault in yes no; do
  if [ "$fault" = yes ]; then
    record_fails "$folder" "$carrom" 2>"$log" &
  else
    "$carrom" 2>"$log" &
  fi
  pid=$!
  # Under strace the game is its child.
  game=
  for _ in $(seq 600); do
    [ -n "$game" ] || game=$(pgrep -P "$pid" -x carrom || ([ "$fault" = no ] && echo "$pid")) || true
    if [ -n "$game" ] && catches_term "$game" && { grep -qF "cannot write" "$log" || [ -f "$folder/prefs.db" ]; }; then
      break
    fi
    sleep 0.1
  done
  [ -n "$game" ] || fail "the game did not start: $(<"$log")"
  kill -TERM "$game"
  status=0
  wait "$pid" || status=$?
  pid=
  quit_said "when the game's last save $([ "$fault" = yes ] && echo failed || echo succeeded)" "$status" \
    "$kept: cannot write $folder/DeviceData1.pd: No space left on device"
  [ "$fault" = no ] || ((status != 0)) || fail "the game's quit said nothing of a save that failed"
  [ "$fault" = yes ] || ((status == 0)) || fail "the game's sound quit ended with status $status"
done
