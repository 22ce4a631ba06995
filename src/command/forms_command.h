// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "command/output_sink.h"

// nivoru-forms as a function, so that tests run it in-process: the arguments after the
// program's name and standard input in, the output and the messages out, the exit status
// returned (0 done, 1 an analysis that found nothing or a verb the program does not
// conjugate, 2 bad input).
namespace nivoru::command {

int runFormsCommand(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                    std::ostream& err);
// The same with nothing on standard input.
int runFormsCommand(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err);

// The program: the output through the sink as it is made, the messages on err as they come,
// each after the output made before it. A write that failed is said once at the end, after
// the other messages, and makes the status 1.
int runFormsProgram(const std::vector<std::string>& arguments, std::istream& in, OutputSink& out,
                    std::ostream& err);

}  // namespace nivoru::command
