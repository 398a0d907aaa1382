#!/usr/bin/env bash
# Sets everything up and runs the whole test suite: the ordinary build and its
# tests, the picture decoders under libFuzzer for a bounded time, then the
# same tests built with AddressSanitizer and UndefinedBehaviorSanitizer (any
# report fails the run). KORVELA_QUICK=1 runs the ordinary build's tests only.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

echo "== build"
"$here/scripts/setup.sh" "$here/build"
echo "== tests"
ctest --test-dir "$here/build" --output-on-failure -j"$jobs"

if [ "${KORVELA_QUICK:-0}" != 1 ]; then
  # New inputs the fuzzer finds go to a scratch corpus, not to the starting corpus.
  echo "== fuzzing the picture decoders (${KORVELA_FUZZ_SECONDS:-60} s)"
  fuzz_build="$here/build-fuzz"
  if [ ! -f "$fuzz_build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$here/fuzz" -B "$fuzz_build" -G Ninja >/dev/null
  fi
  if ! cmake --build "$fuzz_build" >"$fuzz_build/build.log" 2>&1; then
    cat "$fuzz_build/build.log" >&2
    exit 1
  fi
  corpus="$fuzz_build/corpus"
  mkdir -p "$corpus"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$fuzz_build/picture_fuzzer" -max_total_time="${KORVELA_FUZZ_SECONDS:-60}" -timeout=10 \
    -max_len=32768 -rss_limit_mb=2048 -print_final_stats=1 "$corpus" "$here/fuzz/corpus" 2>&1 |
    tail -n 12

  echo "== sanitizer build"
  "$here/scripts/setup.sh" "$here/build-sanitize" -DKORVELA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
  echo "== sanitizer tests"
  ctest --test-dir "$here/build-sanitize" --output-on-failure -j"$jobs"
fi
