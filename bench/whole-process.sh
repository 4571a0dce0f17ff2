#!/usr/bin/env bash
# whole-process.sh [BUILD_DIR] [RUNS]: whole-process timings of the reader
# programs against common tools on the benchmark inputs: the STL read + fit of a
# 99,999-facet ASCII STL against `wc -l`, the fgets/sscanf loop, and admesh and
# `assimp info FILE -r` when they are installed; the BMP read of a 4096 x 4096
# picture against `cat`. Prints the median wall time of RUNS runs (default 11)
# after one warm-up run. Build BUILD_DIR (default build/bench) with KX_BENCH=ON first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
runs=${2:-11}
bench=$build/bench
if ! [ -x "$bench/stl_fit_cli" ]; then
  echo "no $bench/stl_fit_cli: build $build first" >&2
  exit 1
fi
mapfile -t inputs < <("$bench/make_bench_files" "$bench/data")
stl=${inputs[0]}
bmp=${inputs[1]}

# Median wall seconds of "$@" over $runs runs, output thrown away.
median() {
  "$@" >/dev/null 2>&1 || true
  local times=() start end
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {printf "%.4f", a[int((NR+1)/2)]/1e6}'
}

row() {
  local name=$1
  shift
  printf '| %-42s | %8s |\n' "$name" "$(median "$@")"
}

echo "STL: $(basename "$stl"), $(stat -c %s "$stl") bytes; BMP: $(basename "$bmp"), $(stat -c %s "$bmp") bytes"
echo "single thread, warm cache, median of $runs runs"
echo
printf '| %-42s | %8s |\n' "command" "seconds"
printf '|%s|%s|\n' "--------------------------------------------" "----------"
row "cat STL > /dev/null" cat "$stl"
row "wc -l STL" wc -l "$stl"
row "read + fit (stl_fit_cli)" "$bench/stl_fit_cli" "$stl"
row "fgets/sscanf loop + fit (--line-loop)" "$bench/stl_fit_cli" --line-loop "$stl"
if command -v admesh >/dev/null; then
  row "admesh STL" admesh "$stl"
fi
if command -v assimp >/dev/null; then
  row "assimp info STL -r" assimp info "$stl" -r
  row "assimp info STL" assimp info "$stl"
fi
row "cat BMP > /dev/null" cat "$bmp"
row "BMP read (bitmap_read_cli)" "$bench/bitmap_read_cli" "$bmp"
