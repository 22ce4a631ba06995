// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/main_menu.h"
#include "core/program.h"
#include "frontends/headless/headless_display.h"
#include "frontends/headless/text_dump.h"

namespace nivoru::testing {

// A program on a headless display with the start-up state of a real run (tables loaded,
// palette set), for driving one screen or the whole program with scripted keys.
class ScreenTest : public ::testing::Test {
 protected:
  ScreenTest();

  // Keys by replay name (ENTER, ESC, UP, DOWN, LEFT, RIGHT, BACKSPACE) or text to type.
  void keys(std::initializer_list<std::string_view> script);
  // Runs a screen (or the whole program) until it returns or the keys run out.
  // Returns true when it returned by itself.
  bool run(const std::function<Task<>(Program&)>& screen);
  // A screen opened on the program's records, as the main menu opens it.
  template <class... Records>
  bool run(Task<> (*screen)(Records...)) {
    return run([screen](Program& p) { return openScreen(p, screen); });
  }
  bool runProgramToEnd();

  // What the person sees on a row: 80 UTF-8 characters.
  std::string row(int r) const { return rowText(program.screen.surface(), r); }
  // The text starting at (r, c), as long as expected, for inline assertions.
  std::string textAt(int r, int c, std::size_t length) const;
  int colourAt(int r, int c) const;

  const Surface& surface() const { return program.screen.surface(); }

  HeadlessDisplay display;
  Program program;
};

// Runs a task of screens on the display's scripted keys, presenting each frame before a key
// as a front end would: true when it ends, false when the keys run out first.
bool runOnScript(Task<>& task, ScreenLayer& screen, HeadlessDisplay& display);

// Compares the screen with tests/golden/<name>.txt (text grid, then colour grid) and shows a
// readable diff when it differs. NIVORU_UPDATE_GOLDEN=1 rewrites the file instead.
void expectGolden(const Surface& surface, const std::string& name);

// Every pixel of the horizontal or vertical segment has the colour.
::testing::AssertionResult lineHasColour(const Surface& surface, int x1, int y1, int x2, int y2,
                                         int colour);

}  // namespace nivoru::testing
