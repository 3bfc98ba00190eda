#!/usr/bin/env bash
# A drag with the mouse reaches the game's tools as a finger would: in a real window under Xvfb,
# the face spa's bubble wash is picked from the tool bar with a press, rubbed over the forehead
# with the button held (every rub is logged as "counter isN"), and put back with the release.
#
#   game_window_drag.sh BUILD_DIR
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
  # The play button (see game_window_smoke.sh), then level 1 at design (218, 733).
  qm_until_logged "scene Level_screen" 1 xdotool mousemove --window "$wid" 175 381 click 1
  # shellcheck disable=SC2046
  qm_until_logged "scene SpaView" 1 xdotool mousemove --window "$wid" $(qm_px 218 733) click 1
  # Press on the bubble wash (design (164, 155)), rub to and fro over the forehead, release.
  # Under load the screen's listeners may come late; the whole gesture is tried again until
  # the rubs show.
  rub() {
    # shellcheck disable=SC2046
    xdotool mousemove --window "$wid" $(qm_px 164 155) mousedown 1
    sleep 0.1
    for _ in 1 2 3; do
      for x in 300 340 380 420 460 480 440 400 360 320; do
        # shellcheck disable=SC2046
        xdotool mousemove --window "$wid" $(qm_px "$x" 705)
        sleep 0.03
      done
    done
    xdotool mouseup 1
    sleep 0.5
  }
  qm_until_logged "counter is10" 1 rub
  # The face spa logs where each touch ended: the release reached it too.
  qm_until_logged "WaterDrop_pos[0]" 1 true
  qm_end_game
  echo "game window drag test passed"
  exit 0
fi

# shellcheck source=lib/xvfb.bash
source "$(dirname "$0")/lib/xvfb.bash"
qm_game_test "$0" "${1:?usage: game_window_drag.sh BUILD_DIR}"
