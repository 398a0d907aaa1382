#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb, 2560 × 1600, or the size
# KORVELA_SCREEN_SIZE gives as WIDTHxHEIGHT) managed by openbox, as a
# classroom machine's desktop is: windows are activated, framed and
# maximised by the window manager, not at once by the toolkit.
#   with_window_manager.sh COMMAND [ARGS...]
# Exits 77 (skipped) when Xvfb, openbox or xdotool is missing.
set -euo pipefail
for tool in Xvfb openbox xdotool xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

scratch=$(mktemp -d)
server=""
manager=""
cleanup() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# A display number of its own. Xvfb's own choice (-displayfd) races with
# another server starting beside it (both take the same number, the second
# fails yet reports it), so the number is drawn here and taken only once the
# server answers on it; a number in use is drawn again.
started=""
for attempt in $(seq 20); do
  number=$(( (RANDOM % 900) + 100 ))
  [ -e "/tmp/.X11-unix/X$number" ] && continue
  Xvfb ":$number" -screen 0 "${KORVELA_SCREEN_SIZE:-2560x1600}x24" -nolisten tcp \
    2>"$scratch/xvfb.log" &
  server=$!
  for _ in $(seq 300); do
    kill -0 "$server" 2>/dev/null || break
    # Answered, and by this server: one that lost the number has ended.
    if DISPLAY=":$number" xprop -root >/dev/null 2>&1; then
      sleep 0.2
      kill -0 "$server" 2>/dev/null && started=":$number"
      break
    fi
    sleep 0.1
  done
  [ -n "$started" ] && break
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  server=""
done
if [ -z "$started" ]; then
  echo "Xvfb did not start:"; cat "$scratch/xvfb.log"
  exit 1
fi
export DISPLAY="$started"
unset WAYLAND_DISPLAY

openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
manager=$!
# Up to 30 s: a loaded machine (a parallel build beside) starts it slowly.
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  echo "openbox did not start on $DISPLAY:"; cat "$scratch/openbox.log"
  exit 1
fi

mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime"
export QT_QPA_PLATFORM=xcb
"$@"
