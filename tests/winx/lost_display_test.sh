#!/usr/bin/env bash
# Runs a program on a private X server, ends the server, and expects the program
# to end with one line on stderr and status 1.
program=$1
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
num=""
read -r -t 20 num <"$work/display"
[ -n "$num" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }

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
