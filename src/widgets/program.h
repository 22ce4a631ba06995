#pragma once

#include <array>

#include "engine/ending_choice.h"
#include "engine/paradigm_tables.h"
#include "engine/verb_state.h"
#include "screen/screen_layer.h"

namespace nivoru {

// Title in line 0, items in lines 1..count.
using MenuLines = std::array<Text, 11>;

// The few records the whole run shares. main creates one and hands it to every screen, so a
// test can build as many independent programs as it likes.
struct Program {
  explicit Program(Display& display) : screen(display) {}

  ScreenLayer screen;
  ParadigmTables tables;
  EndingChoice endings;  // as the configuration page sets them
  VerbState verb;
  MenuLines menuLines;
};

}  // namespace nivoru
