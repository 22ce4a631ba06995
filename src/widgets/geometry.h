// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "screen/screen_layer.h"

namespace nivoru {

// A rectangle of pixels with both corners included, as an outline or a fill takes it.
struct PixelRect {
  int left;
  int top;
  int right;
  int bottom;

  // The pixels an outline of this rectangle encloses.
  constexpr PixelRect inside() const { return {left + 1, top + 1, right - 1, bottom - 1}; }
  // The same rectangle moved down by whole text rows.
  constexpr PixelRect rowsDown(int rows) const {
    return {left, top + kCellHeight * rows, right, bottom + kCellHeight * rows};
  }
  constexpr PixelRect withRight(int x) const { return {left, top, x, bottom}; }
};

// The last pixel column of a text column, 1..80.
constexpr int lastPixelOfColumn(int column) { return kCellWidth * column - 1; }

inline void drawOutline(ScreenLayer& screen, const PixelRect& rect, int colour) {
  screen.drawBox(rect.left, rect.top, rect.right, rect.bottom, colour);
}

inline void fillRect(ScreenLayer& screen, const PixelRect& rect, int colour) {
  screen.fillBox(rect.left, rect.top, rect.right, rect.bottom, colour);
}

// The five columns of the form grids (present and perfect tables, the paradigms): column
// n = 1..5 starts in column 15n - 9 (6, 21, 36, 51, 66). The first four are 15 cells wide;
// the fifth ends in column 78, before the box's right line in column 79.
inline constexpr int kGridColumns = 5;
constexpr int gridColumn(int n) { return 15 * n - 9; }
constexpr int gridCells(int n) { return n < kGridColumns ? 15 : 13; }

// The left line of the box of the passive perfect panel and of the periphrastics, x = 172
// in column 22.
inline constexpr int kPanelBoxLeft = 172;

// The two form grids that share a line at y = 201, from row 6 to row 20: the perfect table
// uses the upper one, the paradigms both. Their sides lie in columns 4 and 79.
inline constexpr PixelRect kUpperFormBox = {26, 89, 626, 201};
inline constexpr PixelRect kLowerFormBox = {26, 201, 626, 313};

// The frame of a text page: its top and bottom edges run through the middle of rows 2 and
// 30, its sides over the first pixels of columns 1 and 80.
inline constexpr PixelRect kPageFrame = {0, 24, 632, 472};

}  // namespace nivoru
