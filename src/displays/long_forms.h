#pragma once

#include "screen/screen_layer.h"
#include "screen/text.h"

namespace nivoru {

// Marks a form cut short to fit its space on a table.
inline constexpr char kContinues = '\xAF';  // »

// A typed verb can make forms wider than their column. They are cut to the width, the last
// cell showing » so that the reader knows the form goes on; forms that fit are untouched.
Text fitToWidth(const Text& form, int width);

// Prints `indent` blanks and the verb's header in the heading colour on the cursor's row, cut
// so that it ends by lastColumn: the principal parts of a typed verb can be of any length, and
// a header that wrapped would push every row below it out of place.
void printHeaderRow(ScreenLayer& screen, const Text& header, int indent, int lastColumn);

}  // namespace nivoru
