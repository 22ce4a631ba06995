#include "frontends/headless/headless_display.h"

#include <array>
#include <utility>

namespace nivoru {

void HeadlessDisplay::typeText(std::string_view utf8) {
  for (const char32_t cp : decodeUtf8(utf8)) {
    if (const auto code = typedCharacter(cp)) keys_.push_back(Key(1, static_cast<char>(*code)));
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
  if (frame_) {
    *frame_ = surface;
  } else {
    frame_ = std::make_unique<Surface>(surface);
  }
  ++presents_;
}

const Surface& HeadlessDisplay::lastFrame() const {
  static const Surface kCleared;
  return frame_ ? *frame_ : kCleared;
}

std::optional<Key> HeadlessDisplay::pollKey() {
  if (keys_.empty()) return std::nullopt;
  Key key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

Key HeadlessDisplay::waitKey() {
  if (auto key = pollKey()) return *key;
  throw KeysExhausted();
}

std::optional<Key> namedKey(std::string_view name) {
  static const std::array<std::pair<std::string_view, const Key*>, 7> kNames = {{
      {"ENTER", &keys::kEnter},
      {"ESC", &keys::kEscape},
      {"UP", &keys::kUp},
      {"DOWN", &keys::kDown},
      {"LEFT", &keys::kLeft},
      {"RIGHT", &keys::kRight},
      {"BACKSPACE", &keys::kBackspace},
  }};
  for (const auto& [keyName, key] : kNames) {
    if (name == keyName) return *key;
  }
  return std::nullopt;
}

}  // namespace nivoru
