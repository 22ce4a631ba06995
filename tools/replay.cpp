// nivoru-replay [--png FILE] [--colours] KEY...
// Runs the program from start-up on a key script and prints the screen it ends on, as the
// terminal shows it: 30 lines of 80 characters, then (with --colours) the colour of every
// cell as a hex digit. KEY is ENTER, ESC, UP, DOWN, LEFT, RIGHT, BACKSPACE, or text to type.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "frontends/headless/headless_display.h"
#include "frontends/headless/png_frame.h"
#include "frontends/headless/text_dump.h"
#include "shell/main_menu.h"
#include "widgets/program.h"

int main(int argc, char** argv) {
  using namespace nivoru;
  HeadlessDisplay display;
  std::string pngPath;
  bool colours = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--png" && i + 1 < argc) {
      pngPath = argv[++i];
    } else if (arg == "--colours") {
      colours = true;
    } else {
      display.pushScriptStep(arg);
    }
  }
  Program program(display);
  try {
    runProgram(program);
  } catch (const QuitRequested&) {
    // The script is used up: the screen as it stands is the answer.
  }
  const Surface& frame = program.screen.surface();
  std::cout << screenText(frame);
  if (colours) std::cout << screenColours(frame);
  if (!pngPath.empty() && !writePng(pngPath, frame, program.screen.palette())) {
    std::cerr << "nivoru-replay: cannot write " << pngPath << "\n";
    return 1;
  }
  return 0;
}
