#!/usr/bin/env bash
# fuzz-long.sh [SECONDS]: runs the three reader fuzz targets one after the other
# for SECONDS each (default 900), in build/fuzz-long, keeping the corpus they grow
# there between runs. A crash leaves its input in that folder and stops the script.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-900}
for target in stl fe_mesh bitmap; do
  echo "== fuzzing the $target reader for $seconds s"
  bash "$root/tests/fuzz/run-fuzzer.sh" "$target" "$seconds" "$root/build/fuzz-long"
done
