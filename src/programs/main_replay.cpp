// SPDX-License-Identifier: GPL-2.0-or-later
// nivoru-replay [--png FILE] [--colores] [--] KEY...
// Runs the program from start-up on a key script and prints the screen it ends on, as the
// terminal shows it: 30 lines of 80 characters, then (with --colores) the colour of every
// cell as a hex digit. KEY is ENTER, ESC, UP, DOWN, LEFT, RIGHT, BACKSPACE, TAB, HOME, END,
// PGUP, PGDN, INS, DEL, F1..F12, or text to type.
#include <array>
#include <iostream>
#include <string>

#include "cli/command_line.h"
#include "cli/help.h"
#include "core/program_entry.h"
#include "frontends/headless/headless_display.h"
#include "frontends/headless/png_frame.h"
#include "frontends/headless/text_dump.h"

namespace {

constexpr std::string_view kName = "nivoru-replay";

constexpr std::array kOptions{
    nivoru::cli::Option{"png", '\0', "FICHERO",
                        "guarda además la imagen de 640 × 480 en FICHERO (PNG)"},
    nivoru::cli::Option{
        "colores", '\0', {}, "añade 30 líneas con el color de cada celda (0 a f)", "colours"},
};

std::string helpText() {
  return nivoru::cli::helpText(
      kName, kOptions,
      {
          .usages = {"[OPCIÓN]... [--] TECLA..."},
          .description =
              "Ejecuta Nivoru sin pantalla desde el arranque con las teclas dadas y escribe la\n"
              "pantalla en la que termina: 30 líneas de 80 caracteres en UTF-8.\n"
              "\n"
              "Cada TECLA es ENTER, ESC, UP, DOWN, LEFT, RIGHT, BACKSPACE, TAB, HOME, END, PGUP,\n"
              "PGDN, INS, DEL o F1 a F12, o un texto que se teclea tal cual. Tras «--» todo se\n"
              "teclea, también lo que empieza por «-».\n",
          .sections = {},
          .exitStatuses = {{"0", "hecho"},
                           {"1", "no se pudo escribir el PNG"},
                           {"2", "una opción o un argumento no es válido"}},
          .examples = {{"nivoru-replay 1 ENTER", "el menú principal con amo elegido"},
                       {"nivoru-replay --png amo.png 1 ENTER 1",
                        "la tabla del presente de amo, en PNG"},
                       {"nivoru-replay 2 -- -o ENTER", "escribe «-o» como presente"}},
          .manPage = "nivoru-replay",
      });
}

}  // namespace

int main(int argc, char** argv) {
  using namespace nivoru;
  const cli::ProgramInfo info{kName, kOptions, helpText};
  const cli::Reading reading =
      cli::readCommandLine(cli::argumentsOf(argc, argv), info, std::cout, std::cerr);
  if (reading.exitStatus) return *reading.exitStatus;
  const cli::CommandLine& line = reading.line;
  HeadlessDisplay display;
  for (const std::string& step : line.operands) display.pushScriptStep(step);
  Core core;
  // The end of the script ends the run: the screen as it stands is the answer.
  runToEnd(core, display, kName);
  const Surface& frame = core.screen().surface();
  std::cout << screenText(frame);
  if (line.has("colores")) std::cout << screenColours(frame);
  const std::string pngPath = line.value("png");
  if (!pngPath.empty() && !writePng(pngPath, frame, core.screen().palette())) {
    return cli::reportError(kName, "no se pudo escribir " + pngPath, std::cerr, cli::kFailure);
  }
  return cli::kSuccess;
}
