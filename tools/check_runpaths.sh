#!/bin/bash
# No program or library that the build makes may look for libraries in the folder it is started from: an
# empty or relative entry of its run path would make the loader try the current folder first. The folders
# to search are the arguments; an installed copy counts as much as the build.
faults=$(
  for folder in "$@"; do
    find "$folder" -path '*/CMakeFiles' -prune -o -type f \( -perm -u+x -o -name '*.so' \) -print |
      while read -r file; do
        [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
        readelf -d "$file" | sed -nE 's/.*\((RPATH|RUNPATH)\).*\[(.*)\]$/\2/p' | while read -r path; do
          IFS=: read -ra entries <<<"$path:"
          for entry in "${entries[@]}"; do
            [[ $entry == /* || $entry == '$ORIGIN' || $entry == '$ORIGIN/'* ]] || { echo "$file: $path"; break; }
          done
        done
      done
  done
)
[ -z "$faults" ] || { printf 'These search the current folder for libraries:\n%s\n' "$faults" >&2; exit 1; }
