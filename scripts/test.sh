#!/usr/bin/env bash
# Sets everything up and runs the whole test suite: the ordinary build, then
# the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer
# (any report fails the run). KORVELA_QUICK=1 skips the sanitizer build.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

echo "== build"
"$here/scripts/setup.sh" "$here/build"
echo "== tests"
ctest --test-dir "$here/build" --output-on-failure -j"$jobs"

if [ "${KORVELA_QUICK:-0}" != 1 ]; then
  echo "== sanitizer build"
  "$here/scripts/setup.sh" "$here/build-sanitize" -DKORVELA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
  echo "== sanitizer tests"
  ctest --test-dir "$here/build-sanitize" --output-on-failure -j"$jobs"
fi
