// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "screen/palette.h"
#include "screen/surface.h"
#include "screen/text.h"

namespace nivoru {

// A key as the program sees it: one character for an ordinary key ("\r" ENTER, "\x1b" ESC,
// "\b" Backspace, "7"), or a zero followed by the PC scan code for an extended key.
using Key = Text;

namespace keys {
inline const Key kEnter = "\r";
inline const Key kEscape = "\x1b";
inline const Key kBackspace = "\b";
inline const Key kUp = std::string("\0H", 2);
inline const Key kDown = std::string("\0P", 2);
inline const Key kLeft = std::string("\0K", 2);
inline const Key kRight = std::string("\0M", 2);
inline const Key kTab = "\t";
// The editing keys with their PC scan codes.
inline const Key kHome = std::string("\0G", 2);
inline const Key kEnd = std::string("\0O", 2);
inline const Key kPageUp = std::string("\0I", 2);
inline const Key kPageDown = std::string("\0Q", 2);
inline const Key kInsert = std::string("\0R", 2);
inline const Key kDelete = std::string("\0S", 2);
// Shift+Tab, the PC's back-tab.
inline const Key kShiftTab = std::string("\0\x0F", 2);
// A typed character that code page 437 cannot show: still a key press (a page that ends on
// any key ends on it), but nothing a reply can take.
inline const Key kUnshowable = std::string("\0\0", 2);

// F1..F10 are scan codes 59..68, F11 and F12 133 and 134; 0 for a number out of range.
inline Key functionKey(int number) {
  if (number < 1 || number > 12) return Key{};
  const int scanCode = number <= 10 ? 58 + number : 133 + (number - 11);
  return Key{'\0', static_cast<char>(scanCode)};
}
}  // namespace keys

// The key a typed character gives: its code page 437 byte where it has one (a control
// character such as Tab or Ctrl+A is its own code), else keys::kUnshowable. ENTER, ESC,
// Backspace and Ctrl+C are the front end's to recognise before this.
inline Key keyForCharacter(char32_t codePoint) {
  if (codePoint < 0x20) return Key(1, static_cast<char>(codePoint));
  if (const auto code = typedCharacter(codePoint)) return Key(1, static_cast<char>(*code));
  return keys::kUnshowable;
}

// The key a character of typed text gives, or nothing: the front ends deliver controls as
// named keys, and a combining mark belongs to the letter typed before it.
inline std::optional<Key> keyForTypedText(char32_t codePoint) {
  if (codePoint < 0x20 || codePoint == 0x7F || isCombiningMark(codePoint)) return std::nullopt;
  return keyForCharacter(codePoint);
}

// The screens tell keys apart by the code of their last character, so the capitals H, P, K
// and M act as the arrows whose scan codes they share.
namespace keycode {
inline constexpr unsigned char kUp = 72;
inline constexpr unsigned char kDown = 80;
inline constexpr unsigned char kLeft = 75;
inline constexpr unsigned char kRight = 77;
inline constexpr unsigned char kEnter = 13;
inline constexpr unsigned char kEscape = 27;
}  // namespace keycode

inline unsigned char keyCode(const Key& key) {
  return key.empty() ? 0 : static_cast<unsigned char>(key.back());
}

// The person asked to leave in a way that is not a menu choice (window closed, Ctrl+C,
// the terminal hung up, a key script ran out): a front end's wait for a key throws it to the
// front end's own loop, which restores the terminal and exits with the status carried here.
// The screens never see it.
class QuitRequested : public std::runtime_error {
 public:
  explicit QuitRequested(int exitStatus, const char* why = "quit requested")
      : std::runtime_error(why), status_(exitStatus) {}
  int exitStatus() const { return status_; }

 private:
  int status_;
};

// The exit status of a run ended with Ctrl+C, as if SIGINT had ended it.
inline constexpr int kInterruptStatus = 130;

// A character cell: row 1..30, column 1..80.
struct CellPosition {
  int row;
  int column;
  bool operator==(const CellPosition&) const = default;
};

// What a front end that waits for its keys does for the loop that drives the screens: show
// the surface, wait for the next key.
class Display {
 public:
  virtual ~Display() = default;
  // The cell the next typed character fills while a reply is read, or nothing. A front end
  // that can show a cursor of its own shows it there from its next wait for a key on; the
  // surface never holds it, so the pictures of a screen stay the same.
  virtual void setTextCursor(std::optional<CellPosition> cell) { (void)cell; }
  // Shows the surface in the palette's colours. Called before a wait for a key whenever the
  // surface or the palette changed.
  virtual void present(const Surface& surface, const Palette& palette) = 0;
  // Blocks in the operating system until a key arrives. Throws QuitRequested.
  virtual Key waitKey() = 0;
};

}  // namespace nivoru
