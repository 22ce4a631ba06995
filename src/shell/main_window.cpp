// SPDX-License-Identifier: GPL-2.0-or-later
// nivoru: the program in a window where a display is available, else in the terminal.
#include <span>

#include "frontends/terminal/terminal_display.h"
#include "frontends/window/window_display.h"
#include "shell/command_line.h"
#include "shell/program_entry.h"

int main(int argc, char** argv) {
  using namespace nivoru;
  const int status = answerInteractiveOptions(std::span(argv + 1, argv + argc), "nivoru",
                                              Screens::WindowOrTerminal);
  if (status >= 0) return status;
  // A missing display is an ordinary case, not an error: the terminal takes over silently.
  return runWithDisplay([]() -> std::unique_ptr<Display> {
    try {
      return std::make_unique<WindowDisplay>();
    } catch (const WindowUnavailable&) {
      return std::make_unique<TerminalDisplay>();
    }
  });
}
