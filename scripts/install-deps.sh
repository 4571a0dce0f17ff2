#!/usr/bin/env bash
# install-deps.sh [run|test|bench|all]: installs the Debian packages that a
# purpose needs, if any are missing; quiet when everything is there.
#   run    building and running the programs with g++ (./run)
#   test   the above, plus what the tests add (./test)
#   bench  the run packages, plus what bench/ needs (Google Benchmark, GNU time, Xvfb)
#   all    everything (the default)
# As root it installs with apt-get, otherwise with password-less sudo. When
# neither works it prints the one command to run and exits 2. Without dpkg and
# apt-get it names the Debian packages and goes on: the build says what it lacks.
set -euo pipefail

run_packages=(
  build-essential cmake pkg-config
  libx11-dev libxft-dev libxrandr-dev libxss-dev libfontconfig-dev libfreetype-dev
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri libglx-mesa0   # GL, GLU, Mesa's GLX driver
  fonts-urw-base35 fonts-dejavu-core fonts-dejavu-extra
  fonts-liberation2 fonts-liberation fonts-croscore        # stand-ins for the faces Windows programs ask for
  fonts-crosextra-carlito fonts-crosextra-caladea fonts-comic-neue
)
test_packages=(
  libgtest-dev
  libxtst-dev libpng-dev              # the end-to-end robot: XTest input, PNG captures
  libxfixes-dev                       # the winx tests: which cursor the pointer shows
  xvfb x11-utils openbox              # the private X server, its probes, the window manager pass
  xserver-xorg-core xserver-xorg-video-dummy   # an X server that offers several screen sizes
  x11-xkb-utils                       # setxkbmap: the tests type on other keyboard layouts
  clang libclang-rt-dev               # the reader fuzz targets (libFuzzer)
  clang-format                        # the sources' one style (scripts/format.sh --check)
  g++-mingw-w64-x86-64-posix          # the Windows cross build
  wine64                              # the Windows builds run beside the winx builds
)
bench_packages=(
  libbenchmark-dev
  time                                # peak memory in bench/whole-process.sh
  xvfb                                # the font benchmark's display (scripts/with-xvfb.sh)
  libxtst-dev libxdamage-dev          # the viewer benchmark: XTest drags, frames counted by DAMAGE
  assimp-utils                        # the STL reader benchmark's peer (assimp info FILE -r)
)

case ${1:-all} in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  bench) packages=("${run_packages[@]}" "${bench_packages[@]}") ;;
  all) packages=("${run_packages[@]}" "${test_packages[@]}" "${bench_packages[@]}") ;;
  *) echo "usage: install-deps.sh [run|test|bench|all]" >&2; exit 2 ;;
esac

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  echo "install-deps: no dpkg/apt-get here; install the equivalents of these Debian packages" \
       "if the build misses them: ${packages[*]}" >&2
  exit 0
fi

# One query for all; a package dpkg has never heard of prints nothing.
installed=$(dpkg-query -W -f='${db:Status-Abbrev}|${Package}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  grep -qxF "ii |$p" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
  as_root=(sudo -n)
else
  line="apt-get install --no-install-recommends ${missing[*]}"
  who=" as root"
  command -v sudo >/dev/null && line="sudo $line" who=""
  echo "install-deps: missing Debian packages; run this$who, then try again:" >&2
  echo "$line" >&2
  exit 2
fi
echo "installing Debian packages: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq >/dev/null
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
