# shellcheck shell=bash
# shellcheck disable=SC2154 # $work is set by the script that sources this one
# Sourced by ./test, with-xvfb.sh and the tests that need a server of their own:
# a private X server for the tests, and a window manager on it. Never the user's
# desktop: XTest input would go into the live session. Both are started here, in the background, and stopped by their
# process ids; stop_window_manager and stop_x_server may be called at any time.
# Needs a private folder in $work for the server's start-up pipe and log.

x_server_pid=""
window_manager_pid=""

# start_x_server [depth]: starts Xvfb with a screen of the given colour depth (24
# when none is given) on a display number it picks itself (so a busy number is
# never mistaken for ours) and exports DISPLAY; the number comes back through a pipe.
# The server's key auto-repeat is off (-r): on a loaded machine the robot can be
# held up between a key's press and its release for longer than the repeat delay,
# and the server would then type the key twice.
start_x_server() {
  local depth=${1:-24} fifo="$work/xvfb-display" log="$work/xvfb.log" num=""
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "1280x1024x$depth" -nolisten tcp -noreset -r 3>"$fifo" >"$log" 2>&1 &
  x_server_pid=$!
  read -r -t 20 num <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$num" ] || ! kill -0 "$x_server_pid" 2>/dev/null; then
    echo "the private X server (Xvfb) did not start:" >&2
    cat "$log" >&2
    stop_x_server
    return 1
  fi
  export DISPLAY=":$num"
}

# Starts openbox with its default settings (never the user's own) and waits
# until it manages the screen.
start_window_manager() {
  mkdir -p "$work/openbox-config" "$work/openbox-cache"
  XDG_CONFIG_HOME="$work/openbox-config" XDG_CACHE_HOME="$work/openbox-cache" \
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
  window_manager_pid=$!
  for _ in $(seq 100); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      return 0
    fi
    kill -0 "$window_manager_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "the window manager (openbox) did not start on $DISPLAY:" >&2
  cat "$work/openbox.log" >&2
  stop_window_manager
  return 1
}

# True while the process runs (an ended child not yet waited for does not count).
running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [ "${stat:0:1}" != Z ]
}

# Ends a child of this shell: asks it to end, and forces it after five seconds.
stop_process() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do
    running "$pid" || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

stop_window_manager() { stop_process "$window_manager_pid"; window_manager_pid=""; }
stop_x_server() { stop_process "$x_server_pid"; x_server_pid=""; }
