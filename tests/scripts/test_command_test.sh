#!/usr/bin/env bash
# The test command (./test) with stand-ins for the build, ctest, the X server,
# the window manager and Wine: Ctrl-C during the build tells the terminal, not
# the build log; an X server that ends during a pass stops the run with one
# line; the Wine server of each build's prefix is ended however the run ends.
# The stand-ins' bodies are quoted as they are: they expand when they run.
# shellcheck disable=SC2016
set -uo pipefail
source=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/test-command.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
root=$work/root bin=$work/bin
mkdir -p "$root/scripts" "$root/tests/wine" "$bin"
cp "$source/test" "$root/"
cp "$source/scripts/xserver.sh" "$root/scripts/"
cp "$source/tests/wine/wine.sh" "$root/tests/wine/"
printf '#!/bin/sh\nexit 0\n' >"$root/scripts/install-deps.sh"
chmod +x "$root/scripts/install-deps.sh"

stub() {
  printf '#!/usr/bin/env bash\n%s\n' "$2" >"$bin/$1"
  chmod +x "$bin/$1"
}
# Configuring succeeds; building waits to be interrupted when STUB_BUILD_WAITS is set.
stub cmake '[ "$1" = --build ] && [ -n "${STUB_BUILD_WAITS:-}" ] && { touch "$STUB_DIR/building"; exec sleep 60; }; exit 0'
# One passing test; with STUB_X_DIES, the X server ends and every test after it says so.
stub ctest 'while [ $# -gt 0 ]; do [ "$1" = --output-junit ] && result=$2; shift; done
if [ -n "${STUB_X_DIES:-}" ]; then
  kill "$(cat "$STUB_DIR/xvfb.pid")"
  for test in $(seq 500); do echo "winx: cannot open display \":99\""; sleep 0.01; done
  exit 8
fi
echo "<testsuite name=\"stub\" tests=\"1\" failures=\"0\" skipped=\"0\" disabled=\"0\"></testsuite>" >"$result"'
stub Xvfb 'echo $$ >"$STUB_DIR/xvfb.pid"; echo 99 >&3; exec sleep 60'
stub openbox 'exec sleep 60'
stub xprop 'echo "_NET_SUPPORTING_WM_CHECK(WINDOW): window id # 0x200001"'
stub xdpyinfo 'exit 0'
stub wine64 'exit 0'
stub wineserver 'echo "$WINEPREFIX $*" >>"$STUB_DIR/wineserver.log"'
mkdir -p "$root/build/release/wine-prefix" "$root/build/asan/wine-prefix"

failed=0
fail() {
  echo "$1" >&2
  failed=1
}
# Each build's Wine server was asked to end.
expect_wine_servers_ended() {
  local config
  for config in release asan; do
    grep -qx "$root/build/$config/wine-prefix -k" "$work/wineserver.log" 2>/dev/null ||
      fail "$1: the Wine server of the $config prefix was not ended"
  done
  rm -f "$work/wineserver.log"
}
# Runs ./test in the stand-in tree, with the settings given; in the background
# its process id is $! (the subshell becomes ./test).
run_test() {
  cd "$root" && exec env -u KX_TEST_DISPLAY PATH="$bin:$PATH" STUB_DIR="$work" "$@" ./test
}

# The X server ends during the first pass of tests.
(run_test STUB_X_DIES=1) >"$work/lost" 2>&1
status=$?
[ $status -ne 0 ] || fail "a lost X server: status 0"
lost=$(grep -c 'X server' "$work/lost")
shown=$(grep -c 'cannot open display' "$work/lost")
if [ "$lost" -ne 1 ] || [ "$shown" -gt 20 ]; then
  fail "a lost X server: $lost lines about it and $shown of the tests failing after it:"
  cat "$work/lost" >&2
fi
expect_wine_servers_ended "a lost X server"

# Ctrl-C while the release build runs: job control gives the background run
# Ctrl-C as a terminal would (without it, a background job ignores SIGINT).
set -m
(run_test STUB_BUILD_WAITS=1) >"$work/interrupted" 2>&1 &
pid=$!
for _ in $(seq 200); do
  [ -e "$work/building" ] && break
  sleep 0.1
done
[ -e "$work/building" ] || fail "Ctrl-C: the build never started"
kill -INT "$pid"
wait "$pid"
status=$?
set +m
[ $status -eq 130 ] || fail "Ctrl-C: status $status, not 130"
told=$(grep -c '^test: interrupted$' "$work/interrupted")
[ "$told" -eq 1 ] || { fail "Ctrl-C: the terminal was told $told times:"; cat "$work/interrupted" >&2; }
! grep -q interrupted "$root/build/release/build.log" || fail "Ctrl-C: the build log says so: $(cat "$root/build/release/build.log")"
expect_wine_servers_ended "Ctrl-C"
exit $failed
