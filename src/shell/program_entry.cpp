// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/program_entry.h"

#include <cstdio>
#include <exception>

#include "shell/main_menu.h"
#include "widgets/program.h"

namespace nivoru {

int runWithDisplay(const std::function<std::unique_ptr<Display>()>& openDisplay) {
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

}  // namespace nivoru
