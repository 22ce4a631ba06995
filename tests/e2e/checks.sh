# SPDX-License-Identifier: GPL-2.0-or-later
# shellcheck shell=bash
# What end-to-end tests that need no tmux share. Source this file: it makes $work, a scratch
# folder removed when the test exits, and gives fail, which tells a failure on standard error
# and counts it in $failures.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
