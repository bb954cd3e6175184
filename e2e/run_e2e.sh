#!/usr/bin/env bash
# Runs the program on a virtual X display under a small window manager, in a D-Bus session of
# its own with the accessibility bus, and drives it through AT-SPI (atspi_test.py).
# Usage: run_e2e.sh PATH-TO-FIDERON2
# Installs the tools it needs when missing. Every wait is bounded and every process started here
# is ended on the way out, whatever happens.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 PATH-TO-FIDERON2" >&2
  exit 2
fi
program=$(readlink -f "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The test tool comes from Debian's own Python, whatever interpreter comes first on PATH.
python=/usr/bin/python3
session_limit=60  # seconds for the D-Bus session with the program and the test

# A test runner may ask Qt for an off-screen platform; this test needs the real window system.
unset QT_QPA_PLATFORM

# Under AddressSanitizer: the X keyboard library copies the keymap's names with strndup from
# buffers that are bounded but not terminated, which is correct and which the strict string
# checks would stop the program for before it shows its window.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

install_missing() {
  local missing=()
  command -v Xvfb >/dev/null || missing+=(xvfb)
  command -v icewm >/dev/null || missing+=(icewm)
  command -v dbus-run-session >/dev/null || missing+=(dbus)
  [ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(at-spi2-core)
  "$python" -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive timeout 300 apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive timeout 300 \
      apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}
install_missing

if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf-\?8'; then
  echo "the locale ru_RU.UTF-8 is missing; scripts/setup generates it" >&2
  exit 1
fi

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
session_group=""
cleanup() {
  # The session runs in a process group of its own: the bus daemons it started, the program and
  # the test; whatever of it is left goes with the group.
  local targets=()
  [ -n "$session_group" ] && targets+=("-$session_group")
  [ -n "$wm_pid" ] && targets+=("$wm_pid")
  [ -n "$xvfb_pid" ] && targets+=("$xvfb_pid")
  for target in "${targets[@]}"; do kill -TERM -- "$target" 2>/dev/null || true; done
  for target in "${targets[@]}"; do
    for _ in $(seq 50); do kill -0 -- "$target" 2>/dev/null || break; sleep 0.1; done
    kill -KILL -- "$target" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
  local limit=$1
  shift
  local deadline=$((SECONDS + limit))
  until "$@"; do
    if [ $SECONDS -ge $deadline ]; then return 1; fi
    sleep 0.1
  done
}

# The server picks a free display number itself and writes it to the descriptor.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
if ! wait_for 15 test -s "$work/display"; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"
echo "display $DISPLAY"

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

icewm >"$work/icewm.log" 2>&1 &
wm_pid=$!
# "icesh check" names the running window manager (and exits with 1 all the same).
wm_running() { { timeout 5 icesh check 2>/dev/null || true; } | grep -q IceWM; }
if ! wait_for 15 wm_running; then
  echo "the window manager did not start:" >&2
  cat "$work/icewm.log" >&2
  exit 1
fi

# Started in the background of this script, setsid makes the session leader itself: its process
# id names the new process group.
setsid dbus-run-session -- "$python" "$here/atspi_test.py" "$program" &
session_pid=$!
session_group=$session_pid
deadline=$((SECONDS + session_limit))
while kill -0 "$session_pid" 2>/dev/null; do
  if [ $SECONDS -ge $deadline ]; then
    echo "FAIL: the test did not end within $session_limit s" >&2
    exit 1
  fi
  sleep 0.2
done
status=0
wait "$session_pid" || status=$?
exit "$status"
