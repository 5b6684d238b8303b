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

"$monkey" --rich --actions 0 --data "$work/veteran" >/dev/null

# A page of the store's table overwritten, or a member of the player's record given a value that no record holds.
damage_store() {
  head -c 4096 /dev/zero | tr '\0' Z | dd of="$1/prefs.db" bs=4096 seek=7 conv=notrunc status=none
}
damage_record() { sed -i 's/"TotalGamePlayed":900/"TotalGamePlayed":-5/' "$1/DeviceData1.pd"; }

kills=0
for damage in damage_store damage_record; do
  cp -r "$work/veteran" "$work/damaged"
  "$damage" "$work/damaged"
  # A start that was not ended, and the one after it, which counts one more launch: a start that was ended
  # before it had written anything is followed by one that is the first.
  cp -r "$work/damaged" "$work/once"
  start "$work/once" | grep -qF "$told" || fail "$damage: the player was not told"
  state "$work/once" >"$work/once.state"
  cp -r "$work/once" "$work/twice"
  start "$work/twice" >/dev/null
  state "$work/twice" >"$work/twice.state"

  for call in "${calls[@]}"; do
    for ((n = 1; ; ++n)); do
      rm -rf "$work/killed"
      cp -r "$work/damaged" "$work/killed"
      where="$damage, killed at $call number $n"
      status=0
      seen=$(start "$work/killed" strace -f -qq -o /dev/null -e trace="$call" -e inject="$call:signal=KILL:when=$n") ||
        status=$?
      # A start that this call did not end shows that there are no more of it.
      ((status != 0)) || break
      ((status == 137)) || fail "$where: it ended with status $status"
      ((++kills))
      again=$(start "$work/killed")
      grep -qF '"scene":"UIScene"' <<<"$again" || fail "$where: the next start did not reach home: $again"
      grep -qF "$told" <<<"$seen$again" || fail "$where: the player was never told"
      state "$work/killed" >"$work/killed.state"
      cmp -s "$work/killed.state" "$work/once.state" || cmp -s "$work/killed.state" "$work/twice.state" ||
        fail "$where: after the next start the folder differs from a start that was not ended:
$(diff "$work/twice.state" "$work/killed.state" | head -n 20)"
    done
  done
  rm -rf "$work/damaged" "$work/once" "$work/twice"
done
((kills > 20)) || fail "only $kills kills: is strace's fault injection working?"
echo "$kills kills, none cost more than the damage"
