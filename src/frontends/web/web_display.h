// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "screen/display.h"
#include "screen/text_cursor.h"

namespace nivoru {

// The browser front end: the surface drawn on the page's 640 x 480 canvas, its text in the
// page's mirror, the text cursor over it. The page hands each key to the program as it comes
// (main_web.cpp), so an idle page runs no code at all.
class WebDisplay {
 public:
  WebDisplay();

  void setTextCursor(std::optional<CellPosition> cell);
  // Draws the surface if it changed since it was last drawn, and places the text cursor.
  void present(const Surface& surface, const Palette& palette);
  void showVerbLink(const std::string& link);
  // `problem` (UTF-8) is said beside the screen, or hidden if empty.
  void sayLinkProblem(const std::string& problem);

  // The program has ended: the page says so until the person starts again.
  void showEnded();
  // A new run starts: its first frame is drawn whatever the last one was.
  void restart();

  // The verb link in the page's address, after its '#' (percent-encoded as it stands there).
  std::string askedLink() const;

 private:
  void placeCursor();
  void presentText(const Surface& surface);
  void draw(const Surface& surface, const Palette& palette);

  std::vector<std::uint8_t> rgba_;  // the canvas's pixels, four bytes each
  std::uint64_t shownVersion_ = 0;
  Palette shownPalette_{};
  bool shown_ = false;
  bool faviconShown_ = false;
  std::optional<CellPosition> cursor_;
  CellColours cellColours_{};                           // as last presented
  std::array<CellView, kRows * kColumns> textCells_{};  // what the cells show, as last drawn
  std::string text_;                                    // the rows handed to the page's text mirror
  std::array<std::uint8_t, kRows * kColumns> textColours_{};
  std::string shownLink_;
  bool linkShown_ = false;
};

}  // namespace nivoru
