#include "shell/page_stepper.h"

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
    const auto code = static_cast<unsigned char>(screen.waitKey().back());
    if (code == 75 || code == 72) {
      current = current == first ? last : current - 1;
    } else if (code == 77 || code == 80) {
      current = current == last ? first : current + 1;
    } else if (code == 13) {
      current = kLeavePages;
    } else {
      continue;
    }
    return current;
  }
}

}  // namespace nivoru
