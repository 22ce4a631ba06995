// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <istream>
#include <ostream>

#include "command/forms_request.h"
#include "engine/paradigm_tables.h"

// "-": the verbs of standard input, one a line.
namespace nivoru::command {

// Each line is read as a command line of its own, and the switches of the whole command apply
// to every line. Each verb is written as soon as its line is read, all under one header; a
// line that names no verb it can conjugate is reported on err with its number and skipped.
// Returns the command's status: 1 when a line was skipped, 2 (with a message) when no line
// names anything.
int writeVerbsOfInput(std::istream& in, std::ostream& out, std::ostream& err,
                      const FormsRequest& request, const ParadigmTables& tables);

}  // namespace nivoru::command
