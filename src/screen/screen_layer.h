// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <coroutine>
#include <cstdint>
#include <optional>

#include "screen/display.h"
#include "screen/palette.h"
#include "screen/surface.h"
#include "screen/task.h"
#include "screen/text.h"

namespace nivoru {

enum class TextEnd { NewLine, Nothing, NextZone };

inline constexpr char kCarriageReturn[] = "\r";
inline constexpr int kLongestReply = 160;  // two full rows

// The reply a typed line gives (a part in double quotes may hold commas and edge blanks;
// otherwise it ends at a comma, trimmed), or nothing when the line must be typed again.
std::optional<Text> parseReply(const Text& line);

// The screen state of the whole run (cursor, colour, palette, last point, the surface) and
// every drawing and keyboard operation the screens use. Arguments outside the screen are
// clipped or ignored; nothing is ever written outside the grid or the surface.
//
// The screens never block: a screen that needs a key awaits nextKey(), which suspends it
// until the front end hands the key in with press().
class ScreenLayer {
 public:
  class KeyAwaiter {
   public:
    explicit KeyAwaiter(ScreenLayer& screen) : screen_(screen) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) noexcept { screen_.waiting_ = waiting; }
    Key await_resume() const { return screen_.pressed_; }

   private:
    ScreenLayer& screen_;
  };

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

  // The next key, never an empty one: co_await screen.nextKey().
  KeyAwaiter nextKey() { return KeyAwaiter(*this); }
  Task<Text> readLine();
  void drawTitleLine();

  // True while a screen waits for a key.
  bool waitingForKey() const { return static_cast<bool>(waiting_); }
  // Hands a key to the screen that waits for one and runs the screens until they wait
  // again or end. An empty key, or a key while none is awaited, is dropped.
  void press(const Key& key);
  // The cell the next typed character fills while a reply is read, or nothing.
  std::optional<CellPosition> textCursor() const { return textCursor_; }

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

  std::coroutine_handle<> waiting_;
  Key pressed_;
  std::optional<CellPosition> textCursor_;
  Surface surface_;
  Palette palette_ = defaultPalette();
  int row_ = 1;
  int column_ = 1;
  int colour_ = 15;
  int lastX_ = 320;
  int lastY_ = 240;
  std::uint64_t scrolls_ = 0;
};

// Shows a screen on a display whenever it changed since it was last shown there, with the
// text cursor where the screen wants it.
class FramePresenter {
 public:
  void present(const ScreenLayer& screen, Display& display);

 private:
  std::uint64_t presentedVersion_ = ~std::uint64_t{0};
  Palette presentedPalette_{};
};

// The loop of a front end that waits for its keys (a terminal, a window, a script): every
// changed frame is shown before the wait for the key after it, and the key goes to `press`,
// until `finished()` holds. A presenter kept across loops shows only what changed since.
template <class Finished, class Press>
void presentAndPress(FramePresenter& presenter, const ScreenLayer& screen, Display& display,
                     Finished finished, Press press) {
  while (!finished()) {
    presenter.present(screen, display);
    press(display.waitKey());
  }
}

// A started task of screens run that way on the screen's own keys; its result or error stays
// in the task.
template <class T>
void presentAndPress(Task<T>& task, ScreenLayer& screen, Display& display,
                     FramePresenter& presenter) {
  presentAndPress(
      presenter, screen, display, [&task] { return task.done(); },
      [&screen](const Key& key) { screen.press(key); });
}
template <class T>
void presentAndPress(Task<T>& task, ScreenLayer& screen, Display& display) {
  FramePresenter presenter;
  presentAndPress(task, screen, display, presenter);
}

// The program's title, with the version the build sets, and the credit shown at the right of
// the title row.
inline constexpr char kTitle[] = "  Nivoru v." NIVORU_VERSION;
inline constexpr char kCredit[] = "equipo Nivoru";

}  // namespace nivoru
