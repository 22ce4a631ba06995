// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>

#include "screen/display.h"
#include "screen/palette.h"
#include "screen/surface.h"
#include "screen/text.h"

namespace nivoru {

enum class TextEnd { NewLine, Nothing, NextZone };

inline constexpr char kCarriageReturn[] = "\r";
inline constexpr int kLongestReply = 160;  // two full rows

// The screen state of the whole run (cursor, colour, palette, last point, the surface) and
// every drawing and keyboard operation the screens use. Arguments outside the screen are
// clipped or ignored; nothing is ever written outside the grid or the surface.
class ScreenLayer {
 public:
  explicit ScreenLayer(Display& display) : display_(display) {}

  void initScreen();
  void setPalette(int attribute, long value);
  void clearScreen();
  void locate(int row, int column);
  void locateColumn(int column);  // keeps the row
  void setColour(int colour);
  void printText(const Text& text, TextEnd end = TextEnd::NewLine);
  void printTab(int column);
  void printSpaces(int count);
  void drawBox(int x1, int y1, int x2, int y2, int colour);
  void fillBox(int x1, int y1, int x2, int y2, int colour);
  void plotPoint(int x, int y);
  int cursorRow() const;
  int cursorColumn() const;
  int lastPointY() const { return lastY_; }

  // Waits, blocked in the operating system, for the next key.
  Key waitKey();
  // Waits for a key and gives one character; an extended key gives its zero.
  char waitKeyChar();
  Text readLine();
  void drawTitleLine();
  void waitForAnyKey();

  // Shows the surface now if it changed since it was last shown.
  void present();
  void showVerbLink(const std::string& link) { display_.showVerbLink(link); }

  const Surface& surface() const { return surface_; }
  const Palette& palette() const { return palette_; }
  int colour() const { return colour_; }
  int row() const { return row_; }
  int column() const { return column_; }  // 81 in the pending-wrap state
  int lastPointX() const { return lastX_; }

 private:
  void newLine();
  void putCharacter(std::uint8_t character);
  void putBlank();
  void paintRect(int x1, int y1, int x2, int y2, int colour, bool outline);

  Display& display_;
  Surface surface_;
  Palette palette_ = defaultPalette();
  int row_ = 1;
  int column_ = 1;
  int colour_ = 15;
  int lastX_ = 320;
  int lastY_ = 240;
  std::uint64_t scrolls_ = 0;
  std::uint64_t presentedVersion_ = ~std::uint64_t{0};
  Palette presentedPalette_{};
};

// The program's title, with the version the build sets, and the credit shown at the right of
// the title row.
inline constexpr char kTitle[] = "  Nivoru v." NIVORU_VERSION;
inline constexpr char kCredit[] = "equipo Nivoru";

}  // namespace nivoru
