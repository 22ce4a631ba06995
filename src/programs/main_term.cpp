// SPDX-License-Identifier: GPL-2.0-or-later
// nivoru-term: the program in the terminal it is started from.
#include "frontends/terminal/terminal_display.h"
#include "programs/interactive.h"

// The same source is the whole of `nivoru` in a build without the window.
#ifndef NIVORU_PROGRAM
#define NIVORU_PROGRAM "nivoru-term"
#endif

int main(int argc, char** argv) {
  using namespace nivoru;
  return interactiveMain(argc, argv, NIVORU_PROGRAM, Screens::TerminalOnly,
                         [] { return std::make_unique<TerminalDisplay>(); });
}
