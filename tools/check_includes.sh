#!/bin/bash
# Each folder of src/ may include only itself and the folders before it in this list, the areas of
# src/scenes/ may not include each other, and only the platform layer may name a library.
cd "$(dirname "$0")/../src" || exit 1
layers=(engine platform app common shell scenes)
faults=$(
  for ((i = 0; i < ${#layers[@]}; i++)); do
    for later in "${layers[@]:i+1}"; do grep -rn "#include \"$later/" "${layers[i]}"; done
    [ "${layers[i]}" = platform ] || grep -rnE '#include <(SDL|sqlite|pugi|png|jpeglib|zlib)' "${layers[i]}"
  done
  for area in scenes/*/; do grep -rn '#include "scenes/' "$area" | grep -v "#include \"$area"; done
  grep -rn '#include "\.\./' .
)
[ -z "$faults" ] || { printf 'These includes go against the layers:\n%s\n' "$faults" >&2; exit 1; }
