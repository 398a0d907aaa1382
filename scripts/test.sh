#!/usr/bin/env bash
# Sets everything up and runs the whole test suite: the ordinary build and its
# tests; then the tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails the run), while the picture
# decoders run under libFuzzer for a minute beside that build; then makes the
# Debian package from the ordinary build and checks it. Prints the time
# of each phase at the end. KORVELA_QUICK=1 runs the ordinary build's tests
# only; KORVELA_FUZZ_SECONDS changes the fuzzing time.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
fuzz_seconds=${KORVELA_FUZZ_SECONDS:-60}

phases=()
run_start=$(date +%s)
phase_start=$run_start
phase() {  # NAME: ends the phase under way and starts NAME
  local now
  now=$(date +%s)
  if [ ${#phases[@]} -gt 0 ]; then
    phases[-1]="${phases[-1]}	$((now - phase_start))"
  fi
  phase_start=$now
  if [ -n "${1:-}" ]; then
    phases+=("$1")
    echo "== $1"
  fi
}
report_times() {
  phase ""
  echo "== time of each phase"
  local entry
  for entry in "${phases[@]}"; do
    printf '%-60s %5ss\n' "${entry%	*}" "${entry##*	}"
  done
  printf '%-60s %5ss\n' "whole run" "$(($(date +%s) - run_start))"
}

# ctest, its output kept to count what ran.
passed=0
failed=0
run_tests() {  # BUILD_DIR
  local log="$1/ctest.log" status=0
  ctest --test-dir "$1" --output-on-failure -j"$jobs" 2>&1 | tee "$log" || status=$?
  local line
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)
  if [ -n "$line" ]; then
    local total bad
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    bad=$(sed -E 's/.*, ([0-9]+) tests failed.*/\1/' <<<"$line")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
  fi
  return "$status"
}
summary() {
  report_times
  echo "tests: $passed passed, $failed failed"
}

phase "build"
"$here/scripts/setup.sh" "$here/build"
phase "tests"
run_tests "$here/build" || { summary; exit 1; }

if [ "${KORVELA_QUICK:-0}" = 1 ]; then
  summary
  exit 0
fi

# The fuzzer: its own small clang project; new inputs go to a scratch corpus
# in the build tree (not to the starting corpus), and so do crash files.
fuzz_build="$here/build-fuzz"
fuzz_log="$fuzz_build/fuzz.log"
fuzz() {
  mkdir -p "$fuzz_build"
  if [ ! -f "$fuzz_build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$here/fuzz" -B "$fuzz_build" -G Ninja >"$fuzz_build/configure.log" 2>&1 ||
      { cat "$fuzz_build/configure.log"; return 1; }
  fi
  cmake --build "$fuzz_build" -- -j1 >"$fuzz_build/build.log" 2>&1 || { cat "$fuzz_build/build.log"; return 1; }
  mkdir -p "$fuzz_build/corpus" "$fuzz_build/artifacts"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$fuzz_build/picture_fuzzer" -max_total_time="$fuzz_seconds" -timeout=10 \
    -max_len=32768 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$fuzz_build/artifacts/" "$fuzz_build/corpus" "$here/fuzz/corpus" || return 1
  # The class file's reader, for half as long, from its own corpus.
  mkdir -p "$fuzz_build/class_corpus"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$fuzz_build/class_file_fuzzer" -max_total_time="$((fuzz_seconds / 2 + 1))" -timeout=10 \
    -max_len=65536 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$fuzz_build/artifacts/" "$fuzz_build/class_corpus" "$here/fuzz/class_corpus"
}

phase "sanitizer build, with ${fuzz_seconds} s of fuzzing the picture decoders and half that of the class file reader beside it"
mkdir -p "$fuzz_build"
fuzz >"$fuzz_log" 2>&1 &
fuzz_pid=$!
sanitize_status=0
# clang, as for the fuzzer: it compiles this code a fifth quicker than gcc
# with the sanitizers on, and the ordinary build already runs every test
# through gcc.
"$here/scripts/setup.sh" "$here/build-sanitize" -DKORVELA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
  -DKORVELA_GENERATORS=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ ||
  sanitize_status=$?
fuzz_status=0
wait "$fuzz_pid" || fuzz_status=$?
if [ "$fuzz_status" -ne 0 ]; then
  # The whole report: the fuzzer's finding, its stack and the crash file.
  cat "$fuzz_log"
  echo "Fuzzing failed (status $fuzz_status); crash files in $fuzz_build/artifacts" >&2
  exit 1
fi
grep -E '^(Done|stat::|INFO: (Loaded|seed))' "$fuzz_log" || tail -n 12 "$fuzz_log"
[ "$sanitize_status" -eq 0 ] || exit "$sanitize_status"

phase "sanitizer tests"
run_tests "$here/build-sanitize" || { summary; exit 1; }

phase "Debian package, made from the ordinary build and checked"
"$here/scripts/package.sh" "$here/build" || { summary; exit 1; }

summary
