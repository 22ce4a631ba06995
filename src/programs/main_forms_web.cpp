// SPDX-License-Identifier: GPL-2.0-or-later
// nivoru-forms in a web page: the page's second program, loaded when a person first
// analyses a text, asks for a verb's sheet or follows a link that names a verb by its
// present. The page calls it; it keeps the last call's output for the page to read.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "command/drill_json.h"
#include "command/forms_command.h"
#include "command/output_sink.h"
#include "command/screen_verb.h"
#include "command/text_analysis.h"
#include "core/verb_link.h"
#include "engine/ending_choice.h"

namespace {

std::string output;
std::string messages;
int status = 0;
std::optional<nivoru::command::drill::Session> drill;

// The page cannot hand over a list of strings: it joins the arguments with U+001F, which no
// argument holds.
std::vector<std::string> splitAt(std::string_view joined, char separator) {
  std::vector<std::string> pieces;
  if (joined.empty()) return pieces;
  for (;;) {
    const std::size_t at = joined.find(separator);
    pieces.emplace_back(joined.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    joined.remove_prefix(at + 1);
  }
}

// The page has no files: --practicar run through nivoru_forms_run keeps no boxes, where
// nivoru_drill_* hand them to the page to keep.
void withoutStateFolder() {
  ::unsetenv("XDG_STATE_HOME");
  ::unsetenv("HOME");
}

}  // namespace

extern "C" {

// Runs nivoru-forms with the arguments (joined by U+001F) and the text on its standard input;
// returns what it writes on standard output.
EMSCRIPTEN_KEEPALIVE const char* nivoru_forms_run(const char* arguments, const char* input) {
  // The page analyses text after text: what one analysis learnt serves the next.
  nivoru::command::keepAnalyserBetweenRuns(true);
  withoutStateFolder();
  std::istringstream in(input);
  // What a run writes is appended to the texts kept, whose room serves the next run: the page
  // analyses text after text, and an ostringstream grew its buffer by filling it and gave a
  // copy of it at the end, a tenth of an analysis's time.
  output.clear();
  messages.clear();
  {
    nivoru::command::OutputSink outSink([](std::string_view bytes) {
      output.append(bytes);
      return 0;
    });
    nivoru::command::OutputSink errSink([](std::string_view bytes) {
      messages.append(bytes);
      return 0;
    });
    std::ostream out(&outSink);
    std::ostream err(&errSink);
    status = nivoru::command::runFormsCommand(splitAt(arguments, '\x1f'), in, out, err);
  }  // the sinks hand on the rest as they go
  return output.c_str();
}

// What the last call said on standard error, and its status (0 done, 1 nothing found or a
// verb not conjugated, 2 bad input).
EMSCRIPTEN_KEEPALIVE const char* nivoru_forms_messages() { return messages.c_str(); }
EMSCRIPTEN_KEEPALIVE int nivoru_forms_status() { return status; }

// The link of the verb that parts name ("capio", or "dico, dixi, dictum" as a reading names
// it; UTF-8), with a class code or "": the address's fragment that opens it in the screens.
// Empty when the lexicon does not settle it (the parts then stand as given) or when the
// screens cannot show it; the messages then say why, or are empty.
EMSCRIPTEN_KEEPALIVE const char* nivoru_forms_link(const char* parts, const char* conjugation) {
  const std::string asked(conjugation);
  const auto verb = nivoru::command::screenVerbOf(
      splitAt(parts, ','), asked.empty() ? std::nullopt : std::optional<std::string>(asked));
  output.clear();
  messages = verb.problem;
  status = verb.outcome == nivoru::command::ScreenVerb::Outcome::Refused ? 2 : 0;
  if (verb.outcome == nivoru::command::ScreenVerb::Outcome::Found) {
    nivoru::VerbState state;
    nivoru::setVerb(state, verb.parts, nivoru::EndingChoice{});
    output = nivoru::verbLink(state);
  }
  return output.c_str();
}

// A round of practice, as nivoru-forms --practicar asks it (command/drill_json.h): started
// from the arguments (joined by U+001F), the boxes the page keeps (the state file's text, or
// "") and a seed; then each answer, with the next prompt and the boxes to keep. JSON both.
EMSCRIPTEN_KEEPALIVE const char* nivoru_drill_start(const char* arguments, const char* boxes,
                                                    unsigned seed) {
  output =
      nivoru::command::drill::startPracticeJson(drill, splitAt(arguments, '\x1f'), boxes, seed);
  return output.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* nivoru_drill_answer(const char* answer) {
  output = nivoru::command::drill::answerPracticeJson(drill, answer);
  return output.c_str();
}
}
