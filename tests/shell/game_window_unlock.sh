#!/usr/bin/env bash
# A locked dress-up item unlocked in a real window under Xvfb: the girl dress-up is reached
# with clicks, a click on the second hair style (locked on a fresh install) asks for a rewarded
# video, a grown-up passes the check before it, the desktop host's card counts down and grants it, the lock key is cleared, and the
# next click on the same thumbnail puts the hair style on (the sound of an applied item).
#
#   game_window_unlock.sh BUILD_DIR
#
# Without xvfb-run or xdotool the test fails, unless QM_ALLOW_SKIP is set.
set -euo pipefail

if [ "${1:-}" = "--inside" ]; then
  game=$2
  assets=$3
  out=$4
  # shellcheck source=lib/xvfb.bash
  source "$(dirname "$0")/lib/xvfb.bash"

  click() {
    # shellcheck disable=SC2046
    xdotool mousemove --window "$wid" $(qm_px "$1" "$2") click 1
  }
  qm_start_game "$game" "$assets" --rewards grant
  # The play button (see game_window_smoke.sh), then level 4 at design (563, 480).
  qm_until_logged "scene Level_screen" 1 xdotool mousemove --window "$wid" 175 381 click 1
  qm_until_logged "scene Dressup" 1 click 563 480
  # The level tap's interstitial card takes the clicks until it closes by itself after 3 s.
  sleep 3.5
  # The hair category (design (72, 767) on the squeezed screen), then its second thumbnail.
  qm_until_logged "Vec2(72" 1 click 72 767
  sleep 1.5
  qm_until_logged "host rewarded" 1 click 712 493
  # A grown-up answers the check before the video: the three numbers its card shows as words.
  qm_until_logged "host gate asks" 1 true
  for word in $(grep -F "host gate asks" "$out/game.log" | tail -1 | sed 's/.*asks "//; s/"//; s/,//g'); do
    digit=0
    for w in one two three four five six seven eight nine; do
      digit=$((digit + 1))
      [ "$w" = "$word" ] && break
    done
    # The keypad's keys, 1 2 3 on top, in design points.
    click $((384 + ((digit - 1) % 3 - 1) * 153)) $((520 - (digit - 1) / 3 * 102))
  done
  qm_until_logged "host gate passed" 1 true
  # The card counts five seconds down, then grants the video.
  qm_until_logged "store set isHair1Locked false" 1 true
  sleep 0.3
  qm_until_logged "particle sound dress.mp3" 1 click 712 493
  qm_end_game
  echo "game window unlock test passed"
  exit 0
fi

# shellcheck source=lib/xvfb.bash
source "$(dirname "$0")/lib/xvfb.bash"
qm_game_test "$0" "${1:?usage: game_window_unlock.sh BUILD_DIR}"
