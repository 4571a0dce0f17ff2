#!/usr/bin/env bash
# format.sh [--check]: formats the project's own C++ sources in place with
# clang-format and the style in .clang-format; with --check it changes nothing
# and exits 1, naming the files, when any of them is not in that style.
# The programs written in the style of other authors (tests/classic/<program>/,
# tests/own/<program>/, examples/, tests/winx/tutorial_style.*) keep their layout.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t files < <(
  find winx frame readers viewers programs tools bench tests/unit tests/winx tests/programs tests/robot \
       tests/wine tests/fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -not -path 'tests/winx/fixtures/*' \
       -not -name 'tutorial_style.*' | sort
  find tests/classic -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if [ "${1:-}" = --check ]; then
  unformatted=()
  for file in "${files[@]}"; do
    if ! clang-format --style=file "$file" | cmp -s - "$file"; then unformatted+=("$file"); fi
  done
  if [ ${#unformatted[@]} -gt 0 ]; then
    printf 'not in the style of .clang-format (scripts/format.sh formats them):\n'
    printf '  %s\n' "${unformatted[@]}"
    exit 1
  fi
  exit 0
fi
clang-format --style=file -i "${files[@]}"
