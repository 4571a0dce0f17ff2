#!/usr/bin/env bash
# Runs a program on a private X server, ends the server, and expects the program
# to end with one line on stderr and status 1.
program=$1
work=$(mktemp -d)
pid=""
. "$(dirname "$0")/../../scripts/xserver.sh"
trap 'stop_x_server; stop_process "$pid"; rm -rf "$work"' EXIT
start_x_server 24 || exit 1

(cd "$work" && exec "$program" 2>"$work/err" >/dev/null) &
pid=$!
# Wait until the program's window is up.
for _ in $(seq 100); do
  xwininfo -root -tree 2>/dev/null | grep -q 'Unser OpenGL' && break
  sleep 0.1
done
stop_x_server
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "the program still runs without its display" >&2; exit 1; fi
wait "$pid"; status=$?; pid=""
lines=$(wc -l <"$work/err")
if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ]; then
  echo "status $status, $lines lines on stderr:" >&2; cat "$work/err" >&2; exit 1
fi
