// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "engine/verb_forms.h"
#include "engine/verb_state.h"

// What the command line asks for, and the verbs it names.
namespace nivoru::command {

inline constexpr const char* kProgramName = "nivoru-forms";

enum class OutputFormat { Text, Csv, Json, Html };
enum class Action { Forms, Analysis, Practice };

// --practicar: the verbs, each as its present or its parts ("capio", "amo amavi amatum"),
// what to ask of them and the seed of the draw (command/drill_request.h reads them).
struct PracticeRequest {
  std::vector<std::string> verbs;
  // --sistema, --modo, --tiempo and --voz with their values as given, in their order.
  std::vector<std::pair<std::string, std::string>> fields;
  bool onlyMistakes = false;  // --solo-fallos
  std::optional<std::uint64_t> seed;
};

struct FormsRequest {
  Action action = Action::Forms;
  OutputFormat format = OutputFormat::Text;
  bool passiveTailRe = false;     // --re
  bool perfectPluralEre = false;  // --ere
  std::optional<std::string> conjugation;
  std::optional<std::string> example;
  std::string analysed;             // the text of --analizar, as typed; "-" standard input
  std::vector<std::string> words;   // more words to analyse after it
  std::vector<std::string> parts;   // the principal parts, as typed or given with --verbo
  bool withoutTheoretical = false;  // --sin-teoricas
  PracticeRequest practice;
  // A line for standard error that does not stop the command (the verb given the old way).
  std::string notice;
};

// An error is one line in Spanish, without the program's name.
struct Failure {
  std::string message;
  int status = 2;  // 2 bad input; 1 a verb the program does not conjugate
};

// The command's options, as the command-line layer reads them.
std::span<const cli::Option> formsOptions();

// What a command line that the command-line layer has read asks for.
std::variant<FormsRequest, Failure> requestOf(const cli::CommandLine& line);

// A verb set up for the engine. name is what --ejemplo takes for it (the present form) or,
// for a typed verb, its parts as given; both in UTF-8.
struct NamedVerb {
  std::string name;
  VerbParts parts;
  IrregularModel irregular = IrregularModel::None;
  bool impersonal = false;

  VerbEntry entry() const { return {parts, irregular, impersonal}; }
};

// The verb the request names; none for an analysis that names none (it searches the
// lexicon). A present alone takes its other parts and class from the lexicon.
std::variant<std::vector<NamedVerb>, Failure> resolveVerbs(const FormsRequest& request);

}  // namespace nivoru::command
