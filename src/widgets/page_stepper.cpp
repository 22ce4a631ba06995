// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/page_stepper.h"

namespace nivoru {

std::optional<int> stepPage(Program& program, int current, int first, int last) {
  ScreenLayer& screen = program.screen;
  screen.setColour(colour::kTitle);
  screen.locate(29, 18);
  screen.printText(cp437("Otras formas: flechas ◄  ►  Salir: <ENTER>"), TextEnd::Nothing);
  for (;;) {
    const unsigned char code = keyCode(screen.waitKey());
    if (code == keycode::kLeft || code == keycode::kUp) {
      return current == first ? last : current - 1;
    }
    if (code == keycode::kRight || code == keycode::kDown) {
      return current == last ? first : current + 1;
    }
    if (code == keycode::kEnter) return std::nullopt;
  }
}

}  // namespace nivoru
