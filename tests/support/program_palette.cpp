// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/program_palette.h"

#include "core/main_menu.h"
#include "core/program.h"

namespace nivoru::testing {

// Runs start-up once on a throwaway program and keeps a copy of its palette, which later calls
// share.
const Palette& programPalette() {
  static const Palette palette = [] {
    Program program;
    startUp(program);
    return program.screen.palette();
  }();
  return palette;
}

}  // namespace nivoru::testing
