// SPDX-License-Identifier: GPL-2.0-or-later
// nivoru-replay [--png FILE] [--colours] [--] KEY...
// Runs the program from start-up on a key script and prints the screen it ends on, as the
// terminal shows it: 30 lines of 80 characters, then (with --colours) the colour of every
// cell as a hex digit. KEY is ENTER, ESC, UP, DOWN, LEFT, RIGHT, BACKSPACE, TAB, HOME, END,
// PGUP, PGDN, INS, DEL, F1..F12, or text to type.
#include <array>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "frontends/headless/headless_display.h"
#include "frontends/headless/png_frame.h"
#include "frontends/headless/text_dump.h"
#include "shell/command_line.h"
#include "shell/main_menu.h"
#include "widgets/program.h"

namespace {

constexpr std::string_view kHelp =
    "Uso: nivoru-replay [OPCIÓN]... [--] TECLA...\n"
    "Ejecuta Nivoru sin pantalla desde el arranque con las teclas dadas y escribe la\n"
    "pantalla en la que termina: 30 líneas de 80 caracteres en UTF-8.\n"
    "\n"
    "Cada TECLA es ENTER, ESC, UP, DOWN, LEFT, RIGHT, BACKSPACE, TAB, HOME, END, PGUP,\n"
    "PGDN, INS, DEL o F1 a F12, o un texto que se teclea tal cual. Tras «--» todo se\n"
    "teclea, también lo que empieza por «-».\n"
    "\n"
    "Opciones:\n"
    "      --png FICHERO  guarda además la imagen de 640 × 480 en FICHERO (PNG)\n"
    "      --colours      añade 30 líneas con el color de cada celda (0 a f)\n"
    "  -h, --help         muestra esta ayuda y termina\n"
    "      --version      muestra la versión y termina\n"
    "\n"
    "Estado de salida: 0 si todo fue bien; 1 si no se pudo escribir el PNG;\n"
    "2 si una opción no es válida.\n"
    "\n"
    "Ejemplos:\n"
    "  nivoru-replay 1 ENTER                  el menú principal con amo elegido\n"
    "  nivoru-replay --png amo.png 1 ENTER 1  la tabla del presente de amo, en PNG\n"
    "  nivoru-replay 2 -- -o ENTER            escribe «-o» como presente\n"
    "\n"
    "Más información: man nivoru-replay\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace nivoru;
  constexpr std::array kOptions{OptionSpec{"png", '\0', true}, OptionSpec{"colours"}, kHelpOption,
                                kVersionOption};
  const CommandLine line = parseCommandLine(std::span(argv + 1, argv + argc), kOptions);
  if (const int status = answerStandardOptions(line, "nivoru-replay", kHelp); status >= 0) {
    return status;
  }
  HeadlessDisplay display;
  for (const std::string& step : line.operands) display.pushScriptStep(step);
  const std::string pngPath = line.value("png");
  const bool colours = line.has("colours");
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
    std::cerr << "nivoru-replay: no se pudo escribir " << pngPath << "\n";
    return 1;
  }
  return 0;
}
