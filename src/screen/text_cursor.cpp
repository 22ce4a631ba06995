// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/text_cursor.h"

#include "screen/palette.h"

namespace nivoru {

CellColours cellColoursOf(const Surface& surface) {
  CellColours colours{};
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      colours[std::size_t((row - 1) * kColumns + column - 1)] =
          surface.cell(row, column).colour & 0x0F;
    }
  }
  return colours;
}

std::optional<int> textCursorColour(const CellColours& colours, std::optional<CellPosition> cell) {
  if (!cell || cell->row < 1 || cell->row > kRows || cell->column < 1 || cell->column > kColumns) {
    return std::nullopt;
  }
  const int own = (cell->row - 1) * kColumns + cell->column - 1;
  const int attribute = colours[std::size_t(own > 0 ? own - 1 : own)];
  return attribute == colour::kBackground ? colour::kHighlight : attribute;
}

}  // namespace nivoru
