// SPDX-License-Identifier: GPL-2.0-or-later
// nivoru-forms: a verb's forms on standard output, or the analysis of a form.
#include <cstdio>
#include <iostream>

#include "cli/command_line.h"
#include "command/forms_command.h"
#include "command/output_sink.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  nivoru::command::OutputSink out(nivoru::command::fileWriter(stdout));
  return nivoru::command::runFormsProgram(nivoru::cli::argumentsOf(argc, argv), std::cin, out,
                                          std::cerr);
}
