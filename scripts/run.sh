#!/usr/bin/env bash
# Sets up what is missing, builds the program alone (no tests, no
# benchmarks) and starts Korvela.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" --target korvela "$here/build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "korvela: no display found; run it under a virtual one with: xvfb-run -a $0" >&2
  exit 1
fi
exec "$here/build/korvela" "$@"
