// nivoru: the program in a window where a display is available, else in the terminal.
#include <cstdio>
#include <exception>
#include <memory>

#include "screen/terminal_display.h"
#include "screen/window_display.h"
#include "shell/program.h"

namespace {

// A missing display is an ordinary case, not an error: the terminal takes over silently.
std::unique_ptr<nivoru::Display> openDisplay() {
  try {
    return std::make_unique<nivoru::WindowDisplay>();
  } catch (const nivoru::WindowUnavailable&) {
    return std::make_unique<nivoru::TerminalDisplay>();
  }
}

}  // namespace

int main() {
  using namespace nivoru;
  try {
    const std::unique_ptr<Display> display = openDisplay();
    Program program(*display);
    return runProgram(program);
  } catch (const QuitRequested& quit) {
    return quit.exitStatus();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "nivoru: %s\n", error.what());
    return 1;
  }
}
