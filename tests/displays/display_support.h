#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screen/headless_display.h"
#include "shell/main_menu.h"
#include "shell/program.h"

namespace nivoru::testing {

// Sets the program's verb as choosing an example or typing it would: voice and stem by the
// usual rules, present forms built, and the header the main menu makes from it.
inline void setVerb(Program& program, const std::string& present, const std::string& perfect,
                    const std::string& supine, Conjugation conjugation) {
  VerbState& verb = program.verb;
  verb.presentForm = present;
  verb.perfectForm = perfect;
  verb.supineForm = supine;
  verb.voice = voiceOf(present);
  verb.conjugation = conjugation;
  verb.presentStem = presentStemOf(present, verb.voice, conjugation);
  if (!present.empty()) buildPresentForms(verb, program.tables);
  verb.header = buildHeader(verb);
}

inline void setAmo(Program& program) { setVerb(program, "amo", "amavi", "amatum", 1); }

// Queues keys by replay name (ENTER, LEFT, ...) or as text to type, from a list built at run
// time.
inline void pushKeys(HeadlessDisplay& display, const std::vector<std::string_view>& script) {
  for (const auto step : script) display.pushScriptStep(step);
}

}  // namespace nivoru::testing
