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
