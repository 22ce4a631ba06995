// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "frontends/terminal/frame_encoder.h"
#include "frontends/terminal/terminal_charset.h"
#include "frontends/terminal/terminal_colour_state.h"
#include "frontends/terminal/terminal_display.h"
#include "frontends/terminal/terminal_io.h"
#include "frontends/terminal/terminal_profile.h"
#include "frontends/terminal/terminal_reader.h"
#include "frontends/terminal/terminal_restore.h"

// The inside of TerminalDisplay, shared by its two source files: terminal_display.cpp (the
// palette, the frames, the cursor, the keys, the way out) and terminal_display_size.cpp (the
// terminal's size: the message of a small one, the request to grow, a resize, a stop).
namespace nivoru {

// The longest wait for the terminal's answer.
inline constexpr auto kAnswerBound = std::chrono::milliseconds(100);
// The longest wait for the terminal to grow when asked.
inline constexpr auto kGrowBound = std::chrono::milliseconds(200);

class TerminalDisplay::Impl {
 public:
  Impl();
  ~Impl() { restore(); }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  void setTextCursor(std::optional<CellPosition> cell);
  void present(const Surface& surface, const Palette& palette);
  Key waitKey();
  void restore() noexcept;

 private:
  // The exit hook and std::terminate reach the one live terminal through this.
  static Impl* live;
  static void giveBackLive() noexcept;

  void start();
  void updateResetBytes();
  void chooseColours();
  void applyPalette();
  void usePalette();
  void releasePalette();
  Frame shownFrame();
  void showTooSmall();
  void handleResize();
  void askToGrow();
  std::string sizeRestoreText() const;
  void updateCursor();
  void hideCursor(std::string& out);
  void actOn(const terminal_restore::WakeSignals& signals);
  void stop();

  TerminalProfile profile_;
  CharacterSet characters_;
  FrameEncoder encoder_;
  ColourState colours_;
  TerminalReader reader_;
  terminal_io::Size size_{};

  bool active_ = false;
  bool tooSmall_ = false;
  std::string unsent_;         // queries and colour changes that go out with the next frame
  std::string colourRestore_;  // what puts back the colours changed so far
  std::string sizeRestore_;    // what puts back the size it was asked to grow from
  terminal_io::Size grownTo_{};

  bool coloursChosen_ = false;
  Palette palette_{};
  bool havePalette_ = false;
  bool paletteHeld_ = false;  // its entries are redefined once the terminal has answered

  Frame frame_{};  // the last surface presented, as it looks
  bool haveFrame_ = false;
  CellColours cellColours_{};
  std::optional<CellPosition> textCursor_;
  std::optional<CellPosition> cursorShownAt_;
  std::optional<CellPosition> cursorDrawnAt_;  // the cursor drawn as a cell of the frame
};

}  // namespace nivoru
