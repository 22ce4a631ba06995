#pragma once

#include <string>

#include "screen/palette.h"
#include "screen/surface.h"

namespace nivoru {

// Writes the 640 x 480 frame in the palette's colours. Returns false when the file cannot
// be written.
bool writePng(const std::string& path, const Surface& surface, const Palette& palette);

}  // namespace nivoru
