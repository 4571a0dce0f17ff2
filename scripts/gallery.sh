#!/usr/bin/env bash
# Builds the programs and takes the README's pictures on a private Xvfb,
# writing them to docs/gallery/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/release"
"$root/scripts/install-deps.sh" test
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKX_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
mkdir -p "$root/docs/gallery"
"$root/scripts/with-xvfb.sh" "$build/tests/robot/gallery" "$root/docs/gallery"
