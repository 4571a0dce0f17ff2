#!/usr/bin/env bash
# Runs a program on a private X server, ends the server, and expects the program
# to end with one line on stderr and status 1.
program=$1
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
num=140
while [ -e "/tmp/.X11-unix/X$num" ] || [ -e "/tmp/.X$num-lock" ]; do num=$((num + 1)); done
Xvfb ":$num" -screen 0 800x600x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do DISPLAY=":$num" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

(cd "$work" && DISPLAY=":$num" exec "$program" 2>"$work/err" >/dev/null) &
pid=$!
# Wait until the program's window is up.
for _ in $(seq 100); do
  DISPLAY=":$num" xwininfo -root -tree 2>/dev/null | grep -q 'Unser OpenGL' && break
  sleep 0.1
done
kill "$xvfb"; wait "$xvfb" 2>/dev/null
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "the program still runs without its display" >&2; exit 1; fi
wait "$pid"; status=$?
lines=$(wc -l <"$work/err")
if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ]; then
  echo "status $status, $lines lines on stderr:" >&2; cat "$work/err" >&2; exit 1
fi
