#pragma once

#include "screen/text.h"

namespace nivoru {

// Marks a form cut short to fit its space on a table.
inline constexpr char kContinues = '\xAF';  // »

// A typed verb can make forms wider than their column. They are cut to the width, the last
// cell showing » so that the reader knows the form goes on; forms that fit are untouched.
Text fitToWidth(const Text& form, int width);

}  // namespace nivoru
