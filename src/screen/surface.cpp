// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/surface.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "screen/glyphs.h"

namespace nivoru {
namespace {

constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;

// For each glyph row byte, the eight pixel bytes in memory order with 0xFF where a pixel is
// set; the leftmost pixel is the most significant bit of the glyph row.
constexpr std::array<std::uint64_t, 256> makeRowMasks() {
  std::array<std::uint64_t, 256> masks{};
  for (int bits = 0; bits < 256; ++bits) {
    std::array<std::uint8_t, 8> bytes{};
    for (int dx = 0; dx < 8; ++dx) bytes[dx] = ((bits >> (7 - dx)) & 1) ? 0xFF : 0x00;
    masks[bits] = std::bit_cast<std::uint64_t>(bytes);
  }
  return masks;
}
constexpr std::array<std::uint64_t, 256> kRowMasks = makeRowMasks();

bool hasNoPixels(const Glyph& glyph) {
  for (const std::uint8_t row : glyph) {
    if (row != 0) return false;
  }
  return true;
}

}  // namespace

Surface::Surface()
    : colours_(std::size_t(kScreenWidth) * kScreenHeight, 0),
      kinds_(std::size_t(kScreenWidth) * kScreenHeight, 0) {
  intact_.fill(true);
}

void Surface::clear() {
  std::fill(colours_.begin(), colours_.end(), std::uint8_t{0});
  std::fill(kinds_.begin(), kinds_.end(), std::uint8_t{0});
  cells_.fill(Cell{});
  intact_.fill(true);
  ++version_;
  views_.fill(CellView{});
  stale_.fill(false);
  viewChanged_.fill(version_);
}

void Surface::viewSet(std::size_t cell, CellView view) {
  if (stale_[cell] || views_[cell] != view) viewChanged_[cell] = version_;
  views_[cell] = view;
  stale_[cell] = false;
}

void Surface::markStale(int row, int column) {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return;
  const std::size_t cell = cellIndex(row, column);
  // A cell that holds only its glyph shows it whatever is around it.
  if (intact_[cell]) return;
  stale_[cell] = true;
  viewChanged_[cell] = version_;
}

void Surface::staleAround(std::size_t cell) {
  const int row = static_cast<int>(cell) / kColumns + 1;
  const int column = static_cast<int>(cell) % kColumns + 1;
  markStale(row - 1, column);
  markStale(row + 1, column);
  markStale(row, column - 1);
  markStale(row, column + 1);
}

CellView Surface::view(int row, int column) const {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return {};
  const std::size_t cell = cellIndex(row, column);
  if (stale_[cell]) {
    views_[cell] = viewCell(*this, row, column);
    stale_[cell] = false;
  }
  return views_[cell];
}

void Surface::drawCharacter(int row, int column, std::uint8_t character, std::uint8_t colour) {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return;
  const Glyph& glyph = glyphTable()[character];
  const std::size_t cell = cellIndex(row, column);
  if (intact_[cell] && cells_[cell].character == character &&
      (cells_[cell].colour == colour || hasNoPixels(glyph))) {
    cells_[cell].colour = colour;  // a blank looks the same in any colour
    return;
  }
  const int x0 = (column - 1) * kCellWidth;
  const int y0 = (row - 1) * kCellHeight;
  const std::uint64_t colourBytes = kEveryByte * colour;
  const std::uint64_t glyphBytes = kEveryByte * static_cast<std::uint8_t>(PixelKind::Glyph);
  for (int dy = 0; dy < kCellHeight; ++dy) {
    // A glyph row is eight pixels: written as one 8-byte word through its byte mask.
    const std::uint64_t mask = kRowMasks[glyph[dy]];
    const std::uint64_t colours = mask & colourBytes;
    const std::uint64_t kinds = mask & glyphBytes;
    std::memcpy(&colours_[index(x0, y0 + dy)], &colours, sizeof colours);
    std::memcpy(&kinds_[index(x0, y0 + dy)], &kinds, sizeof kinds);
  }
  cells_[cell] = Cell{character, colour};
  const bool wasIntact = intact_[cell];
  intact_[cell] = true;
  ++version_;
  // The glyph covers the whole cell: it shows its character, or nothing for a blank glyph.
  viewSet(cell, hasNoPixels(glyph) ? CellView{} : CellView{character, colour});
  if (!wasIntact) staleAround(cell);
}

// Called once the version has moved on for the pixels' change.
void Surface::touchPixelsOf(int x1, int x2, int y) {
  const int row = y / kCellHeight + 1;
  // The span's cells follow one another in the arrays.
  const std::size_t first = cellIndex(row, x1 / kCellWidth + 1);
  const int cells = x2 / kCellWidth - x1 / kCellWidth + 1;
  const auto count = static_cast<std::size_t>(cells);
  std::fill_n(intact_.begin() + first, count, false);
  std::fill_n(stale_.begin() + first, count, true);
  std::fill_n(viewChanged_.begin() + first, count, version_);
  // A neighbour's box-drawing character looks only at the edge pixels next to it: the cells
  // above or below a span on the cells' top or bottom line, and those beyond its ends.
  const int line = y % kCellHeight;
  const int neighbourRow = line == 0 ? row - 1 : line == kCellHeight - 1 ? row + 1 : 0;
  if (neighbourRow != 0) {
    for (int column = x1 / kCellWidth + 1; column <= x2 / kCellWidth + 1; ++column) {
      markStale(neighbourRow, column);
    }
  }
  if (x1 % kCellWidth == 0) markStale(row, x1 / kCellWidth);
  if (x2 % kCellWidth == kCellWidth - 1) markStale(row, x2 / kCellWidth + 2);
}

void Surface::setPixel(int x, int y, std::uint8_t colour, PixelKind kind) {
  if (!contains(x, y)) return;
  const std::size_t i = index(x, y);
  colours_[i] = colour;
  kinds_[i] = static_cast<std::uint8_t>(kind);
  ++version_;
  touchPixelsOf(x, x, y);
}

void Surface::setSpan(int x1, int x2, int y, std::uint8_t colour, PixelKind kind) {
  x1 = std::max(x1, 0);
  x2 = std::min(x2, kScreenWidth - 1);
  if (y < 0 || y >= kScreenHeight || x1 > x2) return;
  std::fill_n(colours_.begin() + index(x1, y), x2 - x1 + 1, colour);
  std::fill_n(kinds_.begin() + index(x1, y), x2 - x1 + 1, static_cast<std::uint8_t>(kind));
  ++version_;
  touchPixelsOf(x1, x2, y);
}

void Surface::scrollUp(int firstRow, int lastRow) {
  firstRow = std::max(firstRow, 1);
  lastRow = std::min(lastRow, kRows);
  if (firstRow >= lastRow) return;
  const std::size_t rowPixels = std::size_t(kScreenWidth) * kCellHeight;
  const std::size_t from = std::size_t(firstRow) * rowPixels;
  const std::size_t to = std::size_t(lastRow) * rowPixels;
  const std::size_t destination = from - rowPixels;
  std::copy(colours_.begin() + from, colours_.begin() + to, colours_.begin() + destination);
  std::copy(kinds_.begin() + from, kinds_.begin() + to, kinds_.begin() + destination);
  std::fill(colours_.begin() + (to - rowPixels), colours_.begin() + to, std::uint8_t{0});
  std::fill(kinds_.begin() + (to - rowPixels), kinds_.begin() + to, std::uint8_t{0});
  ++version_;
  for (int row = firstRow; row < lastRow; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const std::size_t cell = cellIndex(row, column);
      const std::size_t below = cellIndex(row + 1, column);
      cells_[cell] = cells_[below];
      intact_[cell] = intact_[below];
      views_[cell] = views_[below];
      stale_[cell] = stale_[below];
      viewChanged_[cell] = version_;
    }
  }
  for (int column = 1; column <= kColumns; ++column) {
    const std::size_t cell = cellIndex(lastRow, column);
    cells_[cell] = Cell{};
    intact_[cell] = true;
    views_[cell] = CellView{};
    stale_[cell] = false;
    viewChanged_[cell] = version_;
  }
  // A box-drawing character looks across its cell's edges, and the rows on either side of
  // the moved ones have new neighbours.
  for (int row = firstRow - 1; row <= lastRow + 1; ++row) {
    for (int column = 1; column <= kColumns; ++column) markStale(row, column);
  }
}

namespace {

bool isOutline(const Surface& surface, int x, int y) {
  return Surface::contains(x, y) && surface.kind(x, y) == PixelKind::Outline;
}

// Box-drawing characters of code page 437 by the directions their lines leave the cell.
std::uint8_t boxCharacter(bool up, bool down, bool left, bool right, bool wide) {
  const int mask = (up ? 1 : 0) | (down ? 2 : 0) | (left ? 4 : 0) | (right ? 8 : 0);
  switch (mask) {
    case 2 | 8: return 0xDA;          // ┌
    case 2 | 4: return 0xBF;          // ┐
    case 1 | 8: return 0xC0;          // └
    case 1 | 4: return 0xD9;          // ┘
    case 1 | 2 | 8: return 0xC3;      // ├
    case 1 | 2 | 4: return 0xB4;      // ┤
    case 2 | 4 | 8: return 0xC2;      // ┬
    case 1 | 4 | 8: return 0xC1;      // ┴
    case 1 | 2 | 4 | 8: return 0xC5;  // ┼
    case 1:
    case 2:
    case 1 | 2: return 0xB3;  // │
    case 4:
    case 8:
    case 4 | 8: return 0xC4;             // ─
    default: return wide ? 0xC4 : 0xB3;  // a line that stays inside the cell
  }
}

}  // namespace

CellView viewCell(const Surface& surface, int row, int column) {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) return {};
  const int x0 = (column - 1) * kCellWidth;
  const int y0 = (row - 1) * kCellHeight;
  int glyphPixels = 0;
  int fillPixels = 0;
  int outlinePixels = 0;
  std::uint8_t outlineColour = 0;
  std::uint8_t fillColour = 0;
  int longestRow = 0;
  int longestColumn = 0;
  std::array<int, kCellWidth> columnCounts{};
  for (int dy = 0; dy < kCellHeight; ++dy) {
    int rowCount = 0;
    for (int dx = 0; dx < kCellWidth; ++dx) {
      const int x = x0 + dx;
      const int y = y0 + dy;
      switch (surface.kind(x, y)) {
        case PixelKind::Glyph: ++glyphPixels; break;
        case PixelKind::Fill:
          ++fillPixels;
          fillColour = surface.pixel(x, y);
          break;
        case PixelKind::Outline:
          ++outlinePixels;
          ++rowCount;
          ++columnCounts[dx];
          outlineColour = surface.pixel(x, y);
          break;
        case PixelKind::Background: break;
      }
    }
    longestRow = std::max(longestRow, rowCount);
  }
  for (const int count : columnCounts) longestColumn = std::max(longestColumn, count);

  if (outlinePixels > 0) {
    bool up = false, down = false, left = false, right = false;
    for (int d = 0; d < kCellHeight; ++d) {
      left = left || (isOutline(surface, x0, y0 + d) && isOutline(surface, x0 - 1, y0 + d));
      right = right || (isOutline(surface, x0 + 7, y0 + d) && isOutline(surface, x0 + 8, y0 + d));
    }
    for (int d = 0; d < kCellWidth; ++d) {
      up = up || (isOutline(surface, x0 + d, y0) && isOutline(surface, x0 + d, y0 - 1));
      down = down || (isOutline(surface, x0 + d, y0 + 15) && isOutline(surface, x0 + d, y0 + 16));
    }
    const bool wide = longestRow * 2 >= longestColumn;
    return {boxCharacter(up, down, left, right, wide), outlineColour};
  }
  if (glyphPixels > 0) {
    const Cell& cell = surface.cell(row, column);
    return {cell.character, cell.colour};
  }
  if (fillPixels * 2 >= kCellWidth * kCellHeight) return {0xDB, fillColour};  // █
  return {};
}

}  // namespace nivoru
