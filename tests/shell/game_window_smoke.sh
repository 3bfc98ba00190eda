#!/usr/bin/env bash
# The game itself in a real window under Xvfb: the main menu opens, a click on the play button
# (once the menu takes touches, 2 s after it starts) reaches the level screen, the back key
# returns to the menu, and the back key on the menu ends the game with status 0.
#
#   game_window_smoke.sh BUILD_DIR
#
# Without xvfb-run or xdotool the test fails, unless QM_ALLOW_SKIP is set.
set -euo pipefail

if [ "${1:-}" = "--inside" ]; then
  game=$2
  assets=$3
  out=$4
  # shellcheck source=lib/xvfb.bash
  source "$(dirname "$0")/lib/xvfb.bash"

  qm_start_game "$game" "$assets"
  # The menu squeezes itself to 0.85 and the desktop banner squeezes the scene once more; the
  # play button stands at design (350, 177) in the menu's own space, about (175, 381) here.
  qm_until_logged "scene Level_screen" 1 xdotool mousemove --window "$wid" 175 381 click 1
  qm_until_logged "scene Main_screen" 2 xdotool windowfocus --sync "$wid" key Escape
  qm_until_logged "You pressed back button" 1 xdotool windowfocus --sync "$wid" key Escape
  qm_wait_game
  echo "game window smoke test passed"
  exit 0
fi

# shellcheck source=lib/xvfb.bash
source "$(dirname "$0")/lib/xvfb.bash"
qm_game_test "$0" "${1:?usage: game_window_smoke.sh BUILD_DIR}"
