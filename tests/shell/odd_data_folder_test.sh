#!/usr/bin/env bash
# Usage: odd_data_folder_test.sh CARROM_DRIVE CARROM_MONKEY
# What another program, a backup or a mistake can leave in a veteran's data folder, each met by a real start: the
# start answers within seconds, never plays on an older store than the last commit, never lets a second copy in,
# and a salvage that was killed leaves nothing behind once the next start has run.
set -euo pipefail
# The leak checker of a sanitized build cannot run under strace, through which these starts fail.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
drive=$1
monkey=$2
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
# Long enough for the game to wait out a program that holds its store, and answer.
answer_within=15
newest='"coins":250005300'
veteran='"coins":250005000'

fail() { echo "$*" >&2; exit 1; }

# FOLDER [COMMAND...]: one start with a look and a quit, the command before the game; prints what the look saw,
# leaves its standard error in FOLDER.reason and its status in FOLDER.status.
start() {
  local folder=$1 status=0
  shift
  (printf 'look\n' | timeout "$answer_within" "$@" "$drive" --data "$folder" --screen 540x960 2>"$folder.reason") ||
    status=$?
  echo "$status" >"$folder.status"
}

# The files of a folder by name and contents, but for the lock's file and the log's index, which hold nothing of
# the player's.
files() {
  (
    cd "$1"
    ls -1A | grep -vxE '\.lock|prefs\.db-shm'
    for file in *; do [ ! -f "$file" ] || [ "$file" = prefs.db-shm ] || cksum "$file"; done
  )
}

# FOLDER WORDS: the start stopped with WORDS (an extended regular expression) on standard error, and changed
# nothing.
stopped_unchanged() {
  local folder=$1 words=$2
  [ "$(cat "$folder.status")" = 1 ] || fail "$folder: it ended with status $(cat "$folder.status"), not 1"
  grep -qE "$words" "$folder.reason" || fail "$folder: it did not say \"$words\": $(cat "$folder.reason")"
  cmp -s <(files "$folder") "$folder.files" || fail "$folder: it changed the folder: $(diff "$folder.files" <(files "$folder"))"
}

# NAME SAVE: a copy of SAVE to try a case on, whose files are noted.
folder_for() {
  cp -r "$work/$2" "$work/$1"
  echo "$work/$1"
}

note_files() { files "$1" >"$1.files"; }

"$monkey" --rich --actions 0 --data "$work/veteran" >/dev/null
"$monkey" --actions 0 --data "$work/new" >/dev/null
# A claim of the free coins, killed before any of it reached the store itself: it is in the store's log alone.
cp -r "$work/veteran" "$work/logged"
(printf 'tap FreeCoins\nwait 1\ntap ClaimFreeCoins\nwait 3\n' |
  strace -f -qq -o /dev/null -P "$work/logged/prefs.db" -e trace=pwrite64 -e inject=pwrite64:signal=KILL:when=1 \
    "$drive" --data "$work/logged" --screen 540x960 >/dev/null 2>&1) 2>/dev/null || true
[ -s "$work/logged/prefs.db-wal" ] || fail "the claim is not in the store's log"

# SECONDS: another program holds the logged store's lock for that long as the game starts; prints what the start
# saw, and checks that a start that stopped changed nothing, before the other program commits.
held_for() {
  local folder=$work/held.$1 line
  cp -r "$work/logged" "$folder"
  note_files "$folder"
  coproc HOLDER { exec sqlite3 "$folder/prefs.db"; }
  # Bash forgets a coprocess as it ends.
  local holder=$HOLDER_PID
  printf "PRAGMA locking_mode = EXCLUSIVE;\nBEGIN EXCLUSIVE;\nUPDATE prefs SET value = value WHERE key = 'Level';\n" \
    >&"${HOLDER[1]}"
  printf "SELECT 'held';\n.system sleep %s\nCOMMIT;\n.quit\n" "$1" >&"${HOLDER[1]}"
  read -r line <&"${HOLDER[0]}" && read -r line <&"${HOLDER[0]}"
  [ "$line" = held ] || fail "the other program could not hold the store: $line"
  start "$folder"
  [ "$(cat "$folder.status")" = 0 ] || stopped_unchanged "$folder" "another program holds it"
  wait "$holder"
}

# Held for a moment: the start waits, and plays on the newest commits.
seen=$(held_for 1.5)
grep -qF "$newest" <<<"$seen" || fail "a store held for a moment: the start loaded ${seen:0:120}"
# Held for longer than the game waits: the start stops, unchanged, and says why; the next one has the claim.
seen=$(held_for 8)
[ "$(cat "$work/held.8.status")" = 1 ] || fail "a store held for long: the start loaded ${seen:0:120}"
grep -qF "$newest" <<<"$(start "$work/held.8")" || fail "after a store was held, the next start lost the claim"

# Pipes, a device and a folder in place of the game's files, its drafts and the store's logs: refused, unchanged,
# without a wait.
for name in prefs.db prefs.db-wal prefs.db-shm prefs.db-journal prefs.db.new DeviceData1.pd DeviceData.pd.new \
  DeviceData1.pd.new; do
  for kind in pipe folder device; do
    folder=$(folder_for "$kind.$name" veteran)
    case $kind in
      pipe) rm -f "$folder/$name" && mkfifo "$folder/$name" ;;
      folder) rm -f "$folder/$name" && mkdir "$folder/$name" ;;
      device) rm -f "$folder/$name" && { mknod "$folder/$name" c 1 3 2>/dev/null || continue; } ;;
    esac
    note_files "$folder"
    start "$folder" >/dev/null
    stopped_unchanged "$folder" "$name( is a $kind|: Is a directory)"
  done
done
# A folder named as the store's draft, with no store: not renamed into the store's place.
folder=$(folder_for draft-folder veteran)
rm "$folder/prefs.db" && mkdir "$folder/prefs.db.new"
note_files "$folder"
start "$folder" >/dev/null
stopped_unchanged "$folder" "prefs\.db\.new is a folder"

# The rollback journal of a new player's store beside a veteran's, sound, damaged in its table or in its header:
# refused, unchanged, since played back it would write the new player's pages over the veteran's store; once it
# is moved away, the veteran plays on.
mkdir "$work/journal-of-new" && cp "$work/new/prefs.db" "$work/journal-of-new/prefs.db"
(printf 'PRAGMA journal_mode = DELETE;\nPRAGMA cache_size = 1;\nBEGIN;\nUPDATE prefs SET value = 0;\n.system kill -9 $PPID\n' |
  sqlite3 "$work/journal-of-new/prefs.db" >/dev/null 2>&1) 2>/dev/null || true
[ -s "$work/journal-of-new/prefs.db-journal" ] || fail "no rollback journal could be made"
for damage in none table header; do
  folder=$(folder_for "journal.$damage" veteran)
  case $damage in
    table) head -c 4096 /dev/zero | tr '\0' Z | dd of="$folder/prefs.db" bs=4096 seek=7 conv=notrunc status=none ;;
    header) dd if=/dev/zero of="$folder/prefs.db" bs=100 count=1 conv=notrunc status=none ;;
  esac
  cp "$work/journal-of-new/prefs.db-journal" "$folder/"
  note_files "$folder"
  start "$folder" >/dev/null
  stopped_unchanged "$folder" "prefs\.db-journal is a rollback journal that prefs\.db cannot have left"
  rm "$folder/prefs.db-journal"
  seen=$(start "$folder")
  grep -qF "$veteran" <<<"$seen" || fail "$damage, its journal moved away: the start loaded ${seen:0:120}"
done

# A second copy, while the first plays on, is refused and told the first one's process number, whichever way each
# copy meets the folder: as it is, with its open failing, or with it unlistable (mode 0333, to a player who may
# write it but not read it).
as_player=()
((EUID != 0)) || as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
# WAY FOLDER: the folder's mode for a copy that starts that way, and the words before the game.
ready_for() {
  chmod "$([ "$1" = unlistable ] && echo 0333 || echo 0755)" "$2"
  echo "${as_player[*]}"
  [ "$1" != unopenable ] || echo "strace -f -qq -o /dev/null -P $2 -e trace=openat -e inject=openat:error=EACCES"
}
for first in plain unopenable unlistable; do
  for second in plain unopenable unlistable; do
    folder=$(folder_for "copies.$first.$second" veteran)
    [ "${#as_player[@]}" = 0 ] || chown -R nobody "$folder"
    # shellcheck disable=SC2046
    coproc FIRST { exec $(ready_for "$first" "$folder") "$drive" --data "$folder" --screen 540x960 2>/dev/null; }
    first_pid=$FIRST_PID
    echo look >&"${FIRST[1]}"
    read -r line <&"${FIRST[0]}"
    grep -qF "$veteran" <<<"$line" || fail "$first: the first copy did not start: ${line:0:120}"
    # Under strace, the game is the tracer's child.
    game=$(pgrep -P "$first_pid" || echo "$first_pid")
    note_files "$folder"
    # shellcheck disable=SC2046
    start "$folder" $(ready_for "$second" "$folder") >/dev/null
    stopped_unchanged "$folder" "process $game,"
    exec {FIRST[1]}>&-
    wait "$first_pid"
  done
done
# Where neither the folder nor a file in it can be opened for a lock, the start stops rather than go on unlocked.
folder=$(folder_for unlockable veteran)
note_files "$folder"
start "$folder" strace -f -qq -o /dev/null -P "$folder" -P "$folder/.lock" -e trace=openat \
  -e inject=openat:error=EACCES >/dev/null
stopped_unchanged "$folder" "cannot keep a second copy of the game out of"

# A salvage killed as it reads its copies of a damaged store leaves them in the data folder, where the next start
# removes them; nothing is left where temporary files go.
cp -r "$work/veteran" "$work/headless"
dd if=/dev/zero of="$work/headless/prefs.db" bs=100 count=1 conv=notrunc status=none
folder=$(folder_for salvage headless)
mkdir "$work/tmp"
export TMPDIR=$work/tmp
start "$folder" strace -f -qq -o /dev/null -P "$folder/prefs.db.salvage/copy-4096-100.db" -e trace=openat \
  -e inject=openat:signal=KILL >/dev/null
[ "$(cat "$folder.status")" = 137 ] || fail "the salvage was not killed: status $(cat "$folder.status")"
[ -d "$folder/prefs.db.salvage" ] || fail "the killed salvage left its copies elsewhere"
seen=$(start "$folder")
grep -qF "$veteran" <<<"$seen" || fail "after a killed salvage, the next start loaded ${seen:0:120}"
[ ! -e "$folder/prefs.db.salvage" ] || fail "the next start left the killed salvage's copies"
[ -z "$(ls -A "$work/tmp")" ] || fail "a salvage left $(ls -A "$work/tmp") where temporary files go"

# A salvage on a full disk, whose folder, sound start or copy cannot be made, stops the start unchanged rather
# than keep the less that it reads without them.
for made in "mkdir prefs.db.salvage" "openat prefs.db.salvage/sound-4096.db" \
  "openat prefs.db.salvage/copy-4096-100.db"; do
  read -r call name <<<"$made"
  folder=$(folder_for "full.${name//\//.}" headless)
  note_files "$folder"
  start "$folder" strace -f -qq -o /dev/null -P "$folder/$name" -e trace="$call" -e inject="$call:error=ENOSPC" \
    >/dev/null
  stopped_unchanged "$folder" "No space left on device|database or disk is full|unable to open"
done

echo "every odd entry was refused in time, no start went back in time, no second copy came in"
