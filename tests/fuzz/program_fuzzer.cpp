// SPDX-License-Identifier: GPL-2.0-or-later
// Runs the whole program headless from start-up on a key script made from the fuzzer's bytes,
// and checks after every key that the screen state is in range (and now and then that every
// cell's view agrees with the pixels).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/core.h"

namespace nivoru {
namespace {

// Bytes 0x00..0x09 name keys; every other byte is typed as itself, so any code page 437
// character (and the odd ones: DEL, 0xFF) reaches the screens.
Key keyOf(std::uint8_t byte) {
  switch (byte) {
    case 0x00: return keys::kEnter;
    case 0x01: return keys::kEscape;
    case 0x02: return keys::kUp;
    case 0x03: return keys::kDown;
    case 0x04: return keys::kLeft;
    case 0x05: return keys::kRight;
    case 0x06: return keys::kBackspace;
    case 0x07: return std::string("\0;", 2);  // a function key
    case 0x08: return std::string("\0S", 2);  // Delete
    case 0x09: return "\t";
    default: return Key(1, static_cast<char>(byte));
  }
}

[[noreturn]] void fail(const char* what, int value) {
  std::fprintf(stderr, "screen state out of range: %s = %d\n", what, value);
  std::abort();
}

// The screen state must stay in range whenever the screens wait for a key.
class StateCheck {
 public:
  explicit StateCheck(const ScreenLayer& screen) : screen_(&screen) {}
  void check() const {
    const ScreenLayer* screen = screen_;
    if (screen->row() < 1 || screen->row() > kRows) fail("row", screen->row());
    if (screen->column() < 1 || screen->column() > kColumns + 1) fail("column", screen->column());
    if (screen->colour() < 0 || screen->colour() > 15) fail("colour", screen->colour());
    if (!Surface::contains(screen->lastPointX(), screen->lastPointY())) {
      fail("last point y", screen->lastPointY());
    }
  }

  // The cell views the surface keeps while drawing agree with its pixels.
  void checkViews() const {
    const Surface& surface = screen_->surface();
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        if (surface.view(row, column) != viewCell(surface, row, column)) fail("view of row", row);
      }
    }
  }

 private:
  const ScreenLayer* screen_;
};

}  // namespace
}  // namespace nivoru

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace nivoru;
  Core core;
  core.start();
  const StateCheck state(core.screen());
  for (std::size_t i = 0; i < size && !core.ended(); ++i) {
    state.check();
    // Every cell's view against the pixels costs as much as a few keys: now and then.
    if (i % 64 == 0) state.checkViews();
    core.press(keyOf(data[i]));
  }
  if (!core.ended()) {
    state.check();
    state.checkViews();
  }
  return 0;
}
