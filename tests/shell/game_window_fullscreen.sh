#!/usr/bin/env bash
# Full screen on an X server without a window manager: F11 makes the game window cover the
# screen (nobody else would resize it, and the picture would be laid out for a size the window
# does not have), and F11 again gives it back its own size and place.
#
#   game_window_fullscreen.sh BUILD_DIR
#
# Without xvfb-run, xdotool or xwininfo the test fails, unless QM_ALLOW_SKIP is set.
set -euo pipefail

if [ "${1:-}" = "--inside" ]; then
  game=$2
  assets=$3
  out=$4
  # shellcheck source=lib/xvfb.bash
  source "$(dirname "$0")/lib/xvfb.bash"
  command -v xwininfo >/dev/null 2>&1 || qm_skip "xwininfo is not installed"
  geometry() { xwininfo -id "$wid" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
  until_geometry() {
    for _ in $(seq 50); do
      [ "$(geometry)" = "$1" ] && return 0
      sleep 0.1
    done
    qm_fail "the window is $(geometry), not $1, after F11"
  }

  qm_start_game "$game" "$assets"
  screen=$(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
  before=$(geometry)
  xdotool key --window "$wid" F11
  until_geometry "$screen"
  xdotool key --window "$wid" F11
  until_geometry "$before"
  qm_end_game
  echo "game window full screen test passed"
  exit 0
fi

# shellcheck source=lib/xvfb.bash
source "$(dirname "$0")/lib/xvfb.bash"
qm_game_test "$0" "${1:?usage: game_window_fullscreen.sh BUILD_DIR}"
