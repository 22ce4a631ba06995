// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/core.h"
#include "screen/display.h"

// The entry every program with a blocking display goes through, whatever shows the screen.
namespace nivoru {

// The loop of a front end that waits for its keys: starts the run, then shows each frame and
// hands in the next key until the person leaves. Turns every way out into the exit status: 0
// after leaving from the menu, the status a quit carries (a closed window, a signal, a key
// script used up), 1 with "name: message" on standard error for anything else.
int runToEnd(Core& core, Display& display, std::string_view name);

// Opens the display and runs a program on it with runToEnd; a display that cannot be opened
// is "name: why" on standard error and status 1.
int runWithDisplay(std::string_view name,
                   const std::function<std::unique_ptr<Display>()>& openDisplay);

}  // namespace nivoru
