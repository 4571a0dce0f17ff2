#!/usr/bin/env bash
# Runs a command with an X display: the one in DISPLAY if it answers, otherwise
# a private Xvfb started here and stopped again when the command ends.
set -uo pipefail

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$@"
fi

# Xvfb picks a free display number itself and writes it to the pipe.
log=$(mktemp /tmp/kx-xvfb.XXXXXX.log)
fifo=$(mktemp -u /tmp/kx-xvfb.XXXXXX.fifo)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >"$log" 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -f "$fifo"' EXIT
num=""
read -r -t 20 num <"$fifo"
if [ -z "$num" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
  echo "with-xvfb: Xvfb did not start (see $log)" >&2
  exit 1
fi
rm -f "$log"
export DISPLAY=":$num"
"$@"
