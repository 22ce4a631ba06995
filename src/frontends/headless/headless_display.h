// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <deque>
#include <memory>
#include <string_view>

#include "screen/display.h"

namespace nivoru {

// Raised when a scripted run asks for a key after the script has none left.
class KeysExhausted : public QuitRequested {
 public:
  KeysExhausted() : QuitRequested(0, "the key script is used up") {}
};

// Keys from a script, frames kept in memory: the front end of the tests and the replay tool.
class HeadlessDisplay : public Display {
 public:
  HeadlessDisplay() = default;

  void pushKey(const Key& key) { keys_.push_back(key); }
  // Types UTF-8 text character by character, as a keyboard would: a character code page 437
  // lacks is still a key press (keys::kUnshowable); controls and combining marks give none.
  void typeText(std::string_view utf8);
  // One step of a key script: a key's name (see namedKey) or text to type.
  void pushScriptStep(std::string_view step);
  std::size_t pendingKeys() const { return keys_.size(); }

  void present(const Surface& surface, const Palette& palette) override;
  // The next key of the script; KeysExhausted when there is none.
  Key waitKey() override;

  int presentCount() const { return presents_; }
  // The frame last presented (a cleared one before the first).
  const Surface& lastFrame() const;

 private:
  std::deque<Key> keys_;
  std::unique_ptr<Surface> frame_;  // made on the first present: most runs never look at it
  int presents_ = 0;
};

// The key named by a replay argument: ENTER, ESC, UP, DOWN, LEFT, RIGHT, BACKSPACE, TAB,
// HOME, END, PGUP, PGDN, INS, DEL, F1..F12, or nothing when the argument is text to be typed.
std::optional<Key> namedKey(std::string_view name);

}  // namespace nivoru
