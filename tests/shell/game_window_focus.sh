#!/usr/bin/env bash
# Another window taking the focus while the mouse holds a tool is the app leaving, as on a phone:
# in a real window under Xvfb, the face spa's shower is picked and held over the face, then the
# focus goes to the root window with the button still down. The screen puts the shower back (its
# loop stops, its touch end is logged) before the music pauses, and the button's release after
# the focus comes back ends nothing.
#
#   game_window_focus.sh BUILD_DIR
#
# Without xvfb-run or xdotool the test fails, unless QM_ALLOW_SKIP is set.
set -euo pipefail

if [ "${1:-}" = "--inside" ]; then
  game=$2
  assets=$3
  out=$4
  # shellcheck source=lib/xvfb.bash
  source "$(dirname "$0")/lib/xvfb.bash"
  command -v xwininfo >/dev/null 2>&1 || qm_skip "xwininfo is not installed"
  root=$(xwininfo -root | awk '/Window id:/ {print $4}')

  qm_start_game "$game" "$assets"
  qm_until_logged "scene Level_screen" 1 xdotool mousemove --window "$wid" 175 381 click 1
  # shellcheck disable=SC2046
  qm_until_logged "scene SpaView" 1 xdotool mousemove --window "$wid" $(qm_px 218 733) click 1
  xdotool windowfocus --sync "$wid"
  # The shower (design (358, 138)) picked and held over the face; under load the screen's
  # listeners may come late, so the press is tried again until its loop sounds.
  hold() {
    xdotool mouseup 1
    # shellcheck disable=SC2046
    xdotool mousemove --window "$wid" $(qm_px 358 138) mousedown 1
    sleep 0.1
    # shellcheck disable=SC2046
    xdotool mousemove --window "$wid" $(qm_px 450 272)
    sleep 0.3
  }
  qm_until_logged "sound effect spa_shower.mp3 loop=1" 1 hold
  # shellcheck disable=SC2046
  xdotool mousemove --window "$wid" $(qm_px 478 272)
  qm_until_logged "music pause" 1 xdotool windowfocus "$root"
  id=$(grep -o 'sound effect spa_shower.mp3 loop=1 id=[0-9]*' "$out/game.log" | tail -n 1 | sed 's/.*id=//')
  stop=$(grep -n "sound stop $id\$" "$out/game.log" | head -n 1 | cut -d: -f1)
  ended=$(grep -n 'WaterDrop_pos\[' "$out/game.log" | head -n 1 | cut -d: -f1)
  paused=$(grep -n 'music pause' "$out/game.log" | head -n 1 | cut -d: -f1)
  if [ -z "$stop" ] || [ -z "$ended" ]; then
    qm_fail "the held shower was not put back when the focus left"
  fi
  if [ "$stop" -gt "$paused" ] || [ "$ended" -gt "$paused" ]; then
    qm_fail "the shower was put back only after the game paused"
  fi
  # Back with the focus: the game plays on, the shower is silent, and the release ends nothing.
  qm_until_logged "music resume" 1 xdotool windowfocus "$wid"
  xdotool mouseup 1
  sleep 0.5
  [ "$(grep -c 'WaterDrop_pos\[' "$out/game.log")" -eq 1 ] ||
    qm_fail "the release after the return reached the screen"
  ! grep -q "sound resume $id\$" "$out/game.log" || qm_fail "the put-back shower's loop came back"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "game window focus test passed"
  exit 0
fi

# shellcheck source=lib/xvfb.bash
source "$(dirname "$0")/lib/xvfb.bash"
qm_game_test "$0" "${1:?usage: game_window_focus.sh BUILD_DIR}"
