// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <functional>
#include <string>

#include "engine/ending_choice.h"
#include "engine/paradigm_tables.h"
#include "engine/verb_state.h"
#include "screen/screen_layer.h"

namespace nivoru {

// The few records the whole run shares. main creates one and hands it to every screen, so a
// test can build as many independent programs as it likes.
struct Program {
  ScreenLayer screen;
  ParadigmTables tables;
  EndingChoice endings;  // as the configuration page sets them
  VerbState verb;
  // Told the link of the verb each time the main menu shows (the page keeps it in its
  // address); unset elsewhere.
  std::function<void(const std::string&)> verbLinkShown;
};

}  // namespace nivoru
