#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "screen/display.h"

struct screen;  // ncurses' SCREEN, kept out of this header with the rest of curses.h

namespace nivoru {

// The program's screen in a terminal, through ncursesw. Each of the 80 x 30 cells, drawn at the
// top-left of the terminal, shows what viewCell says of the surface, in the palette's colours
// as exactly as the terminal allows; keys become the program's keys. A terminal smaller than
// 80 x 30 shows a message instead until it is enlarged.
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

  void present(const Surface& surface, const Palette& palette) override;
  std::optional<Key> pollKey() override;
  Key waitKey() override;

  // Gives the terminal back now (the destructor does it otherwise); later calls do nothing.
  void restore() noexcept;

 private:
  enum class ColourMode { Monochrome, Mapped, Direct, Redefined };
  struct ColourPair {
    int foreground = -1;
    int background = -1;
    friend bool operator==(const ColourPair&, const ColourPair&) = default;
  };
  struct Levels {
    int red = 0;
    int green = 0;
    int blue = 0;
  };

  void setUpColours();
  void applyPalette();
  void redefineColour(int index, Rgb colour);
  void drawCell(int row, int column, CellView view);
  void drawChangedCells();
  void showTooSmall();
  void handleResize();
  void takeWakeSignals();
  std::optional<Key> readPending();

  ::screen* screen_ = nullptr;
  bool active_ = false;
  bool wide_ = true;
  bool tooSmall_ = false;
  bool ncursesWatchesResize_ = false;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;

  ColourMode colourMode_ = ColourMode::Monochrome;
  Palette palette_{};
  bool havePalette_ = false;
  std::array<ColourPair, 16> pairs_{};
  std::array<bool, 16> bold_{};
  // Terminal colours redefined so far, with what they were, to put them back at the end.
  std::vector<std::pair<int, Levels>> originalColours_;

  std::array<CellView, kRows * kColumns> frame_{};  // the last surface presented
  std::array<CellView, kRows * kColumns> shown_{};  // what the terminal shows now
  bool haveFrame_ = false;
  bool shownValid_ = false;
};

}  // namespace nivoru
