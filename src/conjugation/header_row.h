// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "screen/screen_layer.h"
#include "screen/text.h"

namespace nivoru {

// Prints `indent` blanks and the verb's header in the heading colour on the cursor's row, cut
// so that it ends by lastColumn: the principal parts of a typed verb can be of any length, and
// a header that wrapped would push every row below it out of place.
void printHeaderRow(ScreenLayer& screen, const Text& header, int indent, int lastColumn);

}  // namespace nivoru
