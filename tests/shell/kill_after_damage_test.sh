#!/usr/bin/env bash
# Usage: kill_after_damage_test.sh CARROM_DRIVE CARROM_MONKEY
# The first start on a damaged save, ended with SIGKILL at each step that changes a file, and started once more,
# ends where a start that was not ended does: the same rows, records and files kept aside, and the player told.
set -euo pipefail
drive=$1
monkey=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
told="Some of your saved progress was damaged. All that could still be read has been kept."
# The calls by which the game changes a file, or makes a change last.
calls=(pwrite64 write ftruncate fsync fdatasync rename renameat renameat2 unlink unlinkat)
export drive work told

fail() { echo "$*" >&2; exit 1; }

# One start on the folder $1: a look at once, a second of play, and a quit; prints what the look saw. Any further
# arguments go before the game, which a kill may end.
start() {
  local folder=$1
  shift
  printf 'look\nwait 1\n' | "$@" "$drive" --data "$folder" --screen 540x960 2>/dev/null | sed -n 1p
}

# What a folder holds: its files by name, the records and what was kept aside as they are, and the store's rows.
state() {
  (
    cd "$1"
    ls -1
    for file in DeviceData.pd DeviceData1.pd *.damaged*; do [ ! -f "$file" ] || cksum "$file"; done
    sqlite3 "file:prefs.db?immutable=1" "SELECT key, quote(value) FROM prefs ORDER BY key"
  )
}

# strace's options that keep it to the files of the folder $1 that a start may change: the folder itself, the
# records, the store and what SQLite keeps beside it, their drafts and what was moved aside.
traced_in() {
  local file store
  for file in . DeviceData.pd DeviceData1.pd DeviceData.pd.{new,damaged} DeviceData1.pd.{new,damaged}; do
    echo "-P $1/$file"
  done
  for store in prefs.db prefs.db.new prefs.db.damaged; do
    for file in "$store" "$store-wal" "$store-shm" "$store-journal"; do echo "-P $1/$file"; done
  done
}

# FOLDER OPTIONS... COMMAND...: runs the command under strace, kept to the files of FOLDER. The leak checker
# cannot work under strace; the start after it checks.
traced() {
  local folder=$1
  shift
  # shellcheck disable=SC2046
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -qq $(traced_in "$folder") "$@"
}

# DAMAGE CALL N: the first start on the save damaged by DAMAGE, ended at the Nth CALL, and one more start. Says
# what went wrong, if anything.
kill_once() {
  local damage=$1 call=$2 n=$3
  local folder=$work/$damage.$call.$n where="$damage, killed at $call number $n" status=0 seen again
  cp -r "$work/$damage" "$folder"
  seen=$(start "$folder" traced "$folder" -o /dev/null -e trace="$call" -e inject="$call:signal=KILL:when=$n") ||
    status=$?
  ((status == 137)) || { echo "$where: it ended with status $status"; return; }
  again=$(start "$folder")
  grep -qF '"scene":"UIScene"' <<<"$again" || { echo "$where: the next start did not reach home: $again"; return; }
  grep -qF "$told" <<<"$seen$again" || { echo "$where: the player was never told"; return; }
  state "$folder" >"$folder.state"
  # A start that was ended before it had written anything is followed by one that is the first.
  cmp -s "$folder.state" "$work/$damage.once" || cmp -s "$folder.state" "$work/$damage.twice" || {
    echo "$where: after the next start the folder differs from a start that was not ended:"
    diff "$work/$damage.twice" "$folder.state" | head -n 20
    return 0
  }
  rm -rf "$folder" "$folder.state"
}
export -f start state traced_in traced kill_once

"$monkey" --rich --actions 0 --data "$work/veteran" >/dev/null

# A page of the store's table overwritten, a member of the player's record given a value that no record holds, or
# both.
damage_store() {
  head -c 4096 /dev/zero | tr '\0' Z | dd of="$1/prefs.db" bs=4096 seek=7 conv=notrunc status=none
}
damage_record() { sed -i 's/"TotalGamePlayed":900/"TotalGamePlayed":-5/' "$1/DeviceData1.pd"; }
damage_both() {
  damage_store "$1"
  damage_record "$1"
}

for damage in store record both; do
  cp -r "$work/veteran" "$work/$damage"
  "damage_$damage" "$work/$damage"
  # A start that was not ended, with its steps counted, and the one after it, which counts one more launch.
  cp -r "$work/$damage" "$work/$damage.counted"
  seen=$(start "$work/$damage.counted" traced "$work/$damage.counted" -o "$work/$damage.calls" \
    -e trace="$(IFS=,; echo "${calls[*]}")")
  grep -qF "$told" <<<"$seen" || fail "$damage: the player was not told"
  state "$work/$damage.counted" >"$work/$damage.once"
  start "$work/$damage.counted" >/dev/null
  state "$work/$damage.counted" >"$work/$damage.twice"
done

# Every kill of each, side by side.
for damage in store record both; do
  for call in "${calls[@]}"; do
    count=$(grep -cE "^[0-9]+ +$call\(" "$work/$damage.calls" || true)
    for ((n = 1; n <= count; ++n)); do echo "$damage $call $n"; done
  done
done >"$work/kills"
kills=$(wc -l <"$work/kills")
((kills > 20)) || fail "only $kills steps change a file: is strace tracing the game?"
xargs -P "$(nproc)" -L 1 bash -o pipefail -c 'kill_once "$@" || echo "$*: the kill could not be tried"' _ \
  <"$work/kills" >"$work/faults" 2>&1
[ ! -s "$work/faults" ] || fail "$(head -n 40 "$work/faults")"
echo "$kills kills, none cost more than the damage"
