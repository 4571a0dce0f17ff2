#!/usr/bin/env bash
# ./run with a program of one's own: run_test.sh <source folder> <build root>
# [first sources...]. It builds the program in the build root given to ./run and
# starts it in the folder of its first source, passing its exit status back;
# wrong command lines are refused with a message before anything is built. The
# programs given are built too, and started without a display, so that they end
# at once: the tests that play them find them built.
set -uo pipefail
root=$1
export KX_BUILD_ROOT=$2
shift 2
# Its builds share the machine with the other tests.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-2}
here="$root/tests/own"
status=0
fail() { echo "FAILED: $*"; status=1; }

# Wrong command lines: the exit status 2 and the message.
while IFS='|' read -r arguments message; do
  # shellcheck disable=SC2086 # the arguments are words
  output=$(cd "$here" && "$root/run" $arguments 2>&1)
  code=$?
  [ $code -eq 2 ] || fail "./run $arguments ended with $code, not 2: $output"
  grep -qF -- "$message" <<<"$output" || fail "./run $arguments said '$output', not '$message'"
done <<'CASES'
missing.cpp|no file 'missing.cpp'
folder_status/status.txt|'folder_status/status.txt' is neither a C or C++ source nor a .rc file
project/CMakeLists.txt|neither a C or C++ source nor a .rc file
folder_status/|'folder_status/' is not a file
../../examples/triangle/triangle.rc ../../examples/triangle/triangle.cpp|the first file must be the program's C or C++ source
../../examples/triangle/triangle.cpp ../../examples/triangle/triangle.rc ../../examples/triangle/triangle.rc|more than one .rc file given
CASES

# Built and started in its own folder, from another one: it reads status.txt there.
output=$(cd / && "$root/run" "$here/folder_status/folder_status.cpp" 2>&1)
code=$?
[ $code -eq 7 ] || fail "folder_status ended with $code, not 7 (the number in its folder's status.txt): $output"
[ -x "$KX_BUILD_ROOT/own/folder_status/build/folder_status" ] ||
  fail "the program was not built in $KX_BUILD_ROOT/own/folder_status"

# A program that does not compile: the compiler's message and status 1.
broken=$(mktemp -d)
printf '#include <windows.h>\nint WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return NoSuchCall(); }\n' >"$broken/broken.cpp"
output=$("$root/run" "$broken/broken.cpp" 2>&1)
code=$?
rm -rf -- "$broken"
[ $code -eq 1 ] || fail "a program that does not compile: ./run ended with $code, not 1"
grep -q "NoSuchCall" <<<"$output" || fail "a program that does not compile: no compiler message in: $output"

for source in "$@"; do
  output=$(env -u DISPLAY "$root/run" "$source" 2>&1)
  code=$?
  if [ $code -ne 1 ] || ! grep -q "cannot open display" <<<"$output"; then
    fail "$source without a display: ./run ended with $code: $output"
  fi
done
exit $status
