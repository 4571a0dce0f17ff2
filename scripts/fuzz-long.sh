#!/usr/bin/env bash
# fuzz-long.sh [SECONDS]: runs every fuzz target (the readers', the binary STL
# records', winx's .ico decoder's and DIB headers', and the .rc converter's) one after the other
# for SECONDS each (default 900), in build/fuzz-long, keeping the corpus they grow
# there between runs. A crash leaves its input in that folder and stops the script.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-900}
for target in stl stl_binary fe_mesh bitmap ico dib rc; do
  echo "== fuzzing $target for $seconds s"
  bash "$root/tests/fuzz/run-fuzzer.sh" "$target" "$seconds" "$root/build/fuzz-long"
done
