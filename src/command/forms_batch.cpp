// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/forms_batch.h"

#include <string>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "command/forms_output.h"
#include "command/output_sink.h"
#include "engine/ending_choice.h"

namespace nivoru::command {
namespace {

// A line of standard input as arguments: split at blanks, "" an empty part.
std::vector<std::string> argumentsOfLine(const std::string& line) {
  // Quotes are dropped and do not hold blanks together; what they add is the empty argument:
  // gaudeo "" gavisus gives three, the second empty. A carriage return counts as a blank, so lines
  // ending in CRLF read the same.
  std::vector<std::string> arguments;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    std::string argument;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
      if (line[i] != '"') argument += line[i];
      ++i;
    }
    arguments.push_back(argument);
  }
  return arguments;
}

// The verb of one line with the whole command's switches, or why the line names none.
std::variant<VerbForms, std::string> verbOfLine(const std::vector<std::string>& arguments,
                                                const FormsRequest& request,
                                                const ParadigmTables& tables) {
  // The line goes through the same option table and requestOf as the whole command, so both are
  // held to the same rules.
  const cli::CommandLine parsed = cli::parseCommandLine(arguments, formsOptions());
  if (!parsed.error.empty()) return parsed.error;
  auto lineRequest = requestOf(parsed);
  if (auto* failure = std::get_if<Failure>(&lineRequest)) return failure->message;
  const FormsRequest& verbRequest = std::get<FormsRequest>(lineRequest);
  // A line may not ask for another action, nor be a lone "-", which would mean reading standard
  // input from within itself.
  if (verbRequest.action != Action::Forms || verbRequest.parts == std::vector<std::string>{"-"}) {
    return std::string("cada línea es un verbo: sus partes o --ejemplo");
  }
  const auto named = resolveVerbs(verbRequest);
  if (const auto* failure = std::get_if<Failure>(&named)) return failure->message;
  EndingChoice endings;
  // A switch holds if either the command or the line gives it; a line can add one for its own verb
  // but cannot turn off the command's.
  if (request.passiveTailRe || verbRequest.passiveTailRe) endings.passiveTail = PassiveTail::Re;
  if (request.perfectPluralEre || verbRequest.perfectPluralEre) {
    endings.perfectPlural = PerfectPlural::Ere;
  }
  return formsOf(std::get<std::vector<NamedVerb>>(named).front(), tables, endings,
                 request.withoutTheoretical || verbRequest.withoutTheoretical);
}

}  // namespace

int writeVerbsOfInput(std::istream& in, std::ostream& out, std::ostream& err,
                      const FormsRequest& request, const ParadigmTables& tables) {
  FormsWriter writer(out, request.format, tables);
  bool anyLine = false;
  bool failed = false;
  std::string line;
  // Blank lines and those starting with # are counted too, so the number reported is the line's
  // place in the input.
  for (std::size_t lineNumber = 1; nextLine(in, out, line); ++lineNumber) {
    const auto arguments = argumentsOfLine(line);
    if (arguments.empty() || arguments.front().starts_with('#')) continue;
    // Set before the line is resolved: input whose lines all fail ends with kFailure, and
    // kBadUsage is kept for input with nothing to read.
    anyLine = true;
    auto verb = verbOfLine(arguments, request, tables);
    if (const auto* message = std::get_if<std::string>(&verb)) {
      cli::reportError(kProgramName, "línea " + std::to_string(lineNumber) + ": " + *message, err,
                       cli::kFailure);
      failed = true;
      continue;
    }
    writer.add(std::get<VerbForms>(verb));
  }
  if (!anyLine) {
    return cli::reportError(kProgramName, "la entrada estándar no trae ningún verbo", err,
                            cli::kBadUsage);
  }
  // Comes once, after the last verb, even if every line was skipped; input without a single verb
  // line has already returned above.
  writer.finish();
  return failed ? cli::kFailure : cli::kSuccess;
}

}  // namespace nivoru::command
