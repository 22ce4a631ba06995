// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <vector>

#include "screen/screen_layer.h"

namespace nivoru {

// v / 2 rounded to the nearest integer, halves to the even one (25.5 -> 26, 30.5 -> 30).
int halfRoundedToEven(int v);

struct MenuGeometry {
  int left;
  int top;
  int titleColumn;
  int boxLeft, boxTop, boxRight, boxBottom;
  int leftPointerColumn;
  int rightPointerColumn;
};

MenuGeometry menuGeometry(int count, int width, int titleLength);

// A menu as the chooser shows it: a title over one to ten items (code page 437), in a box laid
// out for items `width` cells wide.
struct Menu {
  Text title;
  std::vector<Text> items;
  int width = 0;
};

// Draws the menu boxed in the middle of the screen in the current colour and lets the person
// choose, starting on item `current`. Returns the chosen item, 1 for the first.
Task<int> chooseFromMenu(ScreenLayer& screen, Menu menu, int current = 1);

}  // namespace nivoru
