// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <functional>
#include <string>
#include <type_traits>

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

// The record of the run a screen's parameter of type T stands for.
template <class T>
T& recordOf(Program& program) {
  if constexpr (std::is_same_v<T, ScreenLayer>) {
    return program.screen;
  } else if constexpr (std::is_same_v<T, ParadigmTables>) {
    return program.tables;
  } else if constexpr (std::is_same_v<T, EndingChoice>) {
    return program.endings;
  } else {
    static_assert(std::is_same_v<T, VerbState>, "a screen takes only the run's records");
    return program.verb;
  }
}

// Opens a screen on the run: each of its parameters gets the record of its type, so a screen
// says by its signature what it reads (const) and what it may change.
template <class... Records>
Task<> openScreen(Program& program, Task<> (*screen)(Records...)) {
  return screen(recordOf<std::remove_cvref_t<Records>>(program)...);
}

}  // namespace nivoru
