#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds Nivoru and runs it (./nivoru.sh), builds it and runs every test (./nivoru.sh test),
# builds its Debian package into build/ (./nivoru.sh package), or builds the web site and
# serves it on this machine (./nivoru.sh web).
# On Debian it first installs whatever packages are missing.
set -euo pipefail
cd "$(dirname "$0")"

# luit comes in x11-utils: Debian 12's separate luit package would take x11-utils, and chromium
# with it, away.
build_packages=(g++ cmake make pkg-config libncurses-dev libsdl2-dev libpng-dev)
test_packages=(libgtest-dev tmux xvfb xdotool python3 procps clang libclang-rt-dev clang-format clang-tidy
  emscripten node-acorn chromium chromium-driver python3-selenium stterm xterm rxvt-unicode openbox
  mandoc appstream man-db firefox-esr webkit2gtk-driver alacritty kitty sakura x11-utils locales)
package_packages=(dpkg-dev debhelper libgtest-dev python3 file lintian desktop-file-utils man-db
  groff-base mandoc appstream)

install_missing() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Run as root or install sudo to add: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}

jobs=$(nproc 2>/dev/null || echo 2)

# The site's icons are drawn by the native icon tool, built beside the site.
web_packages=(cmake make python3 emscripten node-acorn g++ pkg-config libpng-dev libncurses-dev)

# Builds the web site into build-web/site (the page, its script and WebAssembly, the manifest,
# icons and offline worker) with Debian's emscripten and its prebuilt libraries: nothing is
# downloaded and nothing is written outside build-web, whoever builds.
build_site() {
  install_missing "${web_packages[@]}"
  # The optimiser of Debian's emscripten looks for acorn there.
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  local toolchain
  toolchain="$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake"
  cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DNIVORU_WERROR="$1" >/dev/null
  cmake --build build-web -j "$jobs" >/dev/null
}

# The files of a clean tree, copied into $1: those git tracks here (with their uncommitted
# changes; a file git does not track is no part of the source), or, outside a git checkout,
# everything but the build trees.
copy_source() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1 && [ -z "$(git rev-parse --show-prefix)" ]; then
    git ls-files -z --cached |
      while IFS= read -r -d '' file; do
        if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
      done | tar --null -T - -cf - | tar -xf - -C "$1"
  else
    tar --exclude=./.git --exclude=./build --exclude='./build-*' --exclude='./obj-*' -cf - . |
      tar -xf - -C "$1"
  fi
}

# Builds the Debian source and binary packages as Debian's builders do (dpkg-buildpackage, with
# debian/rules), from a clean copy of the source in build/nivoru-<version>: the .dsc, .tar.xz,
# .buildinfo, .changes and .deb files land in build/. DEB_BUILD_OPTIONS=nocheck leaves the
# unit tests out. Prints only the path of the .changes file.
build_package() {
  install_missing "${build_packages[@]}" "${package_packages[@]}" >&2
  local version tree
  version=$(sed -n 's/^project(nivoru VERSION \([^ ]*\) .*/\1/p' CMakeLists.txt)
  tree=build/nivoru-$version
  rm -rf "$tree" build/nivoru_"$version"[._]* build/nivoru-dbgsym_"$version"_*
  mkdir -p "$tree"
  copy_source "$tree"
  if ! (cd "$tree" && dpkg-buildpackage -us -uc -j"$jobs") >build/package.log 2>&1; then
    tail -n 40 build/package.log >&2
    echo "dpkg-buildpackage failed; build/package.log has the whole log" >&2
    exit 1
  fi
  echo "build/nivoru_${version}_$(dpkg --print-architecture).changes"
}

case "${1:-run}" in
  run)
    install_missing "${build_packages[@]}"
    # Warnings stay warnings here: a newer compiler must not stop someone from running it.
    cmake -S . -B build -DNIVORU_TESTS=OFF -DNIVORU_WERROR=OFF >/dev/null
    # A first build takes a while: its progress shows instead of a silent wait.
    echo "Building Nivoru in build/ ..."
    # Every program the README uses, and the manual pages (man -M build/man nivoru).
    cmake --build build -j "$jobs" --target nivoru nivoru-term nivoru-replay nivoru-forms \
      nivoru_packaging_files
    exec ./build/nivoru
    ;;
  test)
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    # Every C++ file in the one house style (data tables opt out in place).
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
      git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
    fi
    # The browser tests join once the site is built below.
    cmake -S . -B build -DNIVORU_TESTS=ON -DNIVORU_WERROR=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
      -DNIVORU_WEB_SITE=
    cmake --build build -j "$jobs"
    # Every test has a label (unit, golden, e2e, web), so that -L and -LE miss none.
    unlabelled=$(ctest --test-dir build -N -LE '^(unit|golden|e2e|web)$' | grep '^ *Test *#' || true)
    [ -z "$unlabelled" ] || { echo "tests without a label:"$'\n'"$unlabelled" >&2; exit 1; }
    ctest --test-dir build --output-on-failure --no-tests=error -j "$jobs"
    # The plain Release build most people make (-O3 finds warnings the default build does
    # not), with its unit tests.
    cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DNIVORU_WERROR=ON >/dev/null
    cmake --build build-release -j "$jobs"
    ctest --test-dir build-release --output-on-failure --no-tests=error -j "$jobs" -LE e2e
    # The unit tests built with clang too, which refuses some of what GCC lets through.
    CC=clang CXX=clang++ cmake -S . -B build-clang -DNIVORU_TESTS=ON -DNIVORU_WERROR=ON >/dev/null
    cmake --build build-clang -j "$jobs" --target nivoru_tests
    ctest --test-dir build-clang --output-on-failure --no-tests=error -j "$jobs" -L unit
    # A distributor's plain build where GoogleTest is missing: it says so in one line, builds
    # no tests, and builds and installs everything else.
    mkdir -p build-plain
    cmake -S . -B build-plain -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >build-plain/configure.log
    grep -q '^-- GoogleTest not found: the tests are not built' build-plain/configure.log ||
      { echo "a configure without GoogleTest does not say so" >&2; exit 1; }
    cmake --build build-plain -j "$jobs" >/dev/null
    [ ! -e build-plain/nivoru_tests ] || { echo "tests built without GoogleTest" >&2; exit 1; }
    bash tests/e2e/install_test.sh build-plain
    # The web site in headless Chromium, against the replay of the build just tested.
    build_site ON
    cmake -S . -B build -DNIVORU_WEB_SITE="$PWD/build-web/site" >/dev/null
    ctest --test-dir build --output-on-failure --no-tests=error -L web
    # The static checks of .clang-tidy over the sources, bounded in time; a finding fails.
    timeout 900 run-clang-tidy -quiet -p build -j "$jobs" "$PWD/src/" >build/clang-tidy.log 2>&1 ||
      { grep -E 'warning:|error:' -A3 build/clang-tidy.log >&2; echo "clang-tidy found problems" >&2; exit 1; }
    # Once more under AddressSanitizer and UndefinedBehaviorSanitizer: the unit tests and the
    # terminal end-to-end tests (the window's are left out: SDL's D-Bus keeps a few bytes
    # until exit, which LeakSanitizer reports).
    cmake -S . -B build-sanitize -DNIVORU_SANITIZE=ON -DNIVORU_TESTS=ON -DNIVORU_WINDOW=OFF \
      -DNIVORU_WERROR=ON
    cmake --build build-sanitize -j "$jobs" --target nivoru_tests nivoru-term nivoru-replay \
      nivoru-forms
    ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j "$jobs"
    # The whole program under libFuzzer for a bounded time; a crash found fails the run.
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DNIVORU_FUZZ=ON -DNIVORU_TESTS=OFF \
      -DNIVORU_WINDOW=OFF -DNIVORU_WERROR=ON
    cmake --build build-fuzz -j "$jobs" --target nivoru_fuzz nivoru_forms_fuzz nivoru_text_fuzz
    mkdir -p build-fuzz/corpus build-fuzz/forms-corpus build-fuzz/text-corpus
    ./build-fuzz/nivoru_fuzz -max_total_time="${NIVORU_FUZZ_SECONDS:-60}" -max_len=512 \
      -timeout=10 -print_final_stats=1 build-fuzz/corpus tests/fuzz/corpus
    # The forms command's arguments and standard input (texts, verbs), for a third of that time.
    ./build-fuzz/nivoru_forms_fuzz -max_total_time=$(( (${NIVORU_FUZZ_SECONDS:-60} + 2) / 3 )) \
      -max_len=1024 -timeout=10 -print_final_stats=1 build-fuzz/forms-corpus tests/fuzz/forms_corpus
    # Texts as the analysis reads them, from the benchmark's Latin, for a third as well.
    ./build-fuzz/nivoru_text_fuzz -max_total_time=$(( (${NIVORU_FUZZ_SECONDS:-60} + 2) / 3 )) \
      -max_len=4096 -timeout=10 -print_final_stats=1 build-fuzz/text-corpus bench/texts
    # The Debian source and binary packages: lintian, then installed, run, looked up and
    # removed again.
    changes=$(build_package)
    bash tests/packaging/package_test.sh "$changes"
    # Two more builds, from two fresh copies elsewhere: the same .deb files, byte for byte.
    bash tests/packaging/reproducible_test.sh
    # A newcomer's first command in a fresh copy of the tracked files: it builds every program
    # the README then uses, and the manual pages it names.
    bash tests/packaging/first_run_test.sh
    ;;
  web)
    port="${NIVORU_PORT:-8080}"
    if ! [[ "$port" =~ ^[0-9]{1,5}$ ]] || ((10#$port < 1 || 10#$port > 65535)); then
      echo "NIVORU_PORT debe ser un puerto entre 1 y 65535, no «$port»" >&2
      exit 2
    fi
    port=$((10#$port))
    build_site OFF
    echo "Nivoru en http://127.0.0.1:$port/ (Ctrl+C para terminar)"
    exec python3 -m http.server --bind 127.0.0.1 --directory build-web/site "$port"
    ;;
  package)
    changes=$(build_package)
    echo "Built $changes and the files it lists:"
    sed -n '/^Files:/,/^[^ ]/s/^ .* \([^ ]*\)$/  build\/\1/p' "$changes"
    ;;
  *)
    echo "usage: $0 [run|test|web|package]" >&2
    exit 2
    ;;
esac
