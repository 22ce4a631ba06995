// nivoru: the program in a window where a display is available, else in the terminal.
#include "frontends/terminal/terminal_display.h"
#include "frontends/window/window_display.h"
#include "shell/program_entry.h"

int main() {
  // A missing display is an ordinary case, not an error: the terminal takes over silently.
  return nivoru::runWithDisplay([]() -> std::unique_ptr<nivoru::Display> {
    try {
      return std::make_unique<nivoru::WindowDisplay>();
    } catch (const nivoru::WindowUnavailable&) {
      return std::make_unique<nivoru::TerminalDisplay>();
    }
  });
}
