#!/usr/bin/env bash
# Usage: broken_assets_test.sh CMAKE BUILD_FOLDER
# Installs the game, and breaks its assets one at a time: both programs must fail, and name the file.
set -euo pipefail
cmake=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
cd /

fail() { echo "$*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$work/game" >/dev/null
cp "$build/carrom-drive" "$work/game/bin"

carrom() { timeout 300 "$work/game/bin/carrom"; }
carrom-drive() { printf '%s\n' 'wait 1' "picture $work/home.png" | "$work/game/bin/carrom-drive" --screen 270x480; }
garble() { echo "something else" >"$1"; }

carrom-drive >/dev/null || fail "the installed game does not run"

for asset in pictures/Logo.png pictures.json sounds/pot_1.wav fonts/Quicksand-Bold.ttf data/Chat.json; do
  file=$work/game/share/carrom/$asset
  cp "$file" "$work/sound_copy"
  for harm in rm garble; do
    $harm "$file"
    for program in carrom carrom-drive; do
      status=0
      said=$($program 2>&1) || status=$?
      [[ $status == 1 && $said == *"$asset"* ]] || fail "after $harm $asset, $program ended with $status: $said"
    done
  done
  cp "$work/sound_copy" "$file"
done
