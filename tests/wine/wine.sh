#!/usr/bin/env bash
# Runs Windows programs under Wine in a private prefix of the build tree, with
# no dialogs, no network installers (mono, gecko), no menu entries or file
# associations on the desktop, and German system texts (the box buttons).
#   wine.sh <prefix> create        a fresh prefix (the old one removed first)
#   wine.sh <prefix> run <exe> ... runs a program there
#   wine.sh <prefix> stop          ends the prefix's Wine server and programs
set -euo pipefail
prefix=$1
command=$2
shift 2

wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
server=$(command -v wineserver || echo /usr/lib/wine/wineserver)
if [ "$command" != stop ] && { [ ! -x "$wine" ] || [ ! -x "$server" ]; }; then
  echo "wine.sh: Wine is not installed: the Wine tests need Debian's wine64 package (scripts/install-deps.sh installs it)" >&2
  exit 77
fi

# KX_WINEDEBUG: Wine's debug channels for the programs (the tests trace messages).
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=${KX_WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"

case $command in
  create)
    if [ -z "$prefix" ] || [ "$prefix" = / ]; then echo "wine.sh: no prefix folder given" >&2; exit 2; fi
    "$server" -k 2>/dev/null || true
    rm -rf "$prefix"
    # Without a display, so no window of Wine's set-up appears on the test server.
    if ! env -u DISPLAY "$wine" wineboot --init >"$prefix.log" 2>&1; then
      cat "$prefix.log" >&2
      echo "wine.sh: Wine could not set up the prefix $prefix" >&2
      exit 1
    fi
    # One server for the whole run, so each program starts warm.
    "$server" -w
    "$server" -p30 </dev/null >/dev/null 2>&1
    ;;
  run) exec env LC_ALL=de_DE.UTF-8 "$wine" "$@" ;;
  stop) [ ! -x "$server" ] || "$server" -k </dev/null >/dev/null 2>&1 || true ;;
  *) echo "wine.sh: unknown command $command" >&2; exit 2 ;;
esac
