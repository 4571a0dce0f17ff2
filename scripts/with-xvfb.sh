#!/usr/bin/env bash
# Runs a command with an X display: the one in DISPLAY if it answers, otherwise
# a private Xvfb started here and stopped again when the command ends.
set -uo pipefail

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$@"
fi

# Pick a free display number.
num=90
while [ -e "/tmp/.X11-unix/X$num" ] || [ -e "/tmp/.X$num-lock" ]; do num=$((num + 1)); done

Xvfb ":$num" -screen 0 1280x1024x24 -nolisten tcp -noreset >/tmp/kx-xvfb-$num.log 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null' EXIT

export DISPLAY=":$num"
for _ in $(seq 1 100); do
  xdpyinfo >/dev/null 2>&1 && break
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "with-xvfb: Xvfb did not start (see /tmp/kx-xvfb-$num.log)" >&2
    exit 1
  fi
  sleep 0.1
done

"$@"
