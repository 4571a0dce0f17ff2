#!/usr/bin/env bash
# Runs the screen saver probe on a private X server (the saver it sets up must
# not blank the server other tests draw on): blocked, and passed on.
probe=$1
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
num=""
read -r -t 20 num <"$work/display"
[ -n "$num" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
status=0
for mode in block pass; do
    DISPLAY=":$num" timeout 60 "$probe" "$mode" || { echo "the $mode case failed" >&2; status=1; }
done
exit $status
