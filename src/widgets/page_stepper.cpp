// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/page_stepper.h"

namespace nivoru {

Task<std::optional<int>> stepPage(Program& program, int current, int first, int last) {
  ScreenLayer& screen = program.screen;
  screen.setColour(colour::kTitle);
  screen.locate(29, 18);
  screen.printText(cp437("Otras formas: flechas ◄  ►  Salir: <ENTER>"), TextEnd::Nothing);
  for (;;) {
    const unsigned char code = keyCode(co_await screen.nextKey());
    if (code == keycode::kLeft || code == keycode::kUp) {
      co_return current == first ? last : current - 1;
    }
    if (code == keycode::kRight || code == keycode::kDown) {
      co_return current == last ? first : current + 1;
    }
    if (code == keycode::kEnter) co_return std::nullopt;
  }
}

}  // namespace nivoru
