#!/usr/bin/env bash
# Builds the programs for 64-bit Windows with MinGW-w64 against the real Win32
# API and checks that each is a GUI executable importing the expected libraries.
# Usage: cross-build-windows.sh <source folder> <build folder>
# The executables land in <build folder>/bin, emptied first so that only what
# this build wrote is checked. Exits 77 when MinGW-w64 is not installed.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: cross-build-windows.sh <source folder> <build folder>" >&2
  exit 2
fi
compiler=x86_64-w64-mingw32-g++-posix
if ! command -v "$compiler" >/dev/null; then
  echo "$compiler not found: the Windows build needs the Debian package g++-mingw-w64-x86-64-posix" >&2
  exit 77
fi
src=$(cd -- "$1" && pwd)
mkdir -p -- "$2"
build=$(cd -- "$2" && pwd)
rm -rf -- "${build:?}/bin"

if ! cmake -S "$src" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$src/cmake/mingw-w64.cmake" \
     -DCMAKE_BUILD_TYPE=Release -DKX_TESTS=OFF -DKX_BENCH=OFF >"$build/configure.log" 2>&1; then
  cat "$build/configure.log" >&2
  echo "the Windows build could not be configured" >&2
  exit 1
fi
if ! cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >"$build/build.log" 2>&1; then
  tail -n 30 "$build/build.log" >&2
  echo "the Windows build failed (whole log: $build/build.log)" >&2
  exit 1
fi
grep -E 'warning|error' "$build/build.log" || true

shopt -s nullglob
programs=("$build"/bin/*.exe)
if [ ${#programs[@]} -eq 0 ]; then
  echo "the Windows build wrote no programs into $build/bin" >&2
  exit 1
fi
status=0
for exe in "${programs[@]}"; do
  headers=$(x86_64-w64-mingw32-objdump -p "$exe")
  grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || { echo "$exe: not a Windows GUI program" >&2; status=1; }
  for dll in USER32.dll GDI32.dll OPENGL32.dll; do
    grep -qi "DLL Name: $dll" <<<"$headers" || { echo "$exe: does not import $dll" >&2; status=1; }
  done
  echo "$(basename "$exe"): Windows GUI program"
done
exit $status
