// SPDX-License-Identifier: GPL-2.0-or-later
#include "programs/interactive.h"

#include <iostream>

#include "cli/command_line.h"
#include "cli/help.h"
#include "core/program_entry.h"

namespace nivoru {

std::string interactiveHelp(std::string_view program, Screens screens) {
  const bool window = screens == Screens::WindowOrTerminal;
  cli::Help help{
      .usages = {"[OPCIÓN]"},
      .description =
          window ? "Conjuga verbos latinos: las formas de uno de los ocho ejemplos o de un verbo\n"
                   "cuyos enunciados escribes, en una pantalla de 80 × 30 caracteres.\n"
                   "Se abre en una ventana cuando hay un escritorio (X11 o Wayland) y, si no,\n"
                   "en la terminal desde la que lo lanzas.\n"
                 : "Conjuga verbos latinos: las formas de uno de los ocho ejemplos o de un verbo\n"
                   "cuyos enunciados escribes, en una pantalla de 80 × 30 caracteres.\n"
                   "Se abre en la terminal desde la que lo lanzas, que debe tener al menos\n"
                   "80 columnas y 30 filas.\n",
      .sections = {{"Teclas",
                    {{"flechas", "recorren los menús y las páginas"},
                     {"ENTER", "elige; en una tabla, vuelve al menú"},
                     {"1 a 9", "eligen directamente una opción del menú"},
                     {"Retroceso", "borra al escribir una respuesta"},
                     {"ESC", "en el menú principal, sale del programa"}}}},
      .exitStatuses = {{"0", "al salir desde el menú"},
                       {"1", "no se pudo abrir la pantalla"},
                       {"2", "una opción o un argumento no es válido"},
                       {"128 + N", "lo terminó la señal N (130: Ctrl+C)"}},
      .examples = {},
      .manPage = "nivoru",
  };
  if (window) {
    help.examples = {{"nivoru", "abre el programa en una ventana, o en la terminal"},
                     {"nivoru-term", "lo abre siempre en la terminal"}};
  } else {
    help.examples = {{program, "abre el programa en esta terminal"}};
  }
  return cli::helpText(program, {}, help);
}

int interactiveMain(int argc, const char* const* argv, std::string_view program, Screens screens,
                    const std::function<std::unique_ptr<Display>()>& openDisplay) {
  const cli::ProgramInfo info{program, {}, [=] { return interactiveHelp(program, screens); }};
  const cli::Reading reading =
      cli::readCommandLine(cli::argumentsOf(argc, argv), info, std::cout, std::cerr);
  if (reading.exitStatus) return *reading.exitStatus;
  // Nothing is drawn before a refusal.
  if (!reading.line.operands.empty()) {
    return cli::reportBadUsage(
        program, "argumento inesperado " + cli::quotedArgument(reading.line.operands.front()),
        std::cerr);
  }
  return runWithDisplay(program, openDisplay);
}

}  // namespace nivoru
