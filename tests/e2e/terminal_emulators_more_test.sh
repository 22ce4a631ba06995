#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The emulator test (terminal_emulators_test.sh) in alacritty, which answers the colour queries
# with the colours it has when it replies, kitty, and sakura, a VTE terminal: a test of its own,
# so that each stays within its time.
#   bash tests/e2e/terminal_emulators_more_test.sh BUILD-DIR
EMULATORS="alacritty kitty sakura" exec bash "$(dirname "$0")/terminal_emulators_test.sh" "$@"
