// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/help.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

namespace nivoru::cli {
namespace {

TEST(HelpTest, EveryProgramsHelpHasOneLayout) {
  constexpr std::array kOptions{
      Option{"png", '\0', "FICHERO", "guarda la imagen"},
      Option{"colores",
             '\0',
             {},
             "añade los colores, con un texto tan largo que no cabe en una "
             "línea y sigue en la siguiente"},
  };
  const Help help{
      .usages = {"[OPCIÓN]... TECLA...", "--version"},
      .description = "Hace algo.\n",
      .sections = {{"Teclas", {{"ESC", "sale"}, {"flechas", "mueven"}}}},
      .exitStatuses = {{"0", "hecho"}, {"2", "una opción no es válida"}},
      .examples = {{"prog 1", "uno"}, {"prog --png a.png 1", "dos"}},
      .manPage = "prog",
  };
  EXPECT_EQ(helpText("prog", kOptions, help),
            "Uso: prog [OPCIÓN]... TECLA...\n"
            "  o:  prog --version\n"
            "Hace algo.\n"
            "\n"
            "Opciones:\n"
            "      --png FICHERO  guarda la imagen\n"
            "      --colores      añade los colores, con un texto tan largo que no cabe en\n"
            "                     una línea y sigue en la siguiente\n"
            "  -h, --help         muestra esta ayuda y termina\n"
            "      --version      muestra la versión y termina\n"
            "\n"
            "Teclas:\n"
            "  ESC      sale\n"
            "  flechas  mueven\n"
            "\n"
            "Estado de salida:\n"
            "  0  hecho\n"
            "  2  una opción no es válida\n"
            "\n"
            "Ejemplos:\n"
            "  prog 1              uno\n"
            "  prog --png a.png 1  dos\n"
            "\n"
            "Más información: man prog\n");
}

TEST(HelpTest, WholeCommandLinesHaveTheirTextsBelowThem) {
  const std::string wide = "prog " + std::string(40, 'x');
  const Help help{
      .usages = {"X"},
      .description = "",
      .sections = {},
      .exitStatuses = {{"0", "hecho"}},
      .examples = {{"prog corto", "uno"}, {wide, "dos"}},
      .manPage = "prog",
  };
  const std::string text = helpText("prog", {}, help);
  EXPECT_NE(text.find("Ejemplos:\n  prog corto\n      uno\n  " + wide + "\n      dos\n"),
            std::string::npos)
      << text;
}

}  // namespace
}  // namespace nivoru::cli
