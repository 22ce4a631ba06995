// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"

// Every program's --help in one layout:
//
//   Uso: PROGRAM USAGE            (further usage lines as "  o:  PROGRAM USAGE")
//   DESCRIPTION
//
//   Opciones:                     (the program's options, then -h, --help and --version)
//   SECTIONS                      (such as "Teclas:")
//   Estado de salida:
//   Ejemplos:
//
//   Más información: man PAGE
//
// Every list is two columns: the terms, and the texts beside them in one column, wrapped to
// 80 columns; in a list with a term of more than 40 characters (whole command lines) each
// text goes on the lines below its term instead.
namespace nivoru::cli {

struct HelpEntry {
  std::string_view term;
  std::string_view text;
};

struct HelpSection {
  std::string_view title;  // without the colon
  std::vector<HelpEntry> entries;
};

struct Help {
  std::vector<std::string_view> usages;  // what follows the program's name
  std::string_view description;          // lines of at most 80 characters, ending in "\n"
  std::vector<HelpSection> sections;     // between the options and the exit statuses
  std::vector<HelpEntry> exitStatuses;
  std::vector<HelpEntry> examples;  // whole command lines, and what each does
  std::string_view manPage;
};

std::string helpText(std::string_view program, std::span<const Option> options, const Help& help);

}  // namespace nivoru::cli
