// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "frontends/terminal/frame_encoder.h"
#include "frontends/terminal/terminal_charset.h"
#include "frontends/terminal/terminal_colours.h"
#include "frontends/terminal/terminal_replies.h"
#include "screen/display.h"

struct screen;   // ncurses' SCREEN, kept out of this header with the rest of curses.h
struct _win_st;  // NOLINT(bugprone-reserved-identifier): ncurses' own name for WINDOW

namespace nivoru {

// The program's screen in a terminal. ncursesw reads the terminal's description, sets its
// modes and decodes its keys; the frame encoder writes the screen itself, so what is sent is
// exactly the cells that changed. The 80 x 30 cells sit centred in a larger terminal whose
// margin takes the background colour; each shows what viewCell says of the surface, in the
// palette's colours as exactly as the terminal allows. A terminal smaller than 80 x 30 shows a
// message instead until it is enlarged (ESC there ends the program). While a reply is read the
// terminal's cursor stands where the next character goes, in the reply's colour where the
// terminal lets that colour be put back afterwards.
//
// The terminal is asked once, when the first frame is drawn, for the colours it would have
// changed and for its cursor's colour; its replies are taken out of the input before ncurses
// decodes the keys. Only where the answer can change the colours of the first frame is it
// waited for, and then for at most 100 ms.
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
  enum class CursorColouring { Unknown, None, Terminal, Drawn };
  using Clock = std::chrono::steady_clock;

  void setUpColours();
  void chooseColours();
  void applyPalette();
  void send(const std::string& bytes);
  void ask(const std::vector<int>& entries, bool cursor);
  void passKeys(const std::string& bytes);
  bool readTerminal();
  void collectReplies(Clock::time_point until);
  void endLateReplies();
  std::string colourRestore() const;
  void updateResetBytes();
  CursorColouring cursorColouring() const;
  std::optional<TrueColour> shownColour(int attribute) const;
  Frame shownFrame();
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
  // ncurses reads the keys from this pipe; the bytes from the terminal go through replies_.
  int keysWrite_ = -1;
  std::FILE* keysRead_ = nullptr;
  ReplyReader replies_;
  bool asked_ = false;
  Clock::time_point askedAt_{};
  std::string unsent_;  // queries and colour changes that go out with the next frame

  std::unique_ptr<CharacterSet> characters_;
  std::unique_ptr<FrameEncoder> encoder_;
  ColourMode colourMode_ = ColourMode::Monochrome;
  bool coloursChosen_ = false;
  int terminalColours_ = 0;
  int slotCandidates_ = 0;    // 16 or 256: the entries a redefinition may use
  std::string redefine_;      // initc
  std::string resetColours_;  // oc
  bool redefinesWithOsc4_ = false;
  bool cursorCommands_ = false;  // the entry has Cs and Cr
  std::string terminfoSetForeground_;
  std::string terminfoSetBackground_;
  Palette palette_{};
  bool havePalette_ = false;
  std::array<TerminalInk, 16> inks_{};
  std::array<int, 16> entries_{};  // each attribute's terminal colour, where it has one
  // Terminal colours redefined so far, to put back at the end.
  std::vector<int> redefined_;
  // The cursor's colour as set while a reply is typed; putting it back is part of every exit.
  std::optional<TrueColour> cursorColourShown_;
  bool cursorColourChanged_ = false;

  Frame frame_{};  // the last surface presented, as it looks
  bool haveFrame_ = false;
  std::optional<CellPosition> textCursor_;
  std::optional<CellPosition> cursorShownAt_;
  std::optional<CellPosition> cursorDrawnAt_;  // the cursor drawn as a cell of the frame
  std::array<std::uint8_t, kRows * kColumns> attributes_{};  // of every cell, blanks too
};

}  // namespace nivoru
