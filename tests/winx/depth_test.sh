#!/usr/bin/env bash
# Runs the GL probe on a private X server of the given colour depth: OpenGL
# must draw there too.
probe=$1
depth=$2
work=$(mktemp -d)
. "$(dirname "$0")/../../scripts/xserver.sh"
trap 'stop_x_server; rm -rf "$work"' EXIT
start_x_server "$depth" || exit 1
timeout 60 "$probe"
