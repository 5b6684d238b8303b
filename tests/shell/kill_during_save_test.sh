#!/usr/bin/env bash
# Usage: kill_during_save_test.sh CARROM_DRIVE
# A spin of the prize wheel and the collection of its prize, ended with SIGKILL at each call by which the game
# writes, syncs or renames a file (the store's commits, the records' drafts, their renames), and started again:
# the next start holds what a quit before the spin, before the collection or after it holds, and never sets
# anything aside as damaged.
set -euo pipefail
# The leak checker of a sanitized build cannot run under strace, through which these starts fail.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
calls=(pwrite64 write fsync fdatasync ftruncate rename unlink)
spin='look\ntap PrizeWheel\nwait 1\ntap Spin\nwait 10\n'
collect='tap CollectPrize\nwait 3\nlook\n'
export drive work spin collect

fail() { echo "$*" >&2; exit 1; }

# FOLDER: what a start on FOLDER holds: the wallet that it shows, and the free spins and the prize that waits on
# the wheel in the store.
holds() {
  local seen rows
  seen=$(printf 'look\n' | "$drive" --data "$1" --screen 540x960 2>/dev/null)
  rows=$(sqlite3 "$1/prefs.db" \
    "SELECT key, value FROM prefs WHERE key IN ('FreeSpinValueTotal', 'OwedSpinSegment') ORDER BY key")
  echo "$(grep -o '"coins":[0-9.]*,"diamonds":[0-9]*' <<<"$seen") ${rows//$'\n'/ }"
}

# FOLDER: that start holds what one of the quits does.
held_by_a_quit() {
  local held=$1
  grep -qxF "$held" "$work/quits"
}

# CALL N: the spin ended at the Nth CALL, and the next start; says what went wrong, if anything.
kill_once() {
  local call=$1 n=$2 folder=$work/$1.$2 status=0 held
  cp -r "$work/before" "$folder"
  # shellcheck disable=SC2059
  (printf "$spin$collect" |
    strace -f -qq -o /dev/null -e trace="$call" -e inject="$call:signal=KILL:when=$n" \
    "$drive" --data "$folder" --screen 540x960 >/dev/null) 2>/dev/null || status=$?
  # A run may make a call fewer than the one that was counted, and then ends as it should.
  ((status == 137 || status == 0)) || { echo "killed at $call number $n, it ended with status $status"; return; }
  held=$(holds "$folder")
  if ! held_by_a_quit "$held"; then
    echo "killed at $call number $n, the next start holds $held"
  elif ls "$folder" | grep -q damaged; then
    echo "killed at $call number $n, the next start set aside $(ls "$folder" | grep damaged)"
  elif [ "$(holds "$folder")" != "$held" ]; then
    echo "killed at $call number $n, a second start holds otherwise than the first"
  fi
  rm -rf "$folder"
}
export -f holds held_by_a_quit kill_once

printf 'look\n' | "$drive" --data "$work/before" --screen 540x960 >/dev/null
cp -r "$work/before" "$work/spun"
cp -r "$work/before" "$work/collected"
# What a start holds after a quit before the spin, after it with the prize waiting, and after the collection.
holds "$work/before" >"$work/quits"
# shellcheck disable=SC2059
printf "$spin" | "$drive" --data "$work/spun" --screen 540x960 >/dev/null
holds "$work/spun" >>"$work/quits"
# How many of each call the whole that is not ended makes.
# shellcheck disable=SC2059
printf "$spin$collect" | strace -f -qq -o "$work/trace" -e trace="$(IFS=,; echo "${calls[*]}")" \
  "$drive" --data "$work/collected" --screen 540x960 >/dev/null
holds "$work/collected" >>"$work/quits"
[ "$(sort -u "$work/quits" | wc -l)" = 3 ] || fail "the spin and its collection do not make three holdings: $(<"$work/quits")"
for call in "${calls[@]}"; do
  count=$(grep -c " $call(" "$work/trace" || true)
  for ((n = 1; n <= count; n++)); do echo "$call $n"; done
done >"$work/kills"
faults=$(xargs -P 4 -L 1 bash -c 'kill_once "$0" "$1"' <"$work/kills")
[ -z "$faults" ] || fail "$faults"
echo "$(wc -l <"$work/kills") kills during a spin and its saves: each next start held what a quit does"
