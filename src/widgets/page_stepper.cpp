#include "widgets/page_stepper.h"

namespace nivoru {

int stepPage(Program& program, int& current, int first, int last) {
  ScreenLayer& screen = program.screen;
  screen.setColour(colour::kTitle);
  screen.locate(29, 18);
  screen.printText("Otras formas: flechas ", TextEnd::Nothing);
  screen.printText("\x11", TextEnd::Nothing);
  screen.printText("  ", TextEnd::Nothing);
  screen.printText("\x10", TextEnd::Nothing);
  screen.printText("  Salir: <ENTER>", TextEnd::Nothing);
  for (;;) {
    const unsigned char code = keyCode(screen.waitKey());
    if (code == keycode::kLeft || code == keycode::kUp) {
      current = current == first ? last : current - 1;
    } else if (code == keycode::kRight || code == keycode::kDown) {
      current = current == last ? first : current + 1;
    } else if (code == keycode::kEnter) {
      current = kLeavePages;
    } else {
      continue;
    }
    return current;
  }
}

}  // namespace nivoru
