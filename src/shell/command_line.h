// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nivoru {

// One option a program accepts: "--name" (and "-x" when it has a short name), with a value
// after "=" or in the next argument when it takes one.
struct OptionSpec {
  std::string_view name;
  char shortName = '\0';
  bool takesValue = false;
};

struct ParsedOption {
  std::string_view name;
  std::string value;
  friend bool operator==(const ParsedOption&, const ParsedOption&) = default;
};

// The arguments split into options and operands, each in the order given. Options may come
// between operands; "--" ends them and a lone "-" is an operand. Reading stops at the first
// bad argument, whose one-line Spanish explanation is then in `error`.
struct CommandLine {
  std::vector<ParsedOption> options;
  std::vector<std::string> operands;
  std::string error;

  bool has(std::string_view name) const;
  // The value of the last occurrence, or an empty text.
  std::string value(std::string_view name) const;
};

CommandLine parseCommandLine(std::span<const char* const> arguments,
                             std::span<const OptionSpec> specs);

// The options every program has: --help and -h, --version.
inline constexpr OptionSpec kHelpOption{"help", 'h', false};
inline constexpr OptionSpec kVersionOption{"version", '\0', false};

// Answers --help, --version or a bad argument the way every program does: help on standard
// output, "program version", or "program: error (program --help las explica)" on standard error.
// Returns the exit status to leave with, or -1 when the program should run. Whichever of help and
// version comes first wins, and either wins over a bad argument after it, as with getopt.
int answerStandardOptions(const CommandLine& line, std::string_view program, std::string_view help);

// Where an interactive program shows itself, for its --help.
enum class Screens { WindowOrTerminal, TerminalOnly };

// The --help text of nivoru and nivoru-term: usage, keys, exit status, examples.
std::string interactiveHelp(std::string_view program, Screens screens);

// The options of nivoru and nivoru-term, which take no operands: as answerStandardOptions.
int answerInteractiveOptions(std::span<const char* const> arguments, std::string_view program,
                             Screens screens);

}  // namespace nivoru
