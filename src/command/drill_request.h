// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "command/drill.h"
#include "command/forms_request.h"
#include "engine/paradigm_tables.h"

// The options of --practicar, read into the request as the command line gives them.
namespace nivoru::command {

// --practicar, --sistema, --modo, --tiempo, --voz, --solo-fallos and --semilla.
std::span<const cli::Option> practiceOptions();
bool isPracticeOption(std::string_view name);

// Reads one of them into the practice request.
std::optional<Failure> readPracticeOption(const cli::ParsedOption& option,
                                          PracticeRequest& practice);

// After every option: with --practicar, the operands are more verbs and the request is a
// practice; the options that do not go with it, or that go only with it, are refused.
std::optional<Failure> takePracticeRequest(FormsRequest& request, bool verbGiven);

// What a practice request asks of its verbs, each found as nivoru-forms PARTS finds it (a
// present alone in the lexicon): the items, or why there are none (status 1 where the
// options leave nothing to ask).
std::variant<std::vector<drill::Item>, Failure> practiceItems(const FormsRequest& request,
                                                              const ParadigmTables& tables);

}  // namespace nivoru::command
