#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Two builds of the Debian packages from two clean copies of the source, in folders of
# different names and depths and under different umasks, give byte-identical .deb files, and
# the same source package (.dsc and .tar.xz).
# Usage: reproducible_test.sh [SOURCE_DIR]   (the unit tests are left out of both builds)
set -uo pipefail

source_dir=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/../..}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy of the tree as the source package sees it: what git tracks, or all but build trees.
copy() {
  mkdir -p "$1"
  if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$source_dir" ls-files -z --cached |
      (cd "$source_dir" && while IFS= read -r -d '' file; do
        if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
      done | tar --null -T - -cf -) | tar -xf - -C "$1"
  else
    tar -C "$source_dir" --exclude=./.git --exclude=./build --exclude='./build-*' \
      --exclude='./obj-*' -cf - . | tar -xf - -C "$1"
  fi
}

build() {
  local tree=$1 mask=$2
  copy "$tree"
  (cd "$tree" && umask "$mask" && DEB_BUILD_OPTIONS=nocheck ./nivoru.sh package >/dev/null) ||
    { echo "FAIL: the package build in $tree failed" >&2; exit 1; }
}
build "$work/a" 022
build "$work/second/copy/of-the-source" 002

failures=0
for deb in "$work"/a/build/*.deb "$work"/a/build/*.dsc "$work"/a/build/*.tar.xz; do
  name=$(basename "$deb")
  other="$work/second/copy/of-the-source/build/$name"
  if ! cmp -s "$deb" "$other"; then
    failures=$((failures + 1))
    echo "FAIL: $name differs between the two builds" >&2
    [[ $name == *.deb ]] || continue
    for side in a b; do
      mkdir -p "$work/$side-$name"
      dpkg-deb -R "$([ $side = a ] && echo "$deb" || echo "$other")" "$work/$side-$name"
    done
    diff -r "$work/a-$name" "$work/b-$name" | head -n 20 >&2
  fi
done
[ "$failures" -eq 0 ] || exit 1
sha256sum "$work"/{a,second/copy/of-the-source}/build/*.{deb,dsc,tar.xz} |
  sed "s|$work/||"
echo "the two builds gave identical .deb files and source packages"
