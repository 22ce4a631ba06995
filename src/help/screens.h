// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "screen/screen_layer.h"

namespace nivoru {

// The instruction pages, stepped through until the person leaves them.
Task<> showInstructions(ScreenLayer& screen);

}  // namespace nivoru
