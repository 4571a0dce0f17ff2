#!/usr/bin/env bash
# Runs the screen saver probe on a private X server (the saver it sets up must
# not blank the server other tests draw on): blocked, and passed on.
probe=$1
work=$(mktemp -d)
. "$(dirname "$0")/../../scripts/xserver.sh"
trap 'stop_x_server; rm -rf "$work"' EXIT
start_x_server 24 || exit 1
status=0
for mode in block pass; do
    timeout 60 "$probe" "$mode" || { echo "the $mode case failed" >&2; status=1; }
done
exit $status
