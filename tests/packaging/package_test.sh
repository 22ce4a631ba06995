#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Checks the Debian source and binary packages as Debian and a user get them: lintian
# --pedantic finds no error or warning in the .changes (source and binaries); the source
# tarball holds no build trees and only files git tracks; apt-get installs the .deb; the
# autopkgtest's checks pass against the installed programs (linked to the shared run-times);
# the manual pages, English and Spanish, are where man looks, pass mandoc's lint and groff -ww,
# and man's index (whatis, apropos) reads their accents; the AppStream data passes
# appstreamcli validate --pedantic; the desktop entry and icons are
# where Debian looks for them; /usr/bin/nivoru-term shows the main menu in tmux and ends on ESC
# with status 0; and purging the package leaves none of its files behind. Needs root (or sudo)
# for apt-get. Usage: package_test.sh build/nivoru_<version>_<arch>.changes
set -uo pipefail

changes=${1:?usage: $0 PACKAGE.changes}
[ -f "$changes" ] || { echo "no $changes" >&2; exit 1; }
changes=$(cd "$(dirname "$changes")" && pwd)/$(basename "$changes")
here=$(dirname "${BASH_SOURCE[0]}")
# shellcheck source=tests/e2e/tmux_helpers.sh
source "$here/../e2e/tmux_helpers.sh"
# shellcheck source=tests/packaging/icon_checks.sh
source "$here/icon_checks.sh"

# The files the .changes lists, next to it.
listed() { sed -n '/^Files:/,/^[^ ]/s/^ .* \([^ ]*\)$/\1/p' "$changes" | grep -E "$1"; }
deb=$(dirname "$changes")/$(listed '^nivoru_.*\.deb$')
tarball=$(dirname "$changes")/$(listed '\.tar\.xz$')
for file in "$deb" "$tarball"; do
  [ -f "$file" ] || { echo "FAIL: $changes lists no $file" >&2; exit 1; }
done

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
apt() { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -qq "$@" >/dev/null; }
installed() { dpkg-query -W -f='${Status}' nivoru 2>/dev/null | grep -q 'install ok installed'; }

# Info tags are shown, and justified where they are not fixed; errors and warnings fail.
lint=$(lintian --pedantic -I -E --fail-on error,warning "$changes" 2>&1)
status=$?
printf '%s\n' "$lint" | grep -v 'running with root privileges' >&2
[ "$status" -eq 0 ] || fail "lintian found errors or warnings in $(basename "$changes")"

builds=$(tar -tJf "$tarball" | grep -E '^[^/]+/(build|build-[^/]*|obj-[^/]*|\.git)(/|$)' | head -n 3)
[ -z "$builds" ] || fail "the source tarball holds build trees or git: $builds"
# From a checkout, the tarball holds exactly the files git tracks.
source_dir=$(cd "$here/../.." && pwd)
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  untracked=$(comm -13 <(git -C "$source_dir" ls-files | sort) \
    <(tar -tJf "$tarball" | grep -v '/$' | cut -d/ -f2- | sort) | head -n 3)
  [ -z "$untracked" ] || fail "the source tarball holds files git does not track: $untracked"
fi

# Someone's own installation is not ours to replace and remove.
if installed; then
  echo "SKIP: nivoru is already installed here; the install checks would remove it" >&2
  [ "$failures" -eq 0 ]
  exit
fi

ours=0
cleanup() {
  tmux_cleanup
  if [ "$ours" = 1 ] && installed; then apt purge nivoru; fi
  return 0
}
tmux_start
trap cleanup EXIT
# A run stopped by a signal still removes what it installed.
trap 'exit 130' INT
trap 'exit 143' TERM HUP

version=$(dpkg-deb -f "$deb" Version)
ours=1
apt install --no-install-recommends "$deb" || { fail "apt-get install $deb failed"; exit 1; }
mapfile -t files < <(dpkg -L nivoru)

# The autopkgtest, against the installed programs.
bash "$here/../../debian/tests/programs" || fail "the autopkgtest's checks failed"

for program in nivoru nivoru-term nivoru-forms nivoru-replay; do
  # No private copy of the C++ run-time: its security updates must reach every program.
  readelf -d "/usr/bin/$program" 2>/dev/null | grep -q 'NEEDED.*libstdc++' ||
    fail "/usr/bin/$program does not use the shared C++ run-time"
  # English by default, Spanish for a Spanish locale; nivoru-term's page is a link to
  # nivoru's, which man follows.
  page=${program/#nivoru-term/nivoru}.1.gz
  for language in en es; do
    want=/usr/share/man/man1/$page
    [ "$language" = es ] && want=/usr/share/man/es/man1/$page
    found=$(man -w -L "$language" "$program" 2>&1)
    [ "$found" = "$want" ] || fail "man -w -L $language $program: $found, want $want"
  done
done
# Every page, as installed (UTF-8 with its coding line), passes mandoc's lint and renders
# without a groff complaint, in groff with its preprocessor for the encoding as in man.
for file in /usr/share/man/man1/nivoru*.1.gz /usr/share/man/es/man1/nivoru*.1.gz; do
  [ -L "$file" ] && continue
  complaints=$(zcat "$file" | mandoc -Tlint 2>&1)
  [ -z "$complaints" ] || fail "mandoc -Tlint $file: $complaints"
  complaints=$(zcat "$file" | groff -k -man -Tutf8 -ww 2>&1 >/dev/null)
  [ -z "$complaints" ] || fail "groff -k -man -Tutf8 -ww $file: $complaints"
done
for page in nivoru nivoru-forms nivoru-replay; do
  for language in en es; do
    heading='EXIT STATUS'
    [ "$language" = es ] && heading='ESTADO DE SALIDA'
    complaints=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -L "$language" -E UTF-8 \
      -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$complaints" ] || fail "man -L $language $page: $complaints"
    shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -L "$language" "$page" 2>/dev/null)
    grep -q "^$heading" <<<"$shown" || fail "man -L $language $page has no $heading section"
    grep -q "nivoru $version" <<<"$shown" || fail "man -L $language $page does not show $version"
    grep -q 'Ã' <<<"$shown" && fail "man -L $language $page shows mojibake"
  done
done
# man's index reads the pages' names in their own encoding: the Spanish line keeps its
# accents, and apropos finds a page by an accented word.
whatis=$(LC_ALL=C.UTF-8 whatis -L es -l nivoru-forms 2>&1)
grep -q 'análisis de las palabras' <<<"$whatis" || fail "whatis -L es -l nivoru-forms: $whatis"
apropos=$(LC_ALL=C.UTF-8 apropos -L es análisis 2>&1)
grep -q '^nivoru-forms (1)' <<<"$apropos" || fail "apropos -L es análisis: $apropos"
whatis=$(LC_ALL=C.UTF-8 whatis -l nivoru-forms 2>&1)
grep -q 'every form of Latin verbs' <<<"$whatis" || fail "whatis -l nivoru-forms: $whatis"

# The AppStream data, where software centres look, valid to the letter (offline: nothing of
# a build or a test reaches the network), and its screenshot as drawn by the build.
metainfo=/usr/share/metainfo/example.c_seed_9fe2f602.nivoru.metainfo.xml
if [ -f "$metainfo" ]; then
  report=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1)
  status=$?
  # One note stays: the project has no domain of its own yet, and the id's is a placeholder.
  grep -E '^[EWP]:' <<<"$report" && fail "appstreamcli validate --pedantic: $report"
  [ "$status" -eq 0 ] || fail "appstreamcli validate --pedantic: $report"
  grep -q '<launchable type="desktop-id">nivoru.desktop</launchable>' "$metainfo" ||
    fail "$metainfo does not launch nivoru.desktop"
  file -b /usr/share/nivoru/screenshots/present-table-amo.png | grep -q 'PNG image data, 640 x 480' ||
    fail "no 640 x 480 screenshot in /usr/share/nivoru/screenshots"
else
  fail "no $metainfo"
fi

desktop=/usr/share/applications/nivoru.desktop
complaints=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $complaints"
[ -z "$complaints" ] || fail "desktop-file-validate: $complaints"
grep -qx 'Exec=nivoru' "$desktop" || fail "the desktop entry does not start the window program"

# Each icon is a PNG of the size its folder names.
check_icon_sizes /usr/share

# The installed terminal program, as a person starts it.
start_program menu /usr/bin/nivoru-term
expect_screen menu 11 34 "OPCIONES:" 13 30 "Ejemplos" 18 30 "Salir" 13 22 "►" 13 57 "◄"
tm send-keys -t menu Escape
expect_exit menu 0

apt purge nivoru || fail "apt-get purge nivoru failed"
installed && fail "nivoru is still installed after the purge"
for file in "${files[@]}"; do
  case $file in
    /usr/share/doc/nivoru* | /usr/bin/nivoru* | /usr/share/man/man1/nivoru* | \
      /usr/share/applications/nivoru* | /usr/share/icons/hicolor/*/apps/nivoru* | \
      /usr/share/lintian/overrides/nivoru)
      [ -e "$file" ] || [ -L "$file" ] && fail "$file is left after the purge"
      ;;
  esac
done
leftovers=$(find /var/lib/dpkg/info -name 'nivoru.*' 2>/dev/null)
[ -z "$leftovers" ] || fail "dpkg keeps $leftovers"

if [ "$failures" -gt 0 ]; then
  echo "$failures package check(s) failed" >&2
  exit 1
fi
echo "package checks passed: $(basename "$deb")"
