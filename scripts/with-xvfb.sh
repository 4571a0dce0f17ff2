#!/usr/bin/env bash
# with-xvfb.sh [--openbox] <command...>: runs a command on a private Xvfb
# started here and stopped again when the command ends (with --openbox, the
# openbox window manager runs there too). Never the display in DISPLAY: a
# command driving the pointer and keyboard would send them into the user's
# session. KX_TEST_DISPLAY=:n runs the command on display :n on purpose instead.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
openbox=0
if [ "${1:-}" = --openbox ]; then
  openbox=1
  shift
fi
if [ $# -eq 0 ]; then
  echo "usage: with-xvfb.sh [--openbox] <command...>" >&2
  exit 2
fi
if [ -n "${KX_TEST_DISPLAY:-}" ]; then
  DISPLAY=$KX_TEST_DISPLAY exec "$@"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kx-xvfb.XXXXXX") || exit 1
. "$here/xserver.sh"
command_pid=""
trap 'stop_process "$command_pid"; stop_window_manager; stop_x_server; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP
start_x_server 24 || exit 1
if [ $openbox = 1 ]; then
  start_window_manager || exit 1
fi
"$@" &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=""
exit $status
