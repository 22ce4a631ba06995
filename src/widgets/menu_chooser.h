// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "widgets/program.h"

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

// Draws program.menuLines (title and count items) boxed in the middle of the screen in the
// current colour and lets the person choose. Returns the chosen item; current holds it too.
int chooseFromMenu(Program& program, int count, int& current, int width);

}  // namespace nivoru
