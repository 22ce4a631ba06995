// SPDX-License-Identifier: GPL-2.0-or-later
// Runs nivoru-forms in-process on command lines made from the fuzzer's bytes: each NUL ends one
// argument, and after two NULs in a row the rest is standard input. A first byte 'T' makes the
// rest a text for --analizar - over the whole lexicon (the second byte picks the format), 'V'
// verbs one a line for "-". Checks that it ends with a status it documents, that a bad line
// gets exactly one line of message, and that both streams are UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "command/forms_command.h"
#include "text/codec.h"

// --practicar keeps its boxes in the state folder: one of the run's own, never the home's.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  static std::string folder = "/tmp/nivoru-forms-fuzz-XXXXXX";
  if (::mkdtemp(folder.data()) != nullptr) ::setenv("XDG_STATE_HOME", folder.c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments(1);
  std::string input;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  static const char* const kFormats[] = {"texto", "csv", "json", "html"};
  if (size >= 2 && (data[0] == 'T' || data[0] == 'V')) {
    arguments = {data[0] == 'T' ? "--analizar" : "-", "-", "--formato", kFormats[data[1] % 4]};
    if (data[0] == 'V') arguments.erase(arguments.begin() + 1);
    input = bytes.substr(2);
  } else {
    for (std::size_t i = 0; i < size; ++i) {
      if (data[i] == 0 && i + 1 < size && data[i + 1] == 0) {
        input = bytes.substr(i + 2);
        break;
      }
      if (data[i] == 0) {
        arguments.emplace_back();
      } else {
        arguments.back() += static_cast<char>(data[i]);
      }
    }
  }
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = nivoru::command::runFormsCommand(arguments, in, out, err);
  const std::string message = err.str();
  if (status < 0 || status > 2) std::abort();
  if (status == 2 && (message.empty() || message.find('\n') != message.size() - 1)) std::abort();
  if (!nivoru::wellFormedUtf8(out.str())) std::abort();
  if (!nivoru::wellFormedUtf8(message)) std::abort();
  return 0;
}
