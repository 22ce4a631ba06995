// SPDX-License-Identifier: GPL-2.0-or-later
// A widget that reaches up into a screen: the layer check must refuse it.
#include "conjugation/screens.h"
#include "screen/text.h"
