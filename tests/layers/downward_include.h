// SPDX-License-Identifier: GPL-2.0-or-later
// A widget using the layers below it: the layer check lets it through.
#include <vector>

#include "engine/verb_state.h"
#include "screen/text.h"
