// SPDX-License-Identifier: GPL-2.0-or-later
// nivoru: the program in a window where a display is available, else in the terminal.
#include "frontends/terminal/terminal_display.h"
#include "frontends/window/window_display.h"
#include "programs/interactive.h"

int main(int argc, char** argv) {
  using namespace nivoru;
  // A missing display is an ordinary case, not an error: the terminal takes over silently.
  return interactiveMain(argc, argv, "nivoru", Screens::WindowOrTerminal,
                         []() -> std::unique_ptr<Display> {
                           try {
                             return std::make_unique<WindowDisplay>();
                           } catch (const WindowUnavailable&) {
                             return std::make_unique<TerminalDisplay>();
                           }
                         });
}
