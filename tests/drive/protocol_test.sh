#!/usr/bin/env bash
# Talks to the real carrom-drive, given as the argument, as an outside program would: a line, then its answer.
set -euo pipefail
drive=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
unset DISPLAY WAYLAND_DISPLAY

fail() { echo "$*" >&2; exit 1; }

# expect COMMAND PATTERN: the answer must match the extended regular expression.
expect() {
  echo "$1" >&"${game[1]}"
  read -r -t 120 answer <&"${game[0]}" || fail "no answer to: $1"
  [[ $answer =~ $2 ]] || fail "$1 was answered with $answer"
}
ok='^\{"ok":true\}$'
refused='^\{"ok":false,"error":".+"\}$'

coproc game { "$drive" --data "$folder/data" --seed 7 --screen 270x480 --now 2026-05-04T10:00:00; }
pid=$game_PID
expect look '^\{"ok":true,"scene":"UIScene","coins":5000,"diamonds":5,"texts":\[".+\],"controls":\[\{"name":.+\],"pieces":\[\]\}$'
for command in 'wait 0.5' 'clock -3600' 'net off' 'net on' 'down 1 2' 'move -5 900.5' up back pause 'wait 1' \
  resume "picture $folder/a picture.png"; do
  expect "$command" "$ok"
done
for command in '' dance wait 'wait soon' 'wait -1' 'wait nan' 'net maybe' 'down 1' 'down 1 2 3' up 'back twice' \
  'tap Nonesuch' $'tap \xff' "picture $folder/no/folder.png"; do
  expect "$command" "$refused"
done
input=${game[1]}
exec {input}>&-
wait "$pid" || fail "it did not end normally"

[ "$(head -c 4 "$folder/a picture.png" | tail -c 3)" = PNG ] || fail "no picture"
[ -s "$folder/data/prefs.db" ] || fail "nothing was saved"

for options in --seed '--seed x' '--screen 0x0' '--now 2026-02-30T00:00:00' '--zone Mars/Olympus' '--zone /etc/passwd' \
  '--colour red'; do
  # shellcheck disable=SC2086
  "$drive" $options </dev/null 2>/dev/null && fail "it took $options"
done
exit 0
