#!/usr/bin/env bash
# Fails when a binary that goes out with the program carries test code: a testing library
# (lib*_testing.a), a test helper library or GoogleTest among the linker's inputs (its link map
# lists every input, used or not), or a symbol of a testing namespace or a ...ForTests switch
# in the binary itself.
# Usage: shipped_links.sh <binary> <link map> [<binary> <link map> ...]
set -uo pipefail
status=0
while [ $# -ge 2 ]; do
  binary=$1 map=$2
  shift 2
  name=$(basename "$binary")
  if [ ! -s "$binary" ] || [ ! -s "$map" ]; then
    echo "$name: binary or link map $map missing"
    status=1
    continue
  fi
  inputs=$(grep -oE '[^ /()]*(_testing|libtw_test_[a-z_]*|libgtest[a-z_]*|libgmock[a-z_]*)\.a' "$map" | sort -u | tr '\n' ' ')
  if [ -n "$inputs" ]; then
    echo "$name links: $inputs"
    status=1
  fi
  # nm's whole output first: a reader that stops early would kill it mid-write (pipefail).
  symbols=$(grep -E -m 5 '(^|[^[:alnum:]_])testing::|ForTests' <<<"$(nm -C "$binary")")
  if [ -n "$symbols" ]; then
    echo "$name holds test code:"
    echo "$symbols"
    status=1
  fi
done
[ $status -eq 0 ] && echo "no testing library or test symbol in the shipped binaries"
exit $status
