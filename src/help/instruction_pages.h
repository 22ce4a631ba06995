// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <span>

namespace nivoru {

// One text of a help page: where it starts, its colour and the text itself (UTF-8).
// A text on the same row as the one before it is the right-hand column of that row.
struct HelpText {
  int row;
  int column;
  int colour;
  const char* text;
};

struct HelpPage {
  std::span<const HelpText> texts;
  // The last text of some pages leaves the cursor on its own row.
  bool lastTextEndsLine;
};

inline constexpr int kHelpPageCount = 4;

// Pages 1..3 are the instructions, page 4 the credits.
HelpPage helpPage(int number);

}  // namespace nivoru
