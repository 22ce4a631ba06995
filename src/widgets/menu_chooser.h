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

// What one key does on a menu of `count` items whose item `current` is marked: the item marked
// next, whether that is the choice, and whether the mark stays on it as the choice is made (a
// digit chooses its item at once, ENTER and ESC take the mark off first). ESC chooses the last
// item, which is always the way back.
struct MenuStep {
  int current;
  bool chosen;
  bool markStays;
  bool operator==(const MenuStep&) const = default;
};
MenuStep stepMenu(int current, int count, const Key& key);

// Draws the menu boxed in the middle of the screen in the current colour and lets the person
// choose, starting on item `current`. Returns the chosen item, 1 for the first.
Task<int> chooseFromMenu(ScreenLayer& screen, Menu menu, int current = 1);

}  // namespace nivoru
