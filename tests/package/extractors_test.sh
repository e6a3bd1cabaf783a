#!/usr/bin/env bash
# The release zip unpacked by the archivers that its users have, each into a
# fresh folder: Info-ZIP unzip; unzip -UU (every Unicode field ignored) with
# the names read in code page 932, as the archivers that read names in the
# system code page do (Windows 7's Explorer, Lhaplus and others); 7-Zip, once
# as it is and once told the code page 932 (-mcp=932, as on Japanese
# Windows); bsdtar (libarchive). Each must give exactly the entries of
# CL_ZIP_ENTRIES, with the bytes of the staged files.
# Usage: extractors_test.sh [ZIP [STAGE]]  (default: what tools/package made)
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tools/lib/common.sh"
source "$CL_ROOT/tools/lib/package.sh"
case "${1:-}" in -h | --help) sed -n '2,/^set -u/{/^set -u/d;s/^# \{0,1\}//;p}' "$0"; exit 0 ;; esac

zip=$(realpath "${1:-$CL_ZIP}")
stage=${2:-$CL_PACKAGE_DIR/stage}
work=$CL_PACKAGE_DIR/extractors
fails=0 passes=0

# Every path under DIR, folders with a trailing "/", sorted, its bytes read
# in ENCODING.
names_in() {  # names_in ENCODING DIR
  python3 - "$1" "$2" <<'PY'
import os, sys
encoding, root = sys.argv[1], os.fsencode(sys.argv[2])
names = []
for folder, dirs, files in os.walk(root):
    for name in dirs + files:
        path = os.path.join(folder, name)
        rel = os.path.relpath(path, root).decode(encoding, "replace")
        names.append(rel + "/" if os.path.isdir(path) else rel)
print("\n".join(sorted(names)))
PY
}

unpacked_right() {  # unpacked_right NAME ENCODING COMMAND... (run in the fresh folder)
  local name=$1 encoding=$2 out=$work/$1 got; shift 2
  rm -rf "$out" && mkdir -p "$out"
  (cd "$out" && LC_ALL=C.UTF-8 "$@" >"$out.log" 2>&1) ||
    { echo "  $name failed:"; tail -5 "$out.log"; return 1; }
  got=$(names_in "$encoding" "$out")
  [ "$got" = "$CL_ZIP_ENTRIES" ] ||
    { echo "  $name gave:"; printf '%s\n' "$got" | sed 's/^/    /'; return 1; }
  diff -r "$stage" "$out" >/dev/null || { echo "  $name: contents differ from $stage"; return 1; }
}

check() {  # check NAME ENCODING COMMAND...
  if unpacked_right "$@"; then passes=$((passes + 1)); echo "ok: names as expected from $1"
  else fails=$((fails + 1)); echo "FAIL: names from $1"; fi
}

[ -f "$zip" ] && [ -d "$stage" ] || { echo "FAIL: no $zip or $stage (run tools/package)"; exit 1; }
check unzip utf-8 unzip -q "$zip"
check "unzip -UU, read as CP932" cp932 unzip -q -UU "$zip"
check 7z utf-8 7z x -y "$zip"
check "7z -mcp=932" utf-8 7z x -y -mcp=932 "$zip"
check bsdtar utf-8 bsdtar -xf "$zip"
echo "extractors: $passes passed, $fails failed"
[ "$fails" -eq 0 ]
