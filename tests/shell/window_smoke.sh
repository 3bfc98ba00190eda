#!/usr/bin/env bash
# A real window under Xvfb: the window opens at 3:4 fitted to the display, clicks and drags arrive
# as touches at the right design points (in a window of another shape too, where the picture
# lies between bars), hiding and showing the window sends the app to the background and back,
# and the back key ends the game.
#
#   window_smoke.sh BUILD_DIR
#
# Without xvfb-run or xdotool the test fails, unless QM_ALLOW_SKIP is set: then it says
# "skipped" and passes.
set -euo pipefail

if [ "${1:-}" = "--inside" ]; then
  probe=$2
  out=$3
  fail() {
    echo "FAIL: $1" >&2
    [ -f "$out/probe.log" ] && sed 's/^/  probe: /' "$out/probe.log" >&2
    exit 1
  }

  # Default size: 90% of the 768-pixel screen height, 3:4.
  # shellcheck disable=SC2086
  timeout 30 ${QM_EMULATOR:-} "$probe" --size-only >"$out/size.log" 2>&1 || fail "probe --size-only failed: $(cat "$out/size.log")"
  grep -qx "window 518x691" "$out/size.log" || fail "default window size: $(cat "$out/size.log")"

  # Half the design size, so a window pixel is two design points on each axis.
  # shellcheck disable=SC2086
  timeout 60 ${QM_EMULATOR:-} "$probe" --size 384x512 >"$out/probe.log" 2>&1 &
  pid=$!
  # until_logged TEXT N: waits (at most 30 s) until N lines of the probe's log hold TEXT. The
  # window shows before the probe listens, and a slow machine (a sanitizer build under load) may
  # still be handling one batch of input when the next would change the window under it.
  until_logged() {
    for _ in $(seq 150); do
      [ "$(grep -cF -- "$1" "$out/probe.log" 2>/dev/null || true)" -ge "$2" ] && return 0
      sleep 0.2
    done
    fail "\"$1\" did not appear $2 time(s) in the probe's log"
  }
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Window Probe$' | head -n 1) ||
    fail "the probe window never showed"
  until_logged "probe ready" 1
  xdotool mousemove --window "$wid" 96 128 click 1
  xdotool mousemove --window "$wid" 48 64 mousedown 1 mousemove --window "$wid" 192 256 mouseup 1
  until_logged "touch ended" 2
  # Wider than 3:4, the picture keeps its shape between bars: 384x512 at x 192 of a 768x512
  # window. A press on a bar touches nothing, one in the picture lands on the same design point
  # as before, and a drag that leaves the picture stays on its edge.
  xdotool windowsize --sync "$wid" 768 512
  xdotool mousemove --window "$wid" 40 256 click 1
  xdotool mousemove --window "$wid" 288 128 click 1
  xdotool mousemove --window "$wid" 500 256 mousedown 1 mousemove --window "$wid" 700 256 mouseup 1
  until_logged "touch ended" 4
  xdotool windowunmap --sync "$wid"
  xdotool windowmap --sync "$wid"
  xdotool windowfocus --sync "$wid" key Escape
  rc=0
  wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || fail "the probe ended with status $rc (124: it did not end on the back key)"

  # Touches and keys reach the game at the next frame, the app's background and foreground
  # handlers at once, so the two kinds are compared each in its own order.
  cat >"$out/expected" <<'LINES'
touch began view=(96,128) design=(192.00,768.00)
touch ended view=(96,128) design=(192.00,768.00)
touch began view=(48,64) design=(96.00,896.00)
touch moved view=(192,256) design=(384.00,512.00)
touch ended view=(192,256) design=(384.00,512.00)
touch began view=(96,128) design=(192.00,768.00)
touch ended view=(96,128) design=(192.00,768.00)
touch began view=(308,256) design=(616.00,512.00)
touch moved view=(383,256) design=(766.00,512.00)
touch ended view=(383,256) design=(766.00,512.00)
key released 6
app background
app foreground
LINES
  { grep -E '^(touch|key) ' "$out/probe.log" || true; grep -E '^app ' "$out/probe.log" || true; } >"$out/seen"
  diff -u "$out/expected" "$out/seen" >&2 || fail "the input did not arrive as expected"
  [ "$(grep -E '^(touch|app|key) ' "$out/probe.log" | tail -n 1)" = "key released 6" ] ||
    fail "the back key was not the last thing the game saw"
  grep -q '^probe done' "$out/probe.log" || fail "the probe did not leave its loop"
  echo "window smoke test passed"
  exit 0
fi

build=${1:?usage: window_smoke.sh BUILD_DIR}
probe=$build/window_probe
# shellcheck source=lib/xvfb.bash
source "$(dirname "$0")/lib/xvfb.bash"
qm_window_setup "$probe"
xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --inside "$probe" "$out"
