// nivoru: the program in a window where a display is available, else in the terminal.
#include <cstdio>
#include <exception>

#include "screen/terminal_display.h"
#include "shell/program.h"

int main() {
  using namespace nivoru;
  try {
    TerminalDisplay display;
    Program program(display);
    return runProgram(program);
  } catch (const QuitRequested& quit) {
    return quit.exitStatus();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "nivoru: %s\n", error.what());
    return 1;
  }
}
