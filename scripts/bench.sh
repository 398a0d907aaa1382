#!/usr/bin/env bash
# Benchmarks: builds a Release tree of its own (installing what is missing,
# as scripts/setup.sh does), then measures
#   - one full redraw of every construction (start and costliest position),
#     the title card and the paint of the triangle control and the chooser,
#     against the floor (one pass over the drawing area) and, for the three
#     heaviest, against the same drawing made with a plain QPainter;
#   - the start-up to the title card (korvela-driver quit-on-card) and the
#     peak memory, against the floor: a plain Qt window of the same size
#     showing the card's texts and the button captions in the same faces
#     (korvela-minimal-window);
#   - the figure's export: SVG and PDF of the heaviest redraw in process, and
#     a whole `korvela --export` run against the floor's start-up;
# prints the tables and the budget, and exits 1 when a budget line fails.
#   scripts/bench.sh            (KORVELA_BENCH_REPETITIONS, KORVELA_BENCH_STARTS to change the counts)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${KORVELA_BENCH_BUILD:-$here/build-bench}
repetitions=${KORVELA_BENCH_REPETITIONS:-10}
starts=${KORVELA_BENCH_STARTS:-15}

"$here/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DKORVELA_TESTS=OFF -DKORVELA_BENCH=ON \
  -DKORVELA_GENERATORS=OFF
# The benchmarks are outside the default build.
if ! cmake --build "$build" --target korvela-bench korvela-minimal-window korvela korvela-driver -- -j"$(nproc)" \
  >"$build/bench-build.log" 2>&1; then
  grep -v '^\[' "$build/bench-build.log" >&2
  exit 2
fi
if ! command -v /usr/bin/time >/dev/null 2>&1 || [ ! -x /usr/bin/time ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends time >/dev/null
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

# ---- Redraws ------------------------------------------------------------------
echo "Redraws: $repetitions repetitions of each, medians (CPU time)..." >&2
XDG_RUNTIME_DIR="$scratch" QT_QPA_PLATFORM=offscreen "$build/korvela-bench" \
  --benchmark_repetitions="$repetitions" --benchmark_min_time=0.05 \
  --benchmark_report_aggregates_only=true --benchmark_enable_random_interleaving=true \
  --benchmark_color=false --table="$scratch/redraw.md" >"$build/bench-raw.txt" || status=1

# ---- Start-up and peak memory ----------------------------------------------------
echo "Start-up: $starts starts of each, alternating..." >&2
median() { sort -n | awk '{v[NR]=$1} END {if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
measure() {  # name command...
  local name=$1; shift
  local t0 t1
  t0=$(date +%s%N)
  TMPDIR="$scratch" /usr/bin/time -f %M -o "$scratch/rss" "$@" >/dev/null
  t1=$(date +%s%N)
  echo $(((t1 - t0) / 1000)) >>"$scratch/$name.us"
  cat "$scratch/rss" >>"$scratch/$name.kb"
}
# A class of 20 exercises (the Lección menu's first ten lessons, twice),
# made by the driver once; opened and shown on its first exercise.
class_words=()
for k in $(seq 20); do
  class_words+=(key "Ctrl+$((k % 10))" class-add)
done
XDG_RUNTIME_DIR="$scratch" QT_QPA_PLATFORM=offscreen "$build/korvela-driver" links off \
  "${class_words[@]}" save "$scratch/clase.korvela" >/dev/null
for _ in $(seq "$starts"); do
  measure minimal "$build/korvela-minimal-window"
  measure opened "$build/korvela-driver" open "$scratch/clase.korvela"
  measure korvela "$build/korvela-driver" quit-on-card
  measure export "$build/korvela" --export "$scratch/figure.svg" --lesson 11 --tb1 141 --tb2 96
done
min_ms=$(median <"$scratch/minimal.us" | awk '{printf "%.1f", $1/1000}')
kor_ms=$(median <"$scratch/korvela.us" | awk '{printf "%.1f", $1/1000}')
min_mb=$(median <"$scratch/minimal.kb" | awk '{printf "%.1f", $1/1024}')
kor_mb=$(median <"$scratch/korvela.kb" | awk '{printf "%.1f", $1/1024}')
exp_ms=$(median <"$scratch/export.us" | awk '{printf "%.1f", $1/1000}')
open_ms=$(median <"$scratch/opened.us" | awk '{printf "%.1f", $1/1000}')
open_ratio=$(awk -v a="$open_ms" -v b="$kor_ms" 'BEGIN {printf "%.2f", a/b}')
exp_mb=$(median <"$scratch/export.kb" | awk '{printf "%.1f", $1/1024}')
export_ratio=$(awk -v a="$exp_ms" -v b="$min_ms" 'BEGIN {printf "%.2f", a/b}')
time_ratio=$(awk -v a="$kor_ms" -v b="$min_ms" 'BEGIN {printf "%.2f", a/b}')
mem_ratio=$(awk -v a="$kor_mb" -v b="$min_mb" 'BEGIN {printf "%.2f", a/b}')
startup_verdict=""
check() {  # ratio limit text
  if awk -v r="$1" -v l="$2" 'BEGIN {exit !(r <= l)}'; then
    startup_verdict+="PASS $3"$'\n'
  else
    startup_verdict+="MISS $3"$'\n'
    status=1
  fi
}
check "$time_ratio" 1.3 "start-up <= 1.3 x floor (window with the card's texts): $kor_ms / $min_ms ms ($time_ratio x)"
check "$mem_ratio" 1.3 "peak memory <= 1.3 x floor: $kor_mb / $min_mb MB ($mem_ratio x)"
check "$open_ratio" 1.1 "a class of 20 exercises opened on its first <= 1.1 x the plain start-up: $open_ms / $kor_ms ms ($open_ratio x)"
check "$export_ratio" 1.2 "korvela --export (SVG, heaviest) <= 1.2 x floor's start-up: $exp_ms / $min_ms ms ($export_ratio x)"

{
  sed -n '/^| redraw/,/^$/p' "$scratch/redraw.md"
  echo "| start-up (median of $starts) | to the title card, ms | peak RSS, MB |"
  echo "|---|---:|---:|"
  echo "| floor: window with the card's texts and buttons | $min_ms | $min_mb |"
  echo "| Korvela (korvela-driver quit-on-card) | $kor_ms | $kor_mb |"
  echo "| ratio | $time_ratio | $mem_ratio |"
  echo "| korvela --export figure.svg --lesson 11 --tb1 141 --tb2 96 | $exp_ms | $exp_mb |"
  echo "| Korvela opening a class of 20 exercises on its first (korvela-driver open …) | $open_ms | |"
  echo
  sed -n '/^PASS\|^MISS/p' "$scratch/redraw.md"
  printf '%s' "$startup_verdict"
} | tee "$build/bench-report.md"
echo "(raw benchmark output: $build/bench-raw.txt; this report: $build/bench-report.md)" >&2
exit "$status"
