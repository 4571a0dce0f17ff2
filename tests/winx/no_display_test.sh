#!/usr/bin/env bash
# Starts a program with no reachable display: one line on stderr, status 1.
program=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
status=0
for display in "" ":4711"; do
  DISPLAY=$display timeout 10 "$program" 2>"$err" >/dev/null
  status=$?
  lines=$(wc -l <"$err")
  if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ]; then
    echo "DISPLAY='$display': status $status, $lines lines on stderr:" >&2
    cat "$err" >&2
    exit 1
  fi
  grep -q '^winx: cannot open display' "$err" || { echo "unexpected message: $(cat "$err")" >&2; exit 1; }
done
