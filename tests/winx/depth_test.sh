#!/usr/bin/env bash
# Runs the GL probe on a private X server of the given colour depth: OpenGL
# must draw there too.
probe=$1
depth=$2
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 640x480x"$depth" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
num=""
read -r -t 20 num <"$work/display"
[ -n "$num" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
DISPLAY=":$num" timeout 60 "$probe"
