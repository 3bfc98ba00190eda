# What the window smoke tests share: the tool check and the environment of a run under Xvfb.
# Sourced, not run (tests/CMakeLists.txt registers only tests/shell/*.sh).

# Without xvfb-run or xdotool a window test fails, unless QM_ALLOW_SKIP is set: then it says
# "skipped" and passes.
qm_skip() {
  if [ -n "${QM_ALLOW_SKIP:-}" ]; then
    echo "skipped: $1"
    exit 0
  fi
  echo "FAIL: $1 (set QM_ALLOW_SKIP=1 to let this test skip)" >&2
  exit 1
}

# qm_window_setup PROGRAM: checks the tools and the program, makes $out (removed on exit) and
# sets the environment of a window run.
qm_window_setup() {
  command -v xvfb-run >/dev/null 2>&1 || qm_skip "xvfb-run is not installed"
  command -v xdotool >/dev/null 2>&1 || qm_skip "xdotool is not installed"
  [ -x "$1" ] || { echo "FAIL: $1 is not built" >&2; exit 1; }
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
  export SDL_AUDIODRIVER=dummy
  # In a sanitizer build the system libraries a window loads (D-Bus, the GL driver) keep a few
  # allocations to the end, which the leak checker would report as ours. Our own code is
  # leak-checked by the unit tests.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}

# Inside a window run (with $out set and the game logging to $out/game.log):
# qm_fail MESSAGE: says what failed, with the game's log (store lines left out), and exits 1.
qm_fail() {
  echo "FAIL: $1" >&2
  [ -f "$out/game.log" ] && grep -v ' store ' "$out/game.log" | sed 's/^/  game: /' >&2
  exit 1
}

# qm_until_logged TEXT N CMD...: runs CMD every 0.2 s until N log lines hold TEXT (at most 15 s).
qm_until_logged() {
  local text=$1 n=$2
  shift 2
  for _ in $(seq 75); do
    local seen
    seen=$(grep -cF -- "$text" "$out/game.log" 2>/dev/null || true)
    [ "${seen:-0}" -ge "$n" ] && return 0
    "$@" || true
    sleep 0.2
  done
  qm_fail "\"$text\" did not appear $n time(s) in the log"
}

# qm_wait_game: waits (at most 30 s) for the game started by qm_start_game to end, and fails
# unless its own status is 0 (a sanitizer that reported anything ends it with another).
qm_wait_game() {
  for _ in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid" 2>/dev/null || true
    qm_fail "the game did not end"
  fi
  local rc=0
  wait "$pid" || rc=$?
  [ "$rc" -eq 0 ] || qm_fail "the game ended with status $rc"
}

# qm_end_game: closes the game as the desktop does when the session ends (SIGTERM, which SDL
# turns into a quit) and checks its status as qm_wait_game does.
qm_end_game() {
  kill -TERM "$pid" 2>/dev/null || true
  qm_wait_game
}

# The game in a 384x512 window, where a window pixel is two design points on each axis, y turned
# over. qm_px X Y: the window pixel of design point (X, Y).
qm_px() { echo $(($1 / 2)) $(((1024 - $2) / 2)); }

# qm_start_game GAME ASSETS [OPTION...]: starts the game in that window, logging to $out/game.log,
# sets $pid and $wid, and waits for the main menu.
qm_start_game() {
  local game=$1 assets=$2
  shift 2
  # A cross build's tests name the emulator that runs its programs in QM_EMULATOR.
  # shellcheck disable=SC2086
  ${QM_EMULATOR:-} "$game" --size 384x512 --assets "$assets" --data-dir "$out/data" --trace \
    --log "$out/game.log" "$@" &
  pid=$!
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quillmere$' | head -n 1) ||
    qm_fail "the game window never showed"
  qm_until_logged "scene Main_screen" 1 true
}

# qm_game_test SCRIPT BUILD_DIR: runs SCRIPT --inside GAME ASSETS OUT under Xvfb, the game's
# pictures in $out.
qm_game_test() {
  qm_window_setup "$2/quillmere"
  export XDG_PICTURES_DIR="$out/Pictures"
  xvfb-run -a -s "-screen 0 1024x768x24" bash "$1" --inside "$2/quillmere" "$2/assets" "$out"
}
