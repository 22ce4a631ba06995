// SPDX-License-Identifier: GPL-2.0-or-later
// nivoru-forms: a verb's forms on standard output, or the analysis of a form.
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "forms/forms_command.h"

namespace {

// The whole text in one write: one verb's forms are a few kilobytes.
bool writeAll(const std::string& text, std::FILE* stream) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
         std::fflush(stream) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = nivoru::forms::runFormsCommand(nivoru::cli::argumentsOf(argc, argv), out, err);
  writeAll(err.str(), stderr);
  // Output cut short (a full disk, a closed pipe) must not look like success.
  if (!writeAll(out.str(), stdout)) return 2;
  return status;
}
