// SPDX-License-Identifier: GPL-2.0-or-later
// The text codec calling the operating system: the layer check must refuse it, since the
// bottom layers (text, cli) hold the standard library alone.
#include <unistd.h>

#include <string>
