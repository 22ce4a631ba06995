// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <functional>
#include <memory>

#include "screen/display.h"

namespace nivoru {

// Opens the display, runs the program on it and turns every way out into the exit status:
// 0 after leaving from the menu, the status a quit carries (a closed window, a signal), 1
// with a message when no display can be opened.
int runWithDisplay(const std::function<std::unique_ptr<Display>()>& openDisplay);

}  // namespace nivoru
