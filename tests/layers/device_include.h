// SPDX-License-Identifier: GPL-2.0-or-later
// The screen model calling a terminal library directly: the layer check must refuse it.
#include <curses.h>
