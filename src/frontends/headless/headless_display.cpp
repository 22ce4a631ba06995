// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/headless/headless_display.h"

#include <array>
#include <utility>

namespace nivoru {

// Feeds a display from a queue of keys and keeps the frame it was last given. Script steps go
// through pushScriptStep, which asks namedKey first and hands unmatched words to typeText; both
// paths append to `keys_`, and waitKey takes from the front, so keys come out in script order.
// present copies the surface and counts the call, and lastFrame reads that copy back.
void HeadlessDisplay::typeText(std::string_view utf8) {
  // Controls are keys that a script names.
  for (const char32_t cp : decodeUtf8(utf8)) {
    if (auto key = keyForTypedText(cp)) keys_.push_back(std::move(*key));
  }
}

void HeadlessDisplay::pushScriptStep(std::string_view step) {
  if (const auto key = namedKey(step)) {
    pushKey(*key);
  } else {
    typeText(step);
  }
}

void HeadlessDisplay::present(const Surface& surface, const Palette&) {
  // Later frames are assigned into the same Surface, so a reference obtained from lastFrame after
  // the first present shows the newer frame too.
  if (frame_) {
    *frame_ = surface;
  } else {
    frame_ = std::make_unique<Surface>(surface);
  }
  ++presents_;
}

const Surface& HeadlessDisplay::lastFrame() const {
  // Static because the function returns a reference that must outlive the call.
  static const Surface kCleared;
  return frame_ ? *frame_ : kCleared;
}

Key HeadlessDisplay::waitKey() {
  if (keys_.empty()) throw KeysExhausted();
  Key key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

std::optional<Key> namedKey(std::string_view name) {
  static const std::array<std::pair<std::string_view, const Key*>, 14> kNames = {{
      {"ENTER", &keys::kEnter},
      {"ESC", &keys::kEscape},
      {"UP", &keys::kUp},
      {"DOWN", &keys::kDown},
      {"LEFT", &keys::kLeft},
      {"RIGHT", &keys::kRight},
      {"BACKSPACE", &keys::kBackspace},
      {"TAB", &keys::kTab},
      {"HOME", &keys::kHome},
      {"END", &keys::kEnd},
      {"PGUP", &keys::kPageUp},
      {"PGDN", &keys::kPageDown},
      {"INS", &keys::kInsert},
      {"DEL", &keys::kDelete},
  }};
  for (const auto& [keyName, key] : kNames) {
    if (name == keyName) return *key;
  }
  // F1..F12; "F13" or "F01" are text like any other word.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F' && name[1] >= '1' && name[1] <= '9') {
    int number = name[1] - '0';
    if (name.size() == 3) {
      if (name[2] < '0' || name[2] > '9') return std::nullopt;
      // For "F10" the number goes from 1 to 1 * 10 + 0 = 10.
      number = number * 10 + (name[2] - '0');
    }
    if (Key key = keys::functionKey(number); !key.empty()) return key;
  }
  return std::nullopt;
}

}  // namespace nivoru
