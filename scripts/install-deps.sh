#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, if any are missing.
# Idempotent and quiet: does nothing when everything is present.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libx11-dev libxft-dev libfontconfig-dev libfreetype-dev libxtst-dev
  libgl-dev libglu1-mesa-dev libgl1-mesa-dri libglx-mesa0
  fonts-urw-base35 fonts-dejavu-core
  xvfb x11-utils libpng-dev openbox
  googletest libgtest-dev libbenchmark-dev
  clang libclang-rt-dev
  g++-mingw-w64-x86-64-posix
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq >/dev/null
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
