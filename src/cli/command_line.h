// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The command line of every program, read by one rule: the whole line is read first, and a
// bad argument anywhere (an unknown option, a missing value, a value given to an option that
// takes none) ends the program with status 2, even after --help; then the first of --help and
// --version is answered; only then does the program look at what the line asks for.
namespace nivoru::cli {

// The exit statuses every program shares.
inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;  // something the program needed could not be done
inline constexpr int kBadUsage = 2;

// One option a program accepts: "--name" (and "-x" when it has a short name, or "--alias"),
// with a value after "=" or in the next argument when it takes one, and its line of --help.
struct Option {
  std::string_view name;
  char shortName = '\0';
  std::string_view valueName = {};  // empty for an option without a value
  std::string_view help = {};
  std::string_view alias = {};  // a second long name, read but not shown
  bool takesValue() const { return !valueName.empty(); }
};

struct ParsedOption {
  std::string_view name;  // always the option's own name, never its alias
  std::string value;
  friend bool operator==(const ParsedOption&, const ParsedOption&) = default;
};

// The arguments split into options and operands, each in the order given. Options may come
// between operands; "--" ends them and a lone "-" is an operand. `error` is the one-line
// Spanish explanation of the first bad argument, if any.
struct CommandLine {
  std::vector<ParsedOption> options;
  std::vector<std::string> operands;
  std::string error;

  bool has(std::string_view name) const;
  // The value of the last occurrence, or an empty text.
  std::string value(std::string_view name) const;
};

// The options every program has, answered by readCommandLine.
inline constexpr Option kHelpOption{"help", 'h', {}, "muestra esta ayuda y termina"};
inline constexpr Option kVersionOption{"version", '\0', {}, "muestra la versión y termina"};

// Parses against the program's options; --help and --version are always accepted.
CommandLine parseCommandLine(const std::vector<std::string>& arguments,
                             std::span<const Option> options);

// The arguments after the program's name.
std::vector<std::string> argumentsOf(int argc, const char* const* argv);

// What a program tells the command-line layer about itself.
struct ProgramInfo {
  std::string_view name;
  std::span<const Option> options;  // its own, without --help and --version
  // The whole --help text (helpText), made only when it is asked for.
  std::function<std::string()> help;
};

// The line read by the rule above. Returns the status to leave with when the line is
// answered here (a bad argument: the message on err, 2; --help or --version on out, 0, or 1
// when out cannot take it), or the line for the program to run with.
struct Reading {
  std::optional<int> exitStatus;
  CommandLine line;
};
Reading readCommandLine(const std::vector<std::string>& arguments, const ProgramInfo& program,
                        std::ostream& out, std::ostream& err);

// "program: message" on err as one line; returns the status given.
int reportError(std::string_view program, std::string_view message, std::ostream& err, int status);

// A mistake in the command line the program itself found (an operand too many): "program:
// message (program --help las explica)", status 2.
int reportBadUsage(std::string_view program, std::string_view message, std::ostream& err);

// An argument inside «» for a message, safe on one line of any terminal: printable ASCII as it
// is and "?" for any other byte, at most 40 characters (then "…").
std::string quotedArgument(std::string_view argument);

}  // namespace nivoru::cli
