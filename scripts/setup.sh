#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the screenshots need
# (only those missing), then configures (again whenever the options differ
# from the last configuration) and builds. Idempotent; quiet when all is
# already there.
#   scripts/setup.sh [--target NAME]... [BUILD_DIR] [extra cmake args...]
# Without --target everything is built.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
targets=()
while [ $# -gt 0 ] && [ "$1" = --target ]; do
  targets+=("$2")
  shift 2
done
build=${1:-$here/build}
shift || true

packages=(
  build-essential cmake ninja-build pkg-config ccache mold
  qt6-base-dev qt6-svg-dev libgl-dev poppler-utils
  desktop-file-utils appstream groff-base shared-mime-info libxml2-utils libglib2.0-bin
  libgtest-dev libgmock-dev libbenchmark-dev libjpeg62-turbo-dev libgif-dev libwebp-dev
  fonts-liberation2 fonts-comic-neue fonts-dejavu-core
  qt6-translations-l10n qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
  xvfb xauth openbox xdotool x11-utils
  at-spi2-core dbus-daemon dbus-bin python3-pyatspi
  chromium chromium-driver python3-selenium
  clang libclang-rt-14-dev llvm
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The options of the last configuration; other options start a fresh one
# (an option left out must not linger in the cache).
options="-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $*"
mkdir -p "$build"
if [ ! -f "$build/CMakeCache.txt" ] || [ "$(cat "$build/.configured-with" 2>/dev/null)" != "$options" ]; then
  rm -f "$build/CMakeCache.txt" "$build/.configured-with"
  # shellcheck disable=SC2086
  if ! cmake -S "$here" -B "$build" $options >"$build/configure.log" 2>&1; then
    cat "$build/configure.log" >&2
    echo "Configuration failed in $build" >&2
    exit 1
  fi
  echo "$options" >"$build/.configured-with"
fi
# Quiet on success; the whole log on failure.
log="$build/build.log"
target_args=()
for t in "${targets[@]}"; do target_args+=(--target "$t"); done
if ! cmake --build "$build" "${target_args[@]}" -- -j"$(nproc)" >"$log" 2>&1; then
  cat "$log" >&2
  echo "Build failed in $build" >&2
  exit 1
fi
