// nivoru-forms: a verb's forms on standard output, or the analysis of a form.
#include <iostream>
#include <string>
#include <vector>

#include "forms/forms_command.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const int status = nivoru::forms::runFormsCommand(arguments, std::cout, std::cerr);
  std::cout.flush();
  // Output cut short (a full disk, a closed pipe) must not look like success.
  if (!std::cout) return 2;
  return status;
}
