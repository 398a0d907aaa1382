#!/usr/bin/env bash
# Runs the real program on a private X server (Xvfb, managed by openbox when
# it is installed) with a private D-Bus session bus and the Linux
# accessibility bus (AT-SPI: the bus launcher and the registry), as a screen
# reader finds it on a classroom machine, then runs CHECKER, a program that
# reads the program's accessible tree through that bus.
#   with_accessibility_bus.sh KORVELA CHECKER [KORVELA ARGS...]
# CHECKER is a Python 3 script (run by a Python that has pyatspi) or any
# other program; it finds the program's process id in KORVELA_PID.
# Exits 77 (skipped) when Xvfb, xdotool, D-Bus, the AT-SPI services or
# pyatspi are missing; CHECKER's status otherwise. Every process it starts is
# ended on the way out, and the whole run is bounded (KORVELA_A11Y_TIMEOUT
# seconds, 240 by default).
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: with_accessibility_bus.sh KORVELA CHECKER [KORVELA ARGS...]" >&2
  exit 2
fi
korvela=$1
checker=$2
shift 2

skip() {
  echo "skipped: $*"
  exit 77
}
for tool in Xvfb xdotool xprop dbus-daemon dbus-send timeout; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
launcher=""
registry=""
for dir in /usr/libexec /usr/lib/at-spi2-core /usr/lib/at-spi2 /usr/libexec/at-spi2-core; do
  [ -z "$launcher" ] && [ -x "$dir/at-spi-bus-launcher" ] && launcher="$dir/at-spi-bus-launcher"
  [ -z "$registry" ] && [ -x "$dir/at-spi2-registryd" ] && registry="$dir/at-spi2-registryd"
done
[ -n "$launcher" ] || skip "at-spi-bus-launcher (at-spi2-core) is not installed"
[ -n "$registry" ] || skip "at-spi2-registryd (at-spi2-core) is not installed"
# Debian's pyatspi is for Debian's Python; another python3 first on the PATH
# (a virtual environment, pyenv) usually lacks it.
python=""
if [[ "$checker" == *.py ]]; then
  for candidate in /usr/bin/python3 "$(command -v python3 || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ] &&
      "$candidate" -c 'import pyatspi' >/dev/null 2>&1; then
      python=$candidate
      break
    fi
  done
  [ -n "$python" ] || skip "pyatspi (python3-pyatspi) is not installed"
fi

limit=${KORVELA_A11Y_TIMEOUT:-240}
scratch=$(mktemp -d)
pids=()
cleanup() {
  local status=$?
  # The latest started first: the program, the registry, the bus launcher
  # (which ends the accessibility bus it launched), the session bus, the
  # window manager, the X server.
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
  done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    for _ in $(seq 50); do
      kill -0 "${pids[i]}" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "${pids[i]}" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    for log in "$scratch"/*.log; do
      [ -s "$log" ] || continue
      echo "--- $(basename "$log") (last lines)"
      tail -n 20 "$log"
    done
  fi
  rm -rf "$scratch"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 143' TERM INT HUP

# waitFor TENTHS COMMAND...: polls COMMAND until it succeeds, TENTHS tenths
# of a second at most.
waitFor() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  "$@" >/dev/null 2>&1
}

# A display number of its own, told by the server once it listens.
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
pids+=($!)
waitFor 100 test -s "$scratch/display" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$scratch/display")"
unset WAYLAND_DISPLAY
waitFor 100 xprop -root -len 1 WM_NAME || { echo "Xvfb does not answer on $DISPLAY"; exit 1; }

if command -v openbox >/dev/null 2>&1; then
  # Tried again when it could not open the display (a busy machine).
  for attempt in 1 2 3; do
    openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
    manager=$!
    pids+=("$manager")
    waitFor 150 bash -c "kill -0 $manager && xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" &&
      break
    kill "$manager" 2>/dev/null || true
    [ "$attempt" -eq 3 ] && { echo "openbox did not start"; exit 1; }
  done
else
  # Without a window manager the checker focuses the window itself.
  export KORVELA_NO_WM=1
fi

mkdir -m 700 "$scratch/runtime" "$scratch/config"
export XDG_RUNTIME_DIR="$scratch/runtime"
# The settings the program keeps go to an empty folder of this run's own.
export XDG_CONFIG_HOME="$scratch/config"

# A session bus of this run's own (not the machine's, if there is one).
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$scratch/session-bus" \
  >"$scratch/dbus.log" 2>&1 &
pids+=($!)
waitFor 100 test -s "$scratch/session-bus" || { echo "dbus-daemon did not start"; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$scratch/session-bus")
export DBUS_SESSION_BUS_ADDRESS
unset AT_SPI_BUS_ADDRESS

# The accessibility bus: its launcher answers org.a11y.Bus on the session bus
# and starts the bus itself; the registry joins that bus.
"$launcher" --launch-immediately --a11y=1 >"$scratch/at-spi-bus-launcher.log" 2>&1 &
pids+=($!)
# Asked only once the launcher owns its name: asking before would have the
# session bus start a launcher of its own.
launcherUp() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}
waitFor 100 bash -c "$(declare -f launcherUp); launcherUp" ||
  { echo "the accessibility bus launcher did not start"; exit 1; }
a11y=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress | tr -d ' ')
[ -n "$a11y" ] || { echo "the accessibility bus did not start"; exit 1; }
"$registry" >"$scratch/at-spi2-registryd.log" 2>&1 &
pids+=($!)
registryUp() {
  dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry | grep -q 'boolean true'
}
waitFor 100 bash -c "$(declare -f registryUp); registryUp '$a11y'" ||
  { echo "the accessibility registry did not start"; exit 1; }

# The program, in Spanish, with its accessibility always on, on X.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb LANGUAGE=es \
  "$korvela" "$@" >"$scratch/korvela.log" 2>&1 &
pids+=($!)
export KORVELA_PID=$!

status=0
if [ -n "$python" ]; then
  timeout -k 10 "$limit" "$python" "$checker" || status=$?
else
  timeout -k 10 "$limit" "$checker" || status=$?
fi
if [ "$status" -eq 124 ]; then
  echo "the accessibility checks took more than $limit s"
fi
if ! kill -0 "$KORVELA_PID" 2>/dev/null; then
  echo "the program ended before the checks did"
  [ "$status" -eq 0 ] && status=1
fi
exit "$status"
