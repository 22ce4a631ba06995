// nivoru-term: the program in the terminal it is started from.
#include "frontends/terminal/terminal_display.h"
#include "shell/program_entry.h"

int main() {
  return nivoru::runWithDisplay([] { return std::make_unique<nivoru::TerminalDisplay>(); });
}
