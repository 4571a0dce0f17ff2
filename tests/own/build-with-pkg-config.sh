#!/usr/bin/env bash
# Builds programs of one's own against an installed winx with pkg-config alone,
# as the README shows: build-with-pkg-config.sh <winx's prefix> <output folder>
# <first source>... Each program is named after its first source; a .rc beside
# it with that name goes through the tool that winx.pc names.
set -euo pipefail
prefix=$1 out=$2
shift 2
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
flags=$(pkg-config --cflags --libs winx)
embed=$(pkg-config --variable=embed_resources winx)
rm -rf -- "$out"
mkdir -p -- "$out"
for source in "$@"; do
  name=$(basename -- "${source%.*}")
  sources=("$source")
  if [ -f "${source%.*}.rc" ]; then
    "$embed" "${source%.*}.rc" "$out/${name}_rc.cpp"
    sources+=("$out/${name}_rc.cpp")
  fi
  # shellcheck disable=SC2086 # the flags are words
  g++ -O2 -o "$out/$name" "${sources[@]}" $flags
  echo "$name built"
done
