# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by the install and package tests; calls the sourcing script's fail.
# check_icon_sizes SHARE: each hicolor icon under SHARE is a PNG of the size its folder names.
check_icon_sizes() {
  local share=$1 size icon got
  for size in 16 22 24 32 48 64 128 256; do
    icon="$share/icons/hicolor/${size}x${size}/apps/nivoru.png"
    got=$(python3 -c '
import struct, sys
data = open(sys.argv[1], "rb").read(24)
ok = data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR"
print("%dx%d" % struct.unpack(">II", data[16:24]) if ok else "not a PNG")
' "$icon" 2>&1)
    [ "$got" = "${size}x${size}" ] || fail "$icon: $got"
  done
}
