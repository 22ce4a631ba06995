// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>

#include "frontends/terminal/terminal_profile.h"

// Where a TerminalProfile's answers come from: terminfo's low-level interface (setupterm and
// tigetstr; no curses screen) and the process's environment.
namespace nivoru {

// The entry of the terminal that TERM names, for the terminal on `fd`: every capability the
// profile uses and every key. Nothing when terminfo does not know the terminal or cannot
// drive it (a hardcopy or generic type). Terminfo keeps nothing loaded afterwards.
std::optional<TerminfoEntry> readTerminfo(int fd);

// TERM, COLORTERM, the character set of the person's locale (a plain C or POSIX one is ASCII,
// and the screen is sent in it like in any other), whether the program runs inside tmux and
// what tmux says of the terminal it runs in, and whether the terminal can be asked to grow.
TerminalEnvironment readEnvironment();

// The profile of the terminal on standard input and output. Throws std::runtime_error with
// the reason, for the person, where the program cannot use it (not a terminal, unknown to
// terminfo, unable to place the cursor), and std::logic_error when `another` display exists.
TerminalProfile usableTerminalProfile(bool another);

}  // namespace nivoru
