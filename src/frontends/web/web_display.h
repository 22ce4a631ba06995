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

// The browser front end: the surface drawn on the page's 640 x 480 canvas, keys from the
// page's keyboard events. A wait for a key suspends the program (Asyncify) on a Promise that
// the next key event resolves, so an idle page runs no code at all.
class WebDisplay : public Display {
 public:
  WebDisplay();

  void setTextCursor(std::optional<CellPosition> cell) override;
  void present(const Surface& surface, const Palette& palette) override;
  Key waitKey() override;

  void showVerbLink(const std::string& link) override;

  // The program has ended: the page says so and this returns when the person asks to start
  // again (ENTER or the page's button).
  void waitForRestart();

  // The verb link in the page's address, after its '#' (percent-encoded as it stands there).
  std::string askedLink() const;
  // Keys taken before any the person presses, as if typed at once; the frames they pass
  // through are not drawn. `problem` (UTF-8) is shown beside the screen, or hidden if empty.
  void typeAhead(const std::vector<Key>& keys, const std::string& problem);

 private:
  void placeCursor();
  // The oldest key the page holds, if any.
  std::optional<Key> takeKey();
  void presentText(const Surface& surface);
  static CellView cellText(const Surface& surface, int row, int column);
  void draw(const Surface& surface, const Palette& palette);

  std::vector<std::uint8_t> rgba_;  // the canvas's pixels, four bytes each
  std::uint64_t shownVersion_ = 0;
  Palette shownPalette_{};
  bool shown_ = false;
  bool faviconShown_ = false;
  std::optional<CellPosition> cursor_;
  CellColours cellColours_{};  // as last presented
  std::string text_;           // the rows handed to the page's text mirror
  std::array<std::uint8_t, kRows * kColumns> textColours_{};
  std::vector<Key> typedAhead_;
  std::size_t typedAheadTaken_ = 0;
  // A surface whose drawing the typed-ahead keys put off, drawn when they run out.
  const Surface* putOffSurface_ = nullptr;
  Palette putOffPalette_{};
  std::string shownLink_;
  bool linkShown_ = false;
};

}  // namespace nivoru
