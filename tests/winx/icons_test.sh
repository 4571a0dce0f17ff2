#!/usr/bin/env bash
# Draws the icons afresh and compares them with the committed .ico files, so that
# neither changes without the other.
# Usage: icons_test.sh <make_icons> <programs folder>
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$1" "$scratch" >/dev/null
status=0
for drawn in "$scratch"/*/*.ico; do
  committed="$2/${drawn#"$scratch"/}"
  cmp -s "$drawn" "$committed" || { echo "$committed differs from what make_icons draws" >&2; status=1; }
done
exit $status
