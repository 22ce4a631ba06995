// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/command_line.h"

#include <algorithm>
#include <array>

namespace nivoru::cli {
namespace {

constexpr std::array kStandardOptions{kHelpOption, kVersionOption};
constexpr std::size_t kLongestQuote = 40;

// The program's options and the two every program has.
template <typename Match>
const Option* findOption(std::span<const Option> options, Match match) {
  for (const std::span<const Option> list : {options, std::span<const Option>(kStandardOptions)}) {
    const auto found = std::find_if(list.begin(), list.end(), match);
    if (found != list.end()) return &*found;
  }
  return nullptr;
}

const Option* findLong(std::span<const Option> options, std::string_view name) {
  return findOption(options, [&](const Option& o) {
    return o.name == name || (!o.alias.empty() && o.alias == name);
  });
}

const Option* findShort(std::span<const Option> options, char name) {
  return findOption(options, [&](const Option& o) { return o.shortName == name; });
}

bool wrote(std::ostream& out) {
  out.flush();
  return static_cast<bool>(out);
}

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

std::string quotedArgument(std::string_view argument) {
  std::string shown = "«";
  for (std::size_t i = 0; i < argument.size() && i < kLongestQuote; ++i) {
    const char c = argument[i];
    shown += c >= 0x20 && c < 0x7F ? c : '?';
  }
  if (argument.size() > kLongestQuote) shown += "…";
  return shown + "»";
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments,
                             std::span<const Option> options) {
  CommandLine line;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view arg = arguments[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      line.operands.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const Option* option = nullptr;
    std::string_view shown = arg;
    std::optional<std::string_view> attached;
    if (arg[1] == '-') {
      std::string_view name = arg.substr(2);
      if (const auto equals = name.find('='); equals != std::string_view::npos) {
        attached = name.substr(equals + 1);
        name = name.substr(0, equals);
        shown = arg.substr(0, equals + 2);
      }
      option = findLong(options, name);
    } else if (arg.size() == 2) {
      option = findShort(options, arg[1]);
    }
    if (option == nullptr) {
      line.error = "opción desconocida " + quotedArgument(shown);
      return line;
    }
    if (!option->takesValue()) {
      if (attached) {
        line.error = "la opción " + std::string(shown) + " no lleva valor";
        return line;
      }
      line.options.push_back({option->name, {}});
      continue;
    }
    if (!attached) {
      if (i + 1 == arguments.size()) {
        line.error = "la opción " + std::string(shown) + " necesita un valor";
        return line;
      }
      attached = arguments[++i];
    }
    line.options.push_back({option->name, std::string(*attached)});
  }
  return line;
}

std::vector<std::string> argumentsOf(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i] != nullptr ? argv[i] : "");
  return arguments;
}

int reportError(std::string_view program, std::string_view message, std::ostream& err, int status) {
  err << program << ": " << message << '\n';
  err.flush();
  return status;
}

int reportBadUsage(std::string_view program, std::string_view message, std::ostream& err) {
  return reportError(program,
                     std::string(message) + " (" + std::string(program) + " --help las explica)",
                     err, kBadUsage);
}

Reading readCommandLine(const std::vector<std::string>& arguments, const ProgramInfo& program,
                        std::ostream& out, std::ostream& err) {
  Reading reading{std::nullopt, parseCommandLine(arguments, program.options)};
  const CommandLine& line = reading.line;
  if (!line.error.empty()) {
    reading.exitStatus = reportBadUsage(program.name, line.error, err);
    return reading;
  }
  const auto standard = std::find_if(line.options.begin(), line.options.end(), [](const auto& o) {
    return o.name == kHelpOption.name || o.name == kVersionOption.name;
  });
  if (standard == line.options.end()) return reading;
  if (standard->name == kHelpOption.name) {
    out << program.help();
  } else {
    out << program.name << ' ' << NIVORU_VERSION << '\n';
  }
  // A closed or full standard output must not pass for success.
  reading.exitStatus =
      wrote(out)
          ? kSuccess
          : reportError(program.name, "no se pudo escribir en la salida estándar", err, kFailure);
  return reading;
}

}  // namespace nivoru::cli
