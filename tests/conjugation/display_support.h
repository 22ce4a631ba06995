// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/program.h"
#include "frontends/headless/headless_display.h"

namespace nivoru::testing {

// Sets the program's verb as choosing an example or typing it would; conjugation is the
// class's number in kConjugationClasses, 1..5 (0 for none).
inline void setVerb(Program& program, const std::string& present, const std::string& perfect,
                    const std::string& supine, int conjugation) {
  nivoru::setVerb(
      program.verb,
      {present, perfect, supine, conjugationOfNumber(conjugation).value_or(Conjugation::None)},
      program.endings);
}

inline void setAmo(Program& program) { setVerb(program, "amo", "amavi", "amatum", 1); }

// Queues keys by replay name (ENTER, LEFT, ...) or as text to type, from a list built at run
// time.
inline void pushKeys(HeadlessDisplay& display, const std::vector<std::string_view>& script) {
  for (const auto step : script) display.pushScriptStep(step);
}

}  // namespace nivoru::testing
