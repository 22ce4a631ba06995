// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "screen/display.h"

namespace nivoru {

// Where an interactive program shows itself.
enum class Screens { WindowOrTerminal, TerminalOnly };

// The --help text of nivoru (WindowOrTerminal) and nivoru-term: usage, keys, exit statuses,
// examples.
std::string interactiveHelp(std::string_view program, Screens screens);

// The whole of nivoru and nivoru-term: the command line (no options of their own, no
// operands), then the program on the display that openDisplay gives.
int interactiveMain(int argc, const char* const* argv, std::string_view program, Screens screens,
                    const std::function<std::unique_ptr<Display>()>& openDisplay);

}  // namespace nivoru
