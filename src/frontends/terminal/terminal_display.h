// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "frontends/terminal/frame_encoder.h"
#include "frontends/terminal/terminal_charset.h"
#include "screen/display.h"

struct screen;   // ncurses' SCREEN, kept out of this header with the rest of curses.h
struct _win_st;  // NOLINT(bugprone-reserved-identifier): ncurses' own name for WINDOW

namespace nivoru {

// The program's screen in a terminal. ncursesw reads the terminal's description, sets its
// modes and decodes its keys; the frame encoder writes the screen itself, so what is sent is
// exactly the cells that changed. The 80 x 30 cells sit centred in a larger terminal whose
// margin takes the background colour; each shows what viewCell says of the surface, in the
// palette's colours as exactly as the terminal allows. A terminal smaller than 80 x 30 shows a
// message instead until it is enlarged. While a reply is read the terminal's cursor stands
// where the next character goes.
//
// One may exist at a time. The destructor leaves the terminal as it was found; so do a quit
// signal (SIGTERM, SIGHUP, SIGINT, SIGQUIT: the wait for a key throws QuitRequested with
// 128 + the signal's number, and unwinding reaches the destructor), std::terminate, exit()
// and a crash.
class TerminalDisplay : public Display {
 public:
  // Throws std::runtime_error when standard input or output is not a terminal, or when
  // ncurses cannot drive it.
  TerminalDisplay();
  ~TerminalDisplay() override;
  TerminalDisplay(const TerminalDisplay&) = delete;
  TerminalDisplay& operator=(const TerminalDisplay&) = delete;

  void setTextCursor(std::optional<CellPosition> cell) override;
  void present(const Surface& surface, const Palette& palette) override;
  Key waitKey() override;

  // Gives the terminal back now (the destructor does it otherwise); later calls do nothing.
  void restore() noexcept;

 private:
  enum class ColourMode { Monochrome, Mapped, Direct, Redefined };

  void setUpColours();
  void applyPalette();
  void send(const std::string& bytes);
  void showTooSmall();
  void handleResize();
  void updateCursor();
  void takeWakeSignals();
  std::optional<Key> readPending();

  ::screen* screen_ = nullptr;
  _win_st* input_ = nullptr;  // a pad: reading from it never makes ncurses draw
  bool active_ = false;
  bool tooSmall_ = false;
  bool ncursesWatchesResize_ = false;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;

  std::unique_ptr<CharacterSet> characters_;
  std::unique_ptr<FrameEncoder> encoder_;
  ColourMode colourMode_ = ColourMode::Monochrome;
  int terminalColours_ = 0;
  std::string redefine_;      // initc
  std::string resetColours_;  // oc
  Palette palette_{};
  bool havePalette_ = false;
  // Terminal colours redefined so far, to put back at the end when the terminal has no
  // single reset for them.
  std::vector<int> redefined_;

  Frame frame_{};  // the last surface presented, as it looks
  bool haveFrame_ = false;
  std::optional<CellPosition> textCursor_;
  std::optional<CellPosition> cursorShownAt_;
};

}  // namespace nivoru
