#!/usr/bin/env bash
# Installs winx from a build into a fresh prefix (install_test.sh <build folder>
# <prefix> <source folder>) and checks what a build of one's own finds there:
# the headers, the library, the resource tool, the CMake package and winx.pc,
# none of them naming the source or build folder, which may be gone.
set -uo pipefail
build=$1 prefix=$2 source=$3
rm -rf -- "$prefix"
mkdir -p -- "$(dirname -- "$prefix")"
cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; exit 1; }
status=0
for file in include/winx/windows.h include/winx/commdlg.h include/winx/winx_resources.h lib/libwinx.a \
            bin/winx-embed-resources lib/cmake/winx/winxConfig.cmake lib/cmake/winx/winxTargets.cmake \
            lib/cmake/winx/WinxResources.cmake lib/pkgconfig/winx.pc; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file"; status=1; }
done
[ -x "$prefix/bin/winx-embed-resources" ] || { echo "the resource tool is not executable"; status=1; }
for folder in "$(cd "$source" && pwd)" "$(cd "$build" && pwd)"; do
  if grep -rlF -- "$folder" "$prefix/lib/cmake" "$prefix/lib/pkgconfig" "$prefix/include"; then
    echo "the files above name $folder"
    status=1
  fi
done
# pkg-config finds it and its dependencies.
PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --exists --print-errors winx || status=1
exit $status
