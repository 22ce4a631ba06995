// SPDX-License-Identifier: GPL-2.0-or-later
// Runs the whole program headless from start-up on a key script made from the fuzzer's bytes,
// and checks after every key that the screen state is in range.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "frontends/headless/headless_display.h"
#include "shell/main_menu.h"
#include "widgets/program.h"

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

class CheckedDisplay : public HeadlessDisplay {
 public:
  const ScreenLayer* screen = nullptr;

  // Keeping a copy of every frame would cost more than the rest of a run.
  void present(const Surface&, const Palette&) override {}

  Key waitKey() override {
    check();
    return HeadlessDisplay::waitKey();
  }

 private:
  void check() const {
    if (screen == nullptr) return;
    if (screen->row() < 1 || screen->row() > kRows) fail("row", screen->row());
    if (screen->column() < 1 || screen->column() > kColumns + 1) fail("column", screen->column());
    if (screen->colour() < 0 || screen->colour() > 15) fail("colour", screen->colour());
    if (!Surface::contains(screen->lastPointX(), screen->lastPointY())) {
      fail("last point y", screen->lastPointY());
    }
  }
};

}  // namespace
}  // namespace nivoru

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace nivoru;
  CheckedDisplay display;
  for (std::size_t i = 0; i < size; ++i) display.pushKey(keyOf(data[i]));
  Program program(display);
  display.screen = &program.screen;
  try {
    runProgram(program);
  } catch (const KeysExhausted&) {
  }
  return 0;
}
