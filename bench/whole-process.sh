#!/usr/bin/env bash
# whole-process.sh [BUILD_DIR] [PAIRS] [MORE_STL_FILES...]: whole-process timings of the STL reader
# (read + fit + normalise, bench/stl_fit_cli) on the benchmark files of every
# exporter and tool layout (and of any further files given), against
# `assimp info FILE -r`, `wc -l FILE`, `cat FILE` and a bare read() loop. Each comparison
# runs the two commands in turns PAIRS times (default 15) after one warm-up and
# prints the median of the ratios of each pair (which cancels the drift of a
# shared machine), the reader's median wall time and its peak RSS (one more run
# under GNU time); then the same
# for 10,000, 100,000 and 1,000,000 facets, and the BMP read against `cat`.
# Build BUILD_DIR (default build/bench) with KX_BENCH=ON first; assimp comes from
# the Debian package assimp-utils (a benchmark-only tool; its column is left out
# when it is missing).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
pairs=${2:-15}
bench=$build/bench
if ! [ -x "$bench/stl_fit_cli" ]; then
  echo "no $bench/stl_fit_cli: build $build first" >&2
  exit 1
fi
if ! [ -x /usr/bin/time ]; then
  echo "needs GNU time (/usr/bin/time, Debian package time) for the peak RSS" >&2
  exit 1
fi
declare -A input
while read -r name path; do input[$name]=$path; done < <("$bench/make_bench_files" "$bench/data")

# One run of "$@", output thrown away: prints its wall nanoseconds.
run() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  echo "$((end - start))"
}

# Peak RSS in MB of one run of "$@", through GNU time.
peak() {
  local rss
  rss=$(mktemp)
  /usr/bin/time -f %M -o "$rss" "$@" >/dev/null 2>&1 || true
  awk '{m = $1} END {printf "%.1f", m / 1024}' "$rss"
  rm -f "$rss"
}

median() { sort -g | awk '{a[NR]=$1} END {printf "%s", a[int((NR+1)/2)]}'; }

# compare A B: the pairs in turns; sets ratio (median of A/B), wallA and wallB
# (median seconds of A and of B) and rssA (peak MB of A).
# shellcheck disable=SC2086 # A and B are a command and its arguments
compare() {
  local a=$1 b=$2 ratios=() walls=() wallsB=() i ta tb
  run $a >/dev/null
  run $b >/dev/null
  for ((i = 0; i < pairs; i++)); do
    ta=$(run $a)
    tb=$(run $b)
    ratios+=("$(awk -v x="$ta" -v y="$tb" 'BEGIN {printf "%.4f", x / y}')")
    walls+=("$(awk -v x="$ta" 'BEGIN {printf "%.4f", x / 1e9}')")
    wallsB+=("$(awk -v x="$tb" 'BEGIN {printf "%.4f", x / 1e9}')")
  done
  ratio=$(printf '%s\n' "${ratios[@]}" | median)
  wallA=$(printf '%s\n' "${walls[@]}" | median)
  wallB=$(printf '%s\n' "${wallsB[@]}" | median)
  rssA=$(peak $a)
}

have_assimp=0
command -v assimp >/dev/null && have_assimp=1

# One file: the reader against assimp's raw import, and against the kernel's
# share of any reader: wc -l, cat and a bare read() loop through a 256 KB block
# (bench/read_loop), with the seconds of each; then against the kernel's share of
# this reader: the read loop and the first touch of the model's pages.
row() {
  local label=$1 file=$2 vsAssimp="-" vsWc vsCat vsRead vsFloor wcSeconds catSeconds readSeconds floorSeconds
  local reader="$bench/stl_fit_cli $file" facets
  facets=$($reader | awk '{print $1}')
  if [ $have_assimp = 1 ]; then
    compare "$reader" "assimp info $file -r"
    vsAssimp=$ratio
  fi
  compare "$reader" "wc -l $file"
  vsWc=$ratio wcSeconds=$wallB
  compare "$reader" "cat $file"
  vsCat=$ratio catSeconds=$wallB
  compare "$reader" "$bench/read_loop $file"
  vsRead=$ratio readSeconds=$wallB
  compare "$reader" "$bench/read_loop $file $facets"
  vsFloor=$ratio floorSeconds=$wallB
  printf '| %-28s | %3s | %7s | %6s | %6s | %6s | %6s | %6s | %6s | %6s | %6s | %6s | %6s |\n' "$label" \
    "$(( $(stat -c %s "$file") / 1000000 ))" "$wallA" "$vsAssimp" "$vsWc" "$vsCat" "$vsRead" "$vsFloor" \
    "$wcSeconds" "$catSeconds" "$readSeconds" "$floorSeconds" "$rssA"
}

echo "whole-process timings, single thread, warm cache; paired medians of $pairs pairs"
echo
printf '| %-28s | %3s | %7s | %6s | %6s | %6s | %6s | %6s | %6s | %6s | %6s | %6s | %6s |\n' "input" "MB" \
  "seconds" "× assimp -r" "× wc -l" "× cat" "× read loop" "× floor" "wc -l s" "cat s" "read loop s" \
  "floor s" "RSS MB"
echo "|---|---|---|---|---|---|---|---|---|---|---|---|---|"
for layout in e g 9g f-tabs-crlf e-tabs-crlf E-wide e-shuffled g-flat-named g-mixed-zero g-fans-crlf e-zero-fans; do
  row "99,999 facets, $layout" "${input[stl-$layout]}"
done
for facets in 10000 100000 1000000; do
  row "$facets facets, e" "${input[scale-$facets]}"
done
for extra in "${@:3}"; do
  row "$(basename "$extra")" "$extra"
done
echo
compare "$bench/bitmap_read_cli ${input[bmp]}" "cat ${input[bmp]}"
echo "BMP 4096 x 4096 read: $wallA s, $ratio x cat, peak RSS $rssA MB"
