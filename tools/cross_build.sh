#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Cross-builds the Debian package for arm64 as a distributor's builder does: in a clean Debian 12
# chroot with crossbuild-essential-arm64, the build dependencies resolved from debian/control for
# arm64 (apt-get build-dep -a arm64), then dpkg-buildpackage -a arm64 -Pnocheck,cross. The tools
# the build runs (the icons, the screenshot) must be built for the build machine, not for arm64.
# Checks that every program in the .deb is an arm64 executable. Needs root and mmdebstrap; the
# chroot is made once in build-cross/chroot (NIVORU_CROSS_CHROOT elsewhere) and kept for the
# next run. Usage: tools/cross_build.sh [ARCH]   (arm64 unless told)
set -euo pipefail
cd "$(dirname "$0")/.."

arch=${1:-arm64}
root=${NIVORU_CROSS_CHROOT:-$PWD/build-cross/chroot}
out=$PWD/build-cross
mkdir -p "$out"
[ "$(id -u)" -eq 0 ] || { echo "cross_build.sh: run as root (it makes and enters a chroot)" >&2; exit 1; }
command -v mmdebstrap >/dev/null ||
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq mmdebstrap >/dev/null

if [ ! -x "$root/usr/bin/dpkg-buildpackage" ]; then
  rm -rf "$root"
  mmdebstrap --variant=buildd --architectures="$(dpkg --print-architecture),$arch" \
    --include="crossbuild-essential-$arch,debhelper,cmake,pkgconf,ca-certificates" \
    bookworm "$root" >"$out/chroot.log" 2>&1 ||
    { tail -n 20 "$out/chroot.log" >&2; echo "cross_build.sh: mmdebstrap failed" >&2; exit 1; }
fi

# The files git tracks, as the source package holds them.
rm -rf "$root/build/nivoru"
mkdir -p "$root/build/nivoru"
git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$root/build/nivoru"

mounts=()
cleanup() {
  local mount
  for mount in "${mounts[@]}"; do umount "$mount" 2>/dev/null || true; done
}
trap cleanup EXIT
for fs in proc sys dev; do
  mount --bind "/$fs" "$root/$fs"
  mounts=("$root/$fs" "${mounts[@]}")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"

in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 "$@"; }
in_root sh -c "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq \
  -a $arch -Pnocheck,cross /build/nivoru" >"$out/build-dep.log" 2>&1 ||
  { tail -n 20 "$out/build-dep.log" >&2; echo "cross_build.sh: build-dep failed" >&2; exit 1; }
start=$(date +%s)
if ! in_root sh -c "cd /build/nivoru && DEB_BUILD_OPTIONS=nocheck \
  dpkg-buildpackage -us -uc -b -a $arch -Pnocheck,cross -j4" >"$out/build.log" 2>&1; then
  tail -n 40 "$out/build.log" >&2
  echo "cross_build.sh: the cross build failed; $out/build.log has the whole log" >&2
  exit 1
fi
echo "cross build took $(($(date +%s) - start)) s"

deb=$(ls "$root"/build/nivoru_*_"$arch".deb)
cp "$deb" "$out/"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || { echo "FAIL: $deb is not $arch" >&2; exit 1; }
extract=$(mktemp -d)
trap 'cleanup; rm -rf "$extract"' EXIT
dpkg-deb -x "$deb" "$extract"
want=$( [ "$arch" = arm64 ] && echo 'ARM aarch64' || echo "$arch")
failures=0
for program in nivoru nivoru-term nivoru-forms nivoru-replay; do
  kind=$(file -b "$extract/usr/bin/$program")
  echo "$program: $kind"
  [[ $kind == *"$want"* ]] || { echo "FAIL: $program is not an $arch program" >&2; failures=1; }
done
for file in usr/share/icons/hicolor/48x48/apps/nivoru.png usr/share/man/man1/nivoru.1.gz \
  usr/share/nivoru/screenshots/present-table-amo.png \
  usr/share/metainfo/example.c_seed_9fe2f602.nivoru.metainfo.xml \
  usr/share/man/es/man1/nivoru.1.gz; do
  [ -s "$extract/$file" ] || { echo "FAIL: the $arch package has no /$file" >&2; failures=1; }
done
[ "$failures" -eq 0 ] || exit 1
echo "cross build for $arch passed: build-cross/$(basename "$deb")"
