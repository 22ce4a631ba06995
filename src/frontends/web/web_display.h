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
// (main_web.cpp), so an idle page runs no code at all. A FramePresenter decides when a frame
// is drawn, as for the front ends that wait for their keys.
class WebDisplay : public Display {
 public:
  WebDisplay();

  void setTextCursor(std::optional<CellPosition> cell) override;
  // Draws the surface: its pixels, its text for the mirror and, the first time, the icon.
  void present(const Surface& surface, const Palette& palette) override;
  // The page hands each key in (nivoru_web_key): nothing here ever waits for one.
  Key waitKey() override;
  // The program waits for the next key: the text cursor shows where setTextCursor put it.
  void placeCursor();
  void showVerbLink(const std::string& link);
  // `problem` (UTF-8) is said beside the screen, or hidden if empty.
  void sayLinkProblem(const std::string& problem);

  // The program has ended: the page says so until the person starts again.
  void showEnded();
  // A new run starts: the text of its first frame is made whole, not from the last run's.
  void restart();

  // The verb link in the page's address, after its '#' (percent-encoded as it stands there).
  std::string askedLink() const;

 private:
  void presentText(const Surface& surface);

  std::vector<std::uint8_t> rgba_;  // the canvas's pixels, four bytes each
  // The surface's version and palette last drawn in this run; the text mirror's cells are
  // worked out again only where they changed since.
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
