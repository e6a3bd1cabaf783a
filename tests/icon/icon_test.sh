#!/usr/bin/env bash
# The program's icon: app/CenterLine.ico is exactly what tools/make-icon
# draws, and holds the sizes 16, 24, 32, 48 and 256 px in 32-bit colour.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 "$root/tools/make-icon" "$out/drawn.ico"
cmp "$root/app/CenterLine.ico" "$out/drawn.ico" || {
  echo "app/CenterLine.ico is not what tools/make-icon draws: run tools/make-icon" >&2
  exit 1
}
sizes=$(python3 - "$root/app/CenterLine.ico" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
reserved, kind, count = struct.unpack_from("<HHH", data)
assert (reserved, kind) == (0, 1), "not an icon file"
for i in range(count):
    w, h, _, _, planes, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
    assert offset + size <= len(data), "entry %d runs past the end" % i
    print("%dx%d/%d" % (w or 256, h or 256, bits))
PY
)
expected="16x16/32 24x24/32 32x32/32 48x48/32 256x256/32"
[ "$(echo $sizes)" = "$expected" ] || { echo "icon sizes: $(echo $sizes), expected $expected" >&2; exit 1; }
