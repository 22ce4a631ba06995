// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/terminal/terminal_colours.h"
#include "screen/display.h"
#include "screen/surface.h"

// The bytes that bring a terminal from what it shows to the next frame. Pure: the terminal's
// capability strings and the bytes of every glyph come in as data, so the output is tested
// with, say, xterm's strings, without a terminal.
namespace nivoru {

// What the encoder uses of a terminal's terminfo entry: cup, setaf and setab as terminfo
// writes them, the others as they are sent (padding taken out). An empty string is a
// capability the terminal lacks.
struct TerminalStrings {
  std::string cursorAddress;        // cup
  std::string setForeground;        // setaf
  std::string setBackground;        // setab
  std::string resetAttributes;      // sgr0
  std::string bold;                 // bold
  std::string reverse;              // rev
  std::string clearScreen;          // clear
  std::string showCursor;           // cnorm
  std::string hideCursor;           // civis
  std::string enterLineDrawing;     // smacs: the line-drawing set, for a terminal without UTF-8
  std::string leaveLineDrawing;     // rmacs
  bool erasesInBackground = false;  // bce: a clear fills with the current background
  bool lastCellScrolls = false;     // am without xenl: writing the bottom-right cell scrolls
  friend bool operator==(const TerminalStrings&, const TerminalStrings&) = default;
};

// Colour commands, as terminfo writes them, for a terminal that can do more than its entry
// says: xterm's for entries 0..255 (TERM=xterm knows only 8), and direct colour 0xRRGGBB in the
// form with semicolons that every direct-colour terminal takes.
namespace colour_commands {
inline constexpr const char* kIndexedForeground =
    "\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m";
inline constexpr const char* kIndexedBackground =
    "\x1b[%?%p1%{8}%<%t4%p1%d%e%p1%{16}%<%t10%p1%{8}%-%d%e48;5;%p1%d%;m";
inline constexpr const char* kDirectForeground =
    "\x1b[38;2;%p1%{65536}%/%d;%p1%{256}%/%{255}%&%d;%p1%{255}%&%dm";
inline constexpr const char* kDirectBackground =
    "\x1b[48;2;%p1%{65536}%/%d;%p1%{256}%/%{255}%&%d;%p1%{255}%&%dm";
}  // namespace colour_commands

// The screen's cells as they look: a cell that shows only the background is a blank in
// colour 0.
using Frame = std::array<CellView, kRows * kColumns>;

// A cell as it looks: a blank glyph, or a glyph in the background's own colour, shows nothing
// but the background, whatever colour it was drawn in.
CellView visibleCell(CellView view, const Palette& palette);

// Splits a message into lines of at most `width` characters at its blanks; a no-break space
// keeps "80 × 30" together and is shown as a blank.
std::vector<std::u32string> wrapWords(std::u32string_view text, int width);

class FrameEncoder {
 public:
  // `glyphs` holds the bytes of each code page 437 character in the terminal's character set;
  // those marked in `lineDrawing` are characters of the line-drawing set (smacs), which the
  // encoder enters and leaves around each run of them.
  FrameEncoder(TerminalStrings strings, std::array<std::string, 256> glyphs,
               std::array<bool, 256> lineDrawing = {});

  // The ink of each of the 16 attributes and the background's terminal colour (-1: the
  // terminal's own). The next frame is sent whole.
  void setColours(const std::array<TerminalInk, 16>& inks, int background);
  bool usesColours(const std::array<TerminalInk, 16>& inks, int background) const {
    return inks == inks_ && background == background_;
  }
  // Other setaf and setab strings (as terminfo writes them), for a terminal that can do more
  // than its entry says; the next frame is sent whole.
  void setColourCommands(std::string setForeground, std::string setBackground);
  // The terminal's size in cells; the screen sits centred in it, and the next frame is sent
  // whole with the margin filled in the background colour.
  void setTerminalSize(int rows, int columns);
  bool screenFits() const { return rows_ >= kRows && columns_ >= kColumns; }
  // The first terminal row and column (0-based) of the screen.
  int top() const { return top_; }
  int left() const { return left_; }
  // What the terminal shows is unknown (after a message, say): the next frame is sent whole.
  void forget();

  // The bytes that make the terminal show `frame`: the cells that differ from the last frame
  // sent (and the blanks beside a glyph that goes), or a cleared terminal with every visible
  // cell when that is shorter, and always the first time and after a change of size or
  // colours.
  std::string encode(const Frame& frame);
  // Places the terminal's cursor on a cell of the screen and shows it.
  std::string showCursorAt(CellPosition cell);
  std::string hideCursor();
  // A cleared terminal in its own colours with `text` wrapped and centred on it; `bytesOf`
  // gives a character's bytes in the terminal's character set.
  std::string message(std::u32string_view text,
                      const std::function<std::string(char32_t)>& bytesOf);

 private:
  struct Position {
    int row;
    int column;
    friend bool operator==(const Position&, const Position&) = default;
  };

  std::string encodeChanges(const Frame& frame);
  void clearTerminal(std::string& out);
  void moveTo(std::string& out, Position target, const Frame& frame);
  void writeCell(std::string& out, CellView cell);
  void usePen(std::string& out, TerminalInk ink);
  void resetPen(std::string& out);
  void useLineDrawing(std::string& out, bool on);

  TerminalStrings strings_;
  std::array<std::string, 256> glyphs_;
  std::array<bool, 256> lineDrawing_{};
  bool usesLineDrawing_ = false;
  bool resetLeavesLineDrawing_ = false;  // sgr0 holds rmacs
  std::array<TerminalInk, 16> inks_{};
  int background_ = -1;
  int rows_ = kRows;
  int columns_ = kColumns;
  int top_ = 0;
  int left_ = 0;

  Frame shown_{};
  bool shownValid_ = false;
  // The terminal's attributes and cursor as the bytes sent so far left them, if known.
  std::optional<TerminalInk> pen_;
  bool penHasBackground_ = false;
  std::optional<bool> inLineDrawing_ = false;  // unknown after forget()
  std::optional<Position> cursor_;
};

}  // namespace nivoru
