#!/bin/sh
# A build with UNICODE (or _UNICODE for tchar.h) stops with one clear error.
# Usage: unicode_refused.sh COMPILER INCLUDE_DIR
compiler=$1 include=$2
for case in "UNICODE windows.h" "_UNICODE tchar.h"; do
    # shellcheck disable=SC2086 # the case is two words
    set -- $case
    if output=$(printf '#include <%s>\n' "$2" | "$compiler" -D"$1" -I"$include" -fsyntax-only -x c++ - 2>&1); then
        echo "a build with $1 including $2 went through"; exit 1
    fi
    errors=$(printf '%s\n' "$output" | grep -c 'error:')
    if [ "$errors" -ne 1 ] || ! printf '%s\n' "$output" | grep -q 'winx takes ANSI builds'; then
        echo "a build with $1 including $2 did not stop with the one winx error:"; printf '%s\n' "$output"; exit 1
    fi
done
