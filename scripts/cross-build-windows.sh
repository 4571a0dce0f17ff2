#!/usr/bin/env bash
# Builds the programs for 64-bit Windows with MinGW-w64 against the real Win32
# API and checks that each is a GUI executable importing the expected libraries.
# Usage: cross-build-windows.sh <source folder> <build folder>
set -euo pipefail
src=$1
build=$2
cmake -S "$src" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$src/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DKX_TESTS=OFF -DKX_BENCH=OFF >"$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
cmake --build "$build" -j "$(nproc)" 2>&1 | tee "$build.build.log" | grep -E 'warning|error' || true
[ "${PIPESTATUS[0]}" -eq 0 ] || { tail -30 "$build.build.log"; exit 1; }

status=0
for exe in "$build"/bin/*.exe; do
  headers=$(x86_64-w64-mingw32-objdump -p "$exe")
  grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || { echo "$exe: not a Windows GUI program" >&2; status=1; }
  for dll in USER32.dll GDI32.dll OPENGL32.dll; do
    grep -qi "DLL Name: $dll" <<<"$headers" || { echo "$exe: does not import $dll" >&2; status=1; }
  done
  echo "$(basename "$exe"): Windows GUI program"
done
exit $status
