// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/web/web_display.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "screen/glyphs.h"
#include "screen/text.h"

// The page's side, in web_library.js.
extern "C" {
void nivoru_web_present(const std::uint8_t* rgba, int background);
void nivoru_web_favicon(const std::uint8_t* rgba);
// The screen as text for the page's mirror: the 30 rows in UTF-8, each ended by a line feed,
// the colour of each of the 80 x 30 cells, and the cell of the text cursor (row 0: none).
void nivoru_web_text(const char* rows, int length, const std::uint8_t* colours, int cursorRow,
                     int cursorColumn);
// Where the text cursor stands (row 0: nowhere) and its colour, shown once the keys waiting
// have been handed in.
void nivoru_web_cursor(int row, int column, int colour);
void nivoru_web_ended();
// The address's fragment without its '#' into `link`, as much as fits; its whole length.
int nivoru_web_asked_link(char* link, int capacity);
// The link of the verb now entered, for the address; the page's problem line (empty: none).
void nivoru_web_verb_link(const char* link);
void nivoru_web_link_problem(const char* problem);
}

namespace nivoru {
namespace {

// The page's icon: the program's own N, in the colours of a typed reply on its screen.
void showFavicon(const Palette& palette) {
  constexpr int kSide = 16;
  constexpr int kLeft = (kSide - kCellWidth) / 2;
  const Glyph& glyph = glyphTable()[static_cast<unsigned char>('N')];
  std::array<std::uint8_t, kSide * kSide * 4> icon{};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int column = x - kLeft;
      const bool ink = column >= 0 && column < kCellWidth && ((glyph[y] << column) & 0x80) != 0;
      const std::uint32_t rgb = rgb24(palette[ink ? colour::kForm : colour::kBackground]);
      std::uint8_t* pixel = &icon[std::size_t(y * kSide + x) * 4];
      pixel[0] = levelAt(rgb, 16);
      pixel[1] = levelAt(rgb, 8);
      pixel[2] = levelAt(rgb, 0);
      pixel[3] = 0xFF;
    }
  }
  nivoru_web_favicon(icon.data());
}

}  // namespace

WebDisplay::WebDisplay() : rgba_(std::size_t(kScreenWidth) * kScreenHeight * 4, 0xFF) {}

void WebDisplay::setTextCursor(std::optional<CellPosition> cell) { cursor_ = cell; }

void WebDisplay::placeCursor() {
  const auto attribute = textCursorColour(cellColours_, cursor_);
  if (!attribute) {
    nivoru_web_cursor(0, 0, 0);
    return;
  }
  nivoru_web_cursor(cursor_->row, cursor_->column,
                    static_cast<int>(rgb24(shownPalette_[std::size_t(*attribute)])));
}

Key WebDisplay::waitKey() { throw std::logic_error("the page hands each key in"); }

void WebDisplay::present(const Surface& surface, const Palette& palette) {
  const Rgb24Palette colours = rgb24Palette(palette);
  const std::vector<std::uint8_t>& attributes = surface.pixels();
  std::uint8_t* out = rgba_.data();
  for (const std::uint8_t attribute : attributes) {
    const std::uint32_t colour = colours[attribute & 0x0F];
    out[0] = levelAt(colour, 16);
    out[1] = levelAt(colour, 8);
    out[2] = levelAt(colour, 0);
    out += 4;
  }
  cellColours_ = cellColoursOf(surface);
  nivoru_web_present(rgba_.data(), static_cast<int>(colours[colour::kBackground]));
  presentText(surface);
  if (!faviconShown_) {
    showFavicon(palette);
    faviconShown_ = true;
  }
  shownVersion_ = surface.version();
  shownPalette_ = palette;
  shown_ = true;
}

void WebDisplay::presentText(const Surface& surface) {
  // What each cell shows, as the text dumps show it: outlines as box-drawing characters, which
  // the page leaves out where it reads the screen aloud and keeps where it copies it. Only
  // the cells that changed since the last frame are looked at.
  const std::uint64_t since = shown_ ? shownVersion_ : 0;
  if (!shown_) textCells_.fill(CellView{});
  surface.forEachCellChangedSince(since, [&](int row, int column) {
    textCells_[std::size_t((row - 1) * kColumns + column - 1)] = surface.view(row, column);
  });
  text_.clear();
  for (std::size_t cell = 0; cell < textCells_.size(); ++cell) {
    appendUtf8(text_, codePointOf(textCells_[cell].character));
    textColours_[cell] = textCells_[cell].colour;
    if ((cell + 1) % kColumns == 0) text_ += '\n';
  }
  nivoru_web_text(text_.data(), static_cast<int>(text_.size()), textColours_.data(),
                  cursor_ ? cursor_->row : 0, cursor_ ? cursor_->column : 0);
}

void WebDisplay::showVerbLink(const std::string& link) {
  if (linkShown_ && link == shownLink_) return;
  nivoru_web_verb_link(link.c_str());
  shownLink_ = link;
  linkShown_ = true;
}

std::string WebDisplay::askedLink() const {
  const int length = nivoru_web_asked_link(nullptr, 0);
  std::vector<char> link(std::size_t(length) + 1);
  nivoru_web_asked_link(link.data(), static_cast<int>(link.size()));
  return std::string(link.data(), std::size_t(length));
}

void WebDisplay::sayLinkProblem(const std::string& problem) {
  nivoru_web_link_problem(problem.c_str());
}

void WebDisplay::showEnded() {
  cursor_.reset();
  nivoru_web_cursor(0, 0, 0);
  nivoru_web_ended();
}

void WebDisplay::restart() { shown_ = false; }

}  // namespace nivoru
