// SPDX-License-Identifier: GPL-2.0-or-later
// nivoru-forms: a verb's forms on standard output, or the analysis of a form.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "forms/forms_command.h"

namespace {

// The whole text in one write.
bool writeAll(const std::string& text, std::FILE* stream) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ostringstream out;
  std::ostringstream err;
  std::ios::sync_with_stdio(false);
  const int status =
      nivoru::forms::runFormsCommand(nivoru::cli::argumentsOf(argc, argv), std::cin, out, err);
  // Output cut short (a full disk, a closed pipe) must not look like success: one line and
  // status 1, as for a command that could not do what it was asked.
  if (!writeAll(out.str(), stdout)) {
    writeAll(err.str(), stderr);
    writeAll("nivoru-forms: no se pudo escribir la salida\n", stderr);
    return nivoru::cli::kFailure;
  }
  writeAll(err.str(), stderr);
  return status;
}
