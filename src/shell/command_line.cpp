// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/command_line.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace nivoru {
namespace {

const OptionSpec* findLong(std::span<const OptionSpec> specs, std::string_view name) {
  const auto found =
      std::find_if(specs.begin(), specs.end(), [&](const OptionSpec& s) { return s.name == name; });
  return found == specs.end() ? nullptr : &*found;
}

const OptionSpec* findShort(std::span<const OptionSpec> specs, char name) {
  const auto found = std::find_if(specs.begin(), specs.end(),
                                  [&](const OptionSpec& s) { return s.shortName == name; });
  return found == specs.end() ? nullptr : &*found;
}

// Arguments are shown quoted: one may be empty, or end in blanks.
std::string quoted(std::string_view text) { return "«" + std::string(text) + "»"; }

}  // namespace

bool CommandLine::has(std::string_view name) const {
  return std::any_of(options.begin(), options.end(),
                     [&](const ParsedOption& o) { return o.name == name; });
}

std::string CommandLine::value(std::string_view name) const {
  for (auto it = options.rbegin(); it != options.rend(); ++it) {
    if (it->name == name) return it->value;
  }
  return {};
}

CommandLine parseCommandLine(std::span<const char* const> arguments,
                             std::span<const OptionSpec> specs) {
  CommandLine line;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view arg = arguments[i] != nullptr ? arguments[i] : "";
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      line.operands.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const OptionSpec* spec = nullptr;
    std::string_view shown = arg;
    std::optional<std::string_view> attached;
    if (arg[1] == '-') {
      std::string_view name = arg.substr(2);
      if (const auto equals = name.find('='); equals != std::string_view::npos) {
        attached = name.substr(equals + 1);
        name = name.substr(0, equals);
        shown = arg.substr(0, equals + 2);
      }
      spec = findLong(specs, name);
    } else if (arg.size() == 2) {
      spec = findShort(specs, arg[1]);
    }
    if (spec == nullptr) {
      line.error = "opción desconocida " + quoted(shown);
      return line;
    }
    if (!spec->takesValue) {
      if (attached) {
        line.error = "la opción " + std::string(shown) + " no lleva valor";
        return line;
      }
      line.options.push_back({spec->name, {}});
      continue;
    }
    if (!attached) {
      if (i + 1 == arguments.size()) {
        line.error = "la opción " + std::string(shown) + " necesita un valor";
        return line;
      }
      attached = arguments[++i] != nullptr ? arguments[i] : "";
    }
    line.options.push_back({spec->name, std::string(*attached)});
  }
  return line;
}

int answerStandardOptions(const CommandLine& line, std::string_view program,
                          std::string_view help) {
  for (const ParsedOption& option : line.options) {
    if (option.name != kHelpOption.name && option.name != kVersionOption.name) continue;
    if (option.name == kHelpOption.name) {
      std::fwrite(help.data(), 1, help.size(), stdout);
    } else {
      std::printf("%.*s %s\n", int(program.size()), program.data(), NIVORU_VERSION);
    }
    // A closed or full standard output must not pass for success.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
      std::fprintf(stderr, "%.*s: no se pudo escribir en la salida estándar\n", int(program.size()),
                   program.data());
      return 1;
    }
    return 0;
  }
  if (line.error.empty()) return -1;
  std::fprintf(stderr, "%.*s: %s (%.*s --help las explica)\n", int(program.size()), program.data(),
               line.error.c_str(), int(program.size()), program.data());
  return 2;
}

int answerInteractiveOptions(std::span<const char* const> arguments, std::string_view program,
                             Screens screens) {
  constexpr std::array kOptions{kHelpOption, kVersionOption};
  CommandLine line = parseCommandLine(arguments, kOptions);
  if (line.error.empty() && !line.operands.empty()) {
    line.error = "argumento inesperado " + quoted(line.operands.front());
  }
  return answerStandardOptions(line, program, interactiveHelp(program, screens));
}

std::string interactiveHelp(std::string_view program, Screens screens) {
  std::string help = "Uso: " + std::string(program) + " [OPCIÓN]\n";
  help +=
      "Conjuga verbos latinos: las formas de uno de los ocho ejemplos o de un verbo\n"
      "cuyos enunciados se escriben, en una pantalla de 80 × 30 caracteres.\n";
  help += screens == Screens::WindowOrTerminal
              ? "Se abre en una ventana cuando hay un escritorio (X11 o Wayland) y, si no,\n"
                "en la terminal desde la que se lanza.\n"
              : "Se abre en la terminal desde la que se lanza, que debe tener al menos\n"
                "80 columnas y 30 filas.\n";
  help +=
      "\n"
      "Opciones:\n"
      "  -h, --help     muestra esta ayuda y termina\n"
      "      --version  muestra la versión y termina\n"
      "\n"
      "Teclas:\n"
      "  flechas        recorren los menús y las páginas\n"
      "  ENTER          elige; en una tabla, vuelve al menú\n"
      "  1 a 9          eligen directamente una opción del menú\n"
      "  Retroceso      borra al escribir una respuesta\n"
      "  ESC            en el menú principal, sale del programa\n"
      "\n"
      "Estado de salida: 0 al salir desde el menú; 1 si no se puede abrir la pantalla;\n"
      "2 si una opción no es válida; 128 + N si lo termina la señal N (130: Ctrl+C).\n"
      "\n"
      "Ejemplos:\n";
  help += screens == Screens::WindowOrTerminal
              ? "  nivoru         abre el programa en una ventana, o en la terminal\n"
                "  nivoru-term    lo abre siempre en la terminal\n"
              : "  " + std::string(program) + "    abre el programa en esta terminal\n";
  help +=
      "\n"
      "Más información: man nivoru\n";
  return help;
}

}  // namespace nivoru
