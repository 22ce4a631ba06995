// SPDX-License-Identifier: GPL-2.0-or-later
#include <cstddef>

#include "help/instruction_pages.h"
#include "help/screens.h"
#include "widgets/geometry.h"

namespace nivoru {
namespace {

constexpr int kRightColumn = 57;

Task<> showHelpPage(ScreenLayer& screen, const HelpPage& page) {
  screen.drawTitleLine();
  const auto& texts = page.texts;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const HelpText& text = texts[i];
    const bool rightHandColumn = i > 0 && texts[i - 1].row == text.row;
    if (rightHandColumn) {
      // The left-hand text ended with a move to the next print zone; a short one needs
      // further moves, through empty texts, to reach the right-hand column.
      while (screen.cursorColumn() < kRightColumn) screen.printText("", TextEnd::NextZone);
    } else {
      screen.locate(text.row, text.column);
    }
    const bool last = i + 1 == texts.size();
    TextEnd end = TextEnd::NewLine;
    if (!last && texts[i + 1].row == text.row) {
      end = TextEnd::NextZone;
    } else if (last && !page.lastTextEndsLine) {
      end = TextEnd::Nothing;
    }
    screen.setColour(text.colour);
    screen.printText(cp437(text.text), end);
  }
  // The frame is drawn after the texts and crosses none of them: every row starts with two
  // blanks and ends before the last column.
  drawOutline(screen, kPageFrame, colour::kHeading);
  co_await screen.nextKey();
}

}  // namespace

Task<> showInstructions(ScreenLayer& screen) {
  for (int number = 1; number <= kHelpPageCount; ++number) {
    co_await showHelpPage(screen, helpPage(number));
  }
}

}  // namespace nivoru
