#!/usr/bin/env bash
# display_mode_test.sh <test binary>: runs the display mode tests of several
# sizes on a private Xorg server with the dummy video driver, whose
# configuration (written here) offers 1024 x 768, 800 x 600 and 640 x 480.
# Xorg picks its own display number (-displayfd); it takes no virtual terminal
# and reads no configuration but this one. The tests run bare, then again
# under openbox. The server and the window manager are stopped by their ids.
set -uo pipefail
test_binary=$1
xorg=/usr/lib/xorg/Xorg
[ -x "$xorg" ] || xorg=$(command -v Xorg) || { echo "Xorg is not installed (xserver-xorg-core)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/kx-xorg.XXXXXX") || exit 1
server=""
# shellcheck disable=SC2317 # called by the trap
cleanup() {
  ! declare -F stop_window_manager >/dev/null || stop_window_manager
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/conf.d"
cat >"$work/xorg.conf" <<'CONF'
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 32768
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
  Modeline "1024x768" 65.00 1024 1048 1184 1344 768 771 777 806 -hsync -vsync
  Modeline "800x600" 40.00 800 840 968 1056 600 601 605 628 +hsync +vsync
  Modeline "640x480" 25.18 640 656 752 800 480 490 492 525 -hsync -vsync
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Modes "1024x768" "800x600" "640x480"
  EndSubSection
EndSection
CONF
mkfifo "$work/display"
"$xorg" -displayfd 3 -config "$work/xorg.conf" -configdir "$work/conf.d" -logfile "$work/xorg.log" \
  -novtswitch -sharevts -nolisten tcp -noreset 3>"$work/display" >"$work/xorg.out" 2>&1 &
server=$!
num=""
read -r -t 30 num <"$work/display"
if [ -z "$num" ]; then
  echo "Xorg with the dummy driver did not start:" >&2
  cat "$work/xorg.out" "$work/xorg.log" >&2 2>/dev/null
  exit 1
fi
export DISPLAY=":$num"
# Bare, then under the openbox window manager, as the other display tests run.
. "$(dirname "$0")/../../scripts/xserver.sh"
timeout 300 "$test_binary" --gtest_filter='SeveralSizes.*' || exit
start_window_manager || exit
timeout 300 "$test_binary" --gtest_filter='SeveralSizes.*'
status=$?
stop_window_manager
exit $status
