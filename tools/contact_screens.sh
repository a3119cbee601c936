#!/bin/bash
# Plays the screens of the tests that FILTER picks, keeps each moment that those tests mark (the screen as it
# opens, mid-play and finished), at the design size and in a small window, and lays the shots of each screen
# out side by side, twelve to a sheet, in FOLDER.
#
#   tools/contact_screens.sh [FILTER [FOLDER]]      e.g. tools/contact_screens.sh 'HairSpa.*:Title*' /tmp/sheets
set -euo pipefail
cd "$(dirname "$0")/.."
filter=${1:-*}
folder=${2:-/tmp/contact_screens}

for frame in 768x1024 450x600; do
  shots="$folder/shots-$frame"
  rm -rf "$shots"
  SHOTS="$shots" SHOTS_FRAME="$frame" build/game_tests --gtest_filter="$filter" --gtest_brief=1 >/dev/null || true
  [ -d "$shots" ] || continue
  # Twelve to a sheet, in the order of their names, which begin with the screen's.
  mapfile -t pictures < <(ls "$shots"/*.png | sort)
  for ((first = 0; first < ${#pictures[@]}; first += 12)); do
    build/bake contact "$(printf '%s/%s-%02d.png' "$folder" "$frame" $((first / 12 + 1)))" "${pictures[@]:first:12}"
  done
done
ls "$folder"/*.png
