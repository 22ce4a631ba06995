// SPDX-License-Identifier: GPL-2.0-or-later
// nivoru-term: the program in the terminal it is started from.
#include <span>

#include "frontends/terminal/terminal_display.h"
#include "shell/command_line.h"
#include "shell/program_entry.h"

// The same source is the whole of `nivoru` in a build without the window.
#ifndef NIVORU_PROGRAM
#define NIVORU_PROGRAM "nivoru-term"
#endif

int main(int argc, char** argv) {
  using namespace nivoru;
  const int status = answerInteractiveOptions(std::span(argv + 1, argv + argc), NIVORU_PROGRAM,
                                              Screens::TerminalOnly);
  if (status >= 0) return status;
  return runWithDisplay([] { return std::make_unique<TerminalDisplay>(); });
}
