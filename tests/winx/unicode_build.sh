#!/bin/sh
# The classic tutorial-style program compiles against winx's headers in every
# build a program of that kind is made in: C in the language levels such
# programs are written in, and C++, each as an ANSI and as a Unicode build.
# Usage: unicode_build.sh C_COMPILER CXX_COMPILER INCLUDE_DIR SOURCE
cc=$1 cxx=$2 include=$3 source=$4
status=0
for build in "" "-DUNICODE -D_UNICODE"; do
    for language in "$cc -x c -std=gnu89" "$cc -x c -std=c99" "$cc -x c -std=c11" "$cxx -x c++ -std=c++17"; do
        # shellcheck disable=SC2086 # the compiler and its flags, the build's definitions: words each
        if ! output=$($language $build -I"$include" -Wall -Werror -fsyntax-only "$source" 2>&1); then
            echo "$language ${build:-(ANSI)}:"; printf '%s\n' "$output"; status=1
        fi
    done
done
exit $status
