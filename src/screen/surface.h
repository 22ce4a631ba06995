// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace nivoru {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
inline constexpr int kRows = 30;
inline constexpr int kColumns = 80;
inline constexpr int kCellWidth = 8;
inline constexpr int kCellHeight = 16;

// What put a pixel where it is. The terminal and the text dumps need to tell a rectangle's
// outline from a glyph to show a box-drawing character where a line crosses a cell.
enum class PixelKind : std::uint8_t { Background, Glyph, Outline, Fill };

struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t colour = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// What one cell shows as a character: the character last drawn in it, or the box-drawing
// character of an outline that crossed it later, or a blank where it was erased.
struct CellView {
  std::uint8_t character = ' ';
  std::uint8_t colour = 0;
  friend bool operator==(const CellView&, const CellView&) = default;
};

// The 640 x 480 attribute surface together with the character last drawn in each cell, and
// what each cell shows as text (its view), kept up to date as drawing goes on, so that the
// terminal, the page's text and the dumps never read the pixels back. Every write is clipped
// to the surface: nothing outside it can be touched.
class Surface {
 public:
  Surface();

  void clear();
  // Draws a character's glyph into cell (row, column), 1-based, and remembers it.
  void drawCharacter(int row, int column, std::uint8_t character, std::uint8_t colour);
  void setPixel(int x, int y, std::uint8_t colour, PixelKind kind);
  // Sets pixels x1..x2 of row y; the part off the surface is skipped.
  void setSpan(int x1, int x2, int y, std::uint8_t colour, PixelKind kind);
  // Moves rows first+1..last up one row; the last row becomes background.
  void scrollUp(int firstRow, int lastRow);

  std::uint8_t pixel(int x, int y) const { return colours_[index(x, y)]; }
  PixelKind kind(int x, int y) const { return static_cast<PixelKind>(kinds_[index(x, y)]); }
  const Cell& cell(int row, int column) const { return cells_[cellIndex(row, column)]; }
  const std::vector<std::uint8_t>& pixels() const { return colours_; }
  // PixelKind values, one byte per pixel in the order of pixels().
  const std::vector<std::uint8_t>& kinds() const { return kinds_; }

  // Counts every change, so a front end can skip presenting an unchanged surface.
  std::uint64_t version() const { return version_; }

  // What cell (row, column), 1-based, shows; a blank outside the grid.
  CellView view(int row, int column) const;
  // Calls visit(row, column) for each cell whose view may have changed after the surface
  // was at `version`, in reading order.
  template <class Visit>
  void forEachCellChangedSince(std::uint64_t version, Visit visit) const {
    for (int i = 0; i < kRows * kColumns; ++i) {
      if (viewChanged_[std::size_t(i)] > version) visit(i / kColumns + 1, i % kColumns + 1);
    }
  }

  static bool contains(int x, int y) {
    return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
  }

 private:
  static std::size_t index(int x, int y) { return std::size_t(y) * kScreenWidth + x; }
  void touchPixelsOf(int x1, int x2, int y);
  // The views of the cell and of its neighbours that hold a rectangle's pixels are to be
  // worked out again: the box-drawing character of a cell looks across its edges.
  void staleAround(std::size_t cell);
  // Cell (row, column), if on the grid and holding a rectangle's pixels, is to be worked out
  // again.
  void markStale(int row, int column);
  void viewSet(std::size_t cell, CellView view);
  static std::size_t cellIndex(int row, int column) {
    return std::size_t(row - 1) * kColumns + (column - 1);
  }

  std::vector<std::uint8_t> colours_;
  std::vector<std::uint8_t> kinds_;  // PixelKind values, kept as bytes so clearing is a memset
  std::array<Cell, kRows * kColumns> cells_{};
  // Whether a cell's pixels are still just its character's glyph: drawing the same glyph
  // again there changes nothing, and screens redraw many unchanged blanks.
  std::array<bool, kRows * kColumns> intact_{};
  // The views; a stale one is worked out from the pixels when it is next asked for.
  mutable std::array<CellView, kRows * kColumns> views_{};
  mutable std::array<bool, kRows * kColumns> stale_{};
  // The version at which each cell's view last changed, or may have.
  std::array<std::uint64_t, kRows * kColumns> viewChanged_{};
  std::uint64_t version_ = 0;
};

// What the cells show, worked out from the pixels alone: the oracle the tests hold the
// surface's own cell views to.
CellView viewCell(const Surface& surface, int row, int column);

}  // namespace nivoru
