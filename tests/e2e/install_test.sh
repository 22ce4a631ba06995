#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# `cmake --install` of a build into a scratch DESTDIR: the four programs, the manual pages in
# English and Spanish (compressed, nivoru-term's a link to nivoru's, clean in mandoc's lint and
# groff -ww), the AppStream data and its screenshot, the desktop entry, an icon of every size
# and the copyright file, under the prefix the build was
# configured with (/usr/local unless told otherwise), and nothing outside DESTDIR.
# Usage: install_test.sh BUILD_DIR
set -uo pipefail

build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
# A build of a few targets only (the sanitizers' build) has nothing to install.
if [ ! -f "$build/packaging/icons/16x16/apps/nivoru.png" ] || [ ! -x "$build/nivoru" ]; then
  echo "SKIP: $build has not built everything that is installed" >&2
  exit 77
fi
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
# shellcheck source=tests/e2e/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
# shellcheck source=tests/packaging/icon_checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../packaging/icon_checks.sh"

DESTDIR="$work/root" cmake --install "$build" >"$work/log" 2>&1 ||
  { cat "$work/log" >&2; echo "FAIL: cmake --install failed" >&2; exit 1; }
root="$work/root$prefix"
[ -d "$root" ] || { echo "FAIL: nothing under DESTDIR$prefix" >&2; exit 1; }
# Every installed path lies inside DESTDIR.
grep -E '^-- (Installing|Up-to-date): ' "$work/log" | grep -v -- "-- [A-Za-z-]*: $work/root/" &&
  fail "files installed outside DESTDIR"

for program in nivoru nivoru-term nivoru-replay; do
  [ -x "$root/bin/$program" ] || fail "no $prefix/bin/$program"
done
if [ -x "$build/nivoru-forms" ]; then
  [ -x "$root/bin/nivoru-forms" ] || fail "no $prefix/bin/nivoru-forms"
fi
# Unless NIVORU_STATIC asks otherwise, every program links the shared C++ run-time.
if ! grep -q '^NIVORU_STATIC:BOOL=ON$' "$build/CMakeCache.txt"; then
  for program in nivoru nivoru-term nivoru-replay nivoru-forms; do
    [ -x "$root/bin/$program" ] || continue
    readelf -d "$root/bin/$program" | grep -q 'NEEDED.*libstdc++' ||
      fail "$prefix/bin/$program carries its own C++ run-time in a plain build"
  done
fi

# English pages in man1, Spanish ones in es/man1, each in UTF-8 with its coding line.
for section in man1 es/man1; do
  man1="$root/share/man/$section"
  heading='User Commands' name='NAME'
  [ "$section" = es/man1 ] && heading='Órdenes de usuario' name='NOMBRE'
  for page in nivoru nivoru-replay nivoru-forms; do
    [ -f "$man1/$page.1.gz" ] || { fail "no $section/$page.1.gz"; continue; }
    # The version filled in, and the whatis line man's index reads.
    zcat "$man1/$page.1.gz" | grep -q "^\.TH .* 2026-12-25 \"nivoru $version\"" ||
      fail "$section/$page.1.gz: $(zcat "$man1/$page.1.gz" | grep '^\.TH')"
    zcat "$man1/$page.1.gz" | grep -A1 "^\.SH $name" | grep -q "^$page.* \\\\- " ||
      fail "$section/$page.1.gz has no $name line"
    zcat "$man1/$page.1.gz" | head -n 2 | grep -qx '.\\" -\*- coding: UTF-8 -\*-' ||
      fail "$section/$page.1.gz has no coding line"
    # mandoc's lint and groff with every warning on (and its encoding preprocessor) find
    # nothing, and the accents show.
    complaints=$(zcat "$man1/$page.1.gz" | mandoc -Tlint 2>&1)
    [ -z "$complaints" ] || fail "mandoc -Tlint $section/$page.1.gz: $complaints"
    complaints=$(zcat "$man1/$page.1.gz" | groff -k -man -Tutf8 -ww 2>&1 >"$work/$page.txt")
    [ -z "$complaints" ] || fail "groff -k -man -Tutf8 -ww $section/$page.1.gz: $complaints"
    grep -q "$heading" "$work/$page.txt" && ! grep -q 'Ã' "$work/$page.txt" ||
      fail "$section/$page.1.gz shows wrong: $(head -n 1 "$work/$page.txt")"
  done
  [ "$(readlink "$man1/nivoru-term.1.gz")" = nivoru.1.gz ] ||
    fail "$section/nivoru-term.1.gz is not a link to nivoru.1.gz"
done

# The AppStream data, valid offline, beside the screenshot the build drew.
metainfo=$(ls "$root"/share/metainfo/*.metainfo.xml 2>/dev/null)
if [ -f "$metainfo" ]; then
  report=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) &&
    ! grep -qE '^[EWP]:' <<<"$report" || fail "appstreamcli validate --pedantic: $report"
else
  fail "no AppStream metadata under $prefix/share/metainfo"
fi
[ -s "$root/share/nivoru/screenshots/present-table-amo.png" ] || fail "no screenshot"

desktop="$root/share/applications/nivoru.desktop"
if [ -f "$desktop" ]; then
  if command -v desktop-file-validate >/dev/null; then
    complaints=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$complaints" ] ||
      fail "desktop-file-validate: $complaints"
  fi
  for key in 'Exec=nivoru' 'Icon=nivoru' 'Terminal=false' 'Categories=Education;Languages;' \
    'GenericName[es]=Conjugador de verbos latinos'; do
    grep -qxF "$key" "$desktop" || fail "the desktop entry has no line $key"
  done
else
  fail "no desktop entry"
fi

check_icon_sizes "$root/share"

copyright="$root/share/doc/nivoru/copyright"
grep -q '^License: GPL-2$' "$copyright" 2>/dev/null || fail "the copyright file names no glyph licence"
zcat "$root/share/doc/nivoru/changelog.gz" 2>/dev/null | head -n 1 | grep -q '^nivoru (' ||
  fail "no Debian changelog"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "cmake --install into DESTDIR$prefix: all checks passed"
