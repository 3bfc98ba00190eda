#!/usr/bin/env bash
# A build that does not set QUILLMERE_ATLAS_KEY seals with a key of its own: configuring makes a
# random key once, in the build tree, says so in one line without showing it, keeps it on the
# next configure, and another build tree gets another key. A key that is set is used as it is.
# No file others can read holds the key (the generated header and key file are 0600 in the 0700
# folder generated/), and no build rule carries it: the asset build reads it from a file.
#
#   atlas_key.sh BUILD_DIR
set -euo pipefail

src=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mktemp -d /tmp/qm-atlas-key-XXXXXX)
trap 'rm -rf "$out"' EXIT
fail() {
  echo "FAIL: $1" >&2
  exit 1
}
configure() {  # configure DIR [ARGS...]: the output into DIR.log
  local dir=$1
  shift
  cmake -S "$src" -B "$dir" -DQM_BENCH=OFF "$@" >"$dir.log" 2>&1 || fail "configure failed: $(cat "$dir.log")"
}
words() {  # the key as the generated header holds it
  grep -o '0x[0-9a-f]*u' "$1/generated/atlas_key.h" | tr -d '\n'
}

configure "$out/a"
key=$(cat "$out/a/atlas_key.txt")
[[ $key =~ ^[0-9a-f]{32}$ ]] || fail "the made key is not 32 hexadecimal digits: $key"
[ "$(stat -c %a "$out/a/atlas_key.txt")" = 600 ] || fail "the key file is readable by others"
[ "$(grep -c 'Atlas key:' "$out/a.log")" = 1 ] || fail "not one configure line about the key"
grep -q "made a random key for this build tree in $out/a/atlas_key.txt" "$out/a.log" ||
  fail "the configure line does not say where the key is: $(grep 'Atlas key' "$out/a.log")"
grep -qi "$key" "$out/a.log" && fail "the key is shown in the configure output"
[ "$(words "$out/a")" = "0x${key:0:8}u0x${key:8:8}u0x${key:16:8}u0x${key:24:8}u" ] ||
  fail "the generated header does not hold the made key"
[ "$(stat -c %a "$out/a/generated")" = 700 ] || fail "the generated folder is open to others"
for f in generated/atlas_key.h generated/atlas_key.hex; do
  [ "$(stat -c %a "$out/a/$f")" = 600 ] || fail "$f is readable by others"
done
# Every file holding the key, in either form, is one of those.
holders=$(grep -rlie "$key" -e "0x${key:0:8}u" "$out/a" | sed "s|^$out/a/||" | sort | tr '\n' ' ')
[ "$holders" = "atlas_key.txt generated/atlas_key.h generated/atlas_key.hex " ] ||
  fail "the key is in other files: $holders"
git -C "$src" ls-files --error-unmatch atlas_key.txt >/dev/null 2>&1 && fail "a key file is in the repository"

configure "$out/a"
[ "$(cat "$out/a/atlas_key.txt")" = "$key" ] || fail "a second configure changed the key"
grep -q "using this build tree's random key" "$out/a.log" || fail "the second configure does not say it reuses the key"

configure "$out/b"
[ "$(cat "$out/b/atlas_key.txt")" != "$key" ] || fail "two build trees made the same key"

configure "$out/c" -DQUILLMERE_ATLAS_KEY=00112233445566778899aabbccddeeff
[ -e "$out/c/atlas_key.txt" ] && fail "a set key still made a key file"
[ "$(words "$out/c")" = "0x00112233u0x44556677u0x8899aabbu0xccddeeffu" ] || fail "the set key is not used"
echo "atlas key test passed"
