#!/usr/bin/env bash
# Usage: start_faults_test.sh CARROM_DRIVE CARROM_MONKEY
# A start on a veteran's save whose newest commits are still in the store's log, with one call of the disk failing
# (each look at, open, read and lock of the store and its folder, with EIO, ENOSPC and EROFS), either stops with
# the reason and changes nothing, or loads exactly what a sound start loads. None moves the store aside or starts
# the player afresh. The same for the opens and reads of a damaged store's salvage, with EIO.
set -euo pipefail
# The leak checker of a sanitized build cannot run under strace, through which these starts fail.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
drive=$1
monkey=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
calls=(newfstatat openat pread64 fcntl flock)
errors=(EIO ENOSPC EROFS)
not_saved="Your progress cannot be saved just now. The disk may be full or read-only."
told="Some of your saved progress was damaged. All that could still be read has been kept."
export drive work not_saved told

fail() { echo "$*" >&2; exit 1; }

# One start on the folder $1 with a look and a quit; prints what the look saw, but for the notices of a save that
# failed and of damage, which a save that failed in play tells at the next start instead. Any further arguments
# go before the game.
start() {
  local folder=$1
  shift
  printf 'look\n' | "$@" "$drive" --data "$folder" --screen 540x960 | sed "s/,\"$not_saved\"//; s/,\"$told\"//"
}

# All that a start that stops may not change in a folder: its files by name and contents. The lock's file and the
# log's index hold nothing of the player's.
files() {
  (
    cd "$1"
    ls -1A | grep -vxE '\.lock|prefs\.db-shm'
    for file in *; do [ ! -f "$file" ] || [ "$file" = prefs.db-shm ] || cksum "$file"; done
  )
}

# strace's options that keep it to the store, what goes with it, and the folder.
traced_in() {
  local file
  for file in . .lock prefs.db prefs.db-wal prefs.db-shm prefs.db-journal prefs.db.new prefs.db.salvage; do
    echo "-P $1/$file"
  done
}

# SAVE CALL N ERROR: a start on a copy of SAVE whose Nth CALL fails with ERROR. Says what went wrong, if anything.
fault_once() {
  local save=$1 call=$2 n=$3 error=$4
  local folder=$work/$save.$call.$n.$error where="$save, $call number $n failing with $error" status=0 seen
  cp -r "$work/$save" "$folder"
  # shellcheck disable=SC2046
  seen=$(start "$folder" timeout 20 strace -f -qq -o /dev/null $(traced_in "$folder") -e trace="$call" \
    -e inject="$call:error=$error:when=$n" 2>"$folder.reason") || status=$?
  if ((status == 0)); then
    [ "$seen" = "$(cat "$work/$save.seen")" ] || { echo "$where: it loaded otherwise:"; diff <(tr , '\n' <"$work/$save.seen") <(tr , '\n' <<<"$seen"); return 0; }
    [ "$save" != logged ] || ! ls "$folder" | grep -q "\\.damaged" || { echo "$where: it moved a sound file aside"; return 0; }
    # What it saved as it played, or failed to, the next start loads as after a sound start.
    seen=$(start "$folder" 2>/dev/null)
    [ "$seen" = "$(cat "$work/$save.again")" ] || { echo "$where: the next start loaded otherwise:"; diff <(tr , '\n' <"$work/$save.again") <(tr , '\n' <<<"$seen"); return 0; }
  else
    ((status == 1)) || { echo "$where: it ended with status $status"; return 0; }
    grep -q . "$folder.reason" || { echo "$where: it stopped without a reason"; return 0; }
    files "$folder" >"$folder.state"
    cmp -s "$folder.state" "$work/$save.files" || {
      echo "$where: it stopped and changed the folder:"
      diff "$work/$save.files" "$folder.state" | head
      return 0
    }
  fi
  rm -rf "$folder" "$folder.state" "$folder.reason"
}
export -f start files traced_in fault_once

"$monkey" --rich --actions 0 --data "$work/veteran" >/dev/null
# A claim of the free coins, and a kill before any of it reached the store itself.
cp -r "$work/veteran" "$work/logged"
(printf 'tap FreeCoins\nwait 1\ntap ClaimFreeCoins\nwait 3\n' |
  strace -f -qq -o /dev/null -P "$work/logged/prefs.db" -e trace=pwrite64 -e inject=pwrite64:signal=KILL:when=1 \
    "$drive" --data "$work/logged" --screen 540x960 >/dev/null 2>&1) 2>/dev/null || true
[ -s "$work/logged/prefs.db-wal" ] || fail "the claim is not in the store's log"
# A page of the store's table overwritten, and the store's header, which its salvage reads through copies that
# begin soundly.
cp -r "$work/veteran" "$work/damaged"
head -c 4096 /dev/zero | tr '\0' Z | dd of="$work/damaged/prefs.db" bs=4096 seek=7 conv=notrunc status=none
cp -r "$work/veteran" "$work/headless"
dd if=/dev/zero of="$work/headless/prefs.db" bs=100 count=1 conv=notrunc status=none

for save in logged damaged headless; do
  files "$work/$save" >"$work/$save.files"
  cp -r "$work/$save" "$work/$save.sound"
  # shellcheck disable=SC2046
  start "$work/$save.sound" strace -f -qq -o "$work/$save.calls" $(traced_in "$work/$save.sound") \
    -e trace="$(IFS=,; echo "${calls[*]},read")" >"$work/$save.seen" 2>/dev/null
  start "$work/$save.sound" >"$work/$save.again" 2>/dev/null
done
grep -qF '"coins":250005300' "$work/logged.seen" || fail "a sound start lost the claim: $(cat "$work/logged.seen")"

# Every failure of each call, side by side; of a damaged store, its opens and reads, among them the salvage's,
# which SQLite takes alike whatever the error.
for save in logged damaged headless; do
  for call in "${calls[@]}" read; do
    [ "$save" = logged ] || [ "$call" = openat ] || [ "$call" = pread64 ] || [ "$call" = read ] || continue
    [ "$save" != logged ] || [ "$call" != read ] || continue
    count=$(grep -cE "^[0-9]+ +$call\(" "$work/$save.calls" || true)
    for ((n = 1; n <= count; ++n)); do
      if [ "$save" = logged ]; then
        for error in "${errors[@]}"; do echo "$save $call $n $error"; done
      else
        echo "$save $call $n EIO"
      fi
    done
  done
done >"$work/faults"
faults=$(wc -l <"$work/faults")
((faults > 300)) || fail "only $faults calls to fail: is strace tracing the game?"
xargs -P 4 -L 1 bash -o pipefail -c 'fault_once "$@" || echo "$*: the fault could not be tried"' _ \
  <"$work/faults" >"$work/wrong" 2>&1
[ ! -s "$work/wrong" ] ||
  fail "$(grep -c ' failing with ' "$work/wrong") of $faults faults went wrong:"$'\n'"$(head -n 40 "$work/wrong")"
echo "$faults single faults, each stopped the start unchanged or loaded what a sound start loads"
