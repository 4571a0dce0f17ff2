#!/usr/bin/env bash
# run-fuzzer.sh TARGET SECONDS WORK_FOLDER [CLANGXX]
# Builds the libFuzzer target TARGET (stl, stl_binary, fe_mesh, bitmap, ico,
# dib or rc) with clang++ and
# AddressSanitizer + UBSan into WORK_FOLDER, then runs it for SECONDS on a copy of
# its seed corpus. Exits 77 when no clang++ is found (a failure in the test
# suite, or a skip when configured with KX_SKIP_MISSING_TOOLS).
set -euo pipefail
target=$1
seconds=$2
work=$3
clangxx=${4:-$(command -v clang++ || true)}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

if [ -z "$clangxx" ] || ! [ -x "$clangxx" ]; then
  echo "clang++ not found: the fuzz target $target needs the Debian packages clang and libclang-rt-dev" >&2
  exit 77
fi

case $target in
  stl)
    sources=("$here/stl_fuzz.cpp" "$root/tests/unit/stl_line_loop.cpp"
             "$root/readers/stl_model.cpp" "$root/readers/stl_scan.cpp"
             "$root/readers/whole_file.cpp")
    defines=(-DSTL_FACET_SLOTS=64 -DSTL_VERTEX_SLOTS=192 -DSTL_READ_BLOCK_BYTES=512)
    options=(-dict="$here/stl.dict" -max_len=4096) ;;
  stl_binary)
    sources=("$here/stl_fuzz.cpp" "$root/tests/unit/stl_line_loop.cpp"
             "$root/readers/stl_model.cpp" "$root/readers/stl_scan.cpp"
             "$root/readers/whole_file.cpp")
    defines=(-DSTL_FUZZ_BINARY_RECORDS -DSTL_FACET_SLOTS=64 -DSTL_VERTEX_SLOTS=192 -DSTL_READ_BLOCK_BYTES=512)
    options=(-max_len=4096) ;;
  ico)
    sources=("$here/ico_fuzz.cpp" "$root/winx/resource.cpp" "$root/winx/text.cpp")
    read -ra xft <<<"$(pkg-config --cflags xft 2>/dev/null || echo -I/usr/include/freetype2)"
    defines=(-I"$root/winx" -I"$root/winx/include" "${xft[@]}")
    options=(-max_len=4096) ;;
  rc)
    sources=("$here/rc_fuzz.cpp" "$root/tools/rc_dialog.cpp")   # it includes tools/embed_resources.cpp
    defines=()
    options=(-dict="$here/rc.dict" -max_len=2048) ;;
  fe_mesh)
    sources=("$here/fe_mesh_fuzz.cpp" "$root/readers/fe_mesh.cpp")
    defines=(-DFE_NODE_SLOTS=64 -DFE_ELEMENT_SLOTS=32)
    options=(-max_len=4096) ;;
  dib)
    sources=("$here/dib_fuzz.cpp" "$root/winx/gdi/dib.cpp")
    defines=(-I"$root/winx" -I"$root/winx/include")
    options=(-max_len=2048) ;;
  bitmap)
    sources=("$here/bitmap_fuzz.cpp" "$root/readers/bitmap_reader.cpp" "$root/readers/whole_file.cpp")
    defines=()
    options=(-max_len=2048) ;;
  *)
    echo "unknown fuzz target $target" >&2
    exit 2 ;;
esac

mkdir -p "$work"
binary="$work/${target}_fuzz"
stale=0
[ -x "$binary" ] || stale=1
for source in "${sources[@]}" "$root"/readers/*.h "$root"/winx/*.h "$root"/winx/include/*.h \
              "$root"/tools/embed_resources.cpp "$root"/tools/rc_*.h "$0"; do
  [ "$source" -nt "$binary" ] && stale=1
done
if [ $stale = 1 ]; then
  "$clangxx" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$root" "${defines[@]}" "${sources[@]}" -o "$binary"
fi

corpus="$work/${target}_corpus"
mkdir -p "$corpus"
cp -n "$here/corpus/$target"/* "$corpus"/ 2>/dev/null || true
cd "$work"
# -timeout: no single input may take a second; -rss_limit_mb: nor large memory.
exec "$binary" "$corpus" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=1024 \
  -print_final_stats=1 "${options[@]}"
