// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

#include "screen/surface.h"

namespace nivoru {

// One row as the terminal shows it: 80 characters, UTF-8.
std::string rowText(const Surface& surface, int row);
// The 30 rows, each followed by a newline.
std::string screenText(const Surface& surface);
// The colour of every cell as a hex digit, 30 rows of 80; blank cells show 0.
std::string screenColours(const Surface& surface);

}  // namespace nivoru
