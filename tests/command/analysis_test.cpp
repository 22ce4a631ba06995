// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "command/verb_entry.h"
#include "command/word_reading.h"
#include "engine/readings.h"
#include "lexicon/lexicon.h"

namespace nivoru::command {
namespace {

const ParadigmTables& tables() {
  static const ParadigmTables kTables = loadParadigmTables();
  return kTables;
}

// The analysis looks a word up by its stems and endings rather than by every form of every
// verb: whatever it leaves out must be no form. Each form of one lexicon verb in ten (of
// every class, deponent ones among them) and of every irregular one is read as that verb's,
// in that slot; another entry of the same present may name it (edo, edi, esum and edo, edi,
// essum).
TEST(AnalyserTest, EveryFormOfTheLexiconsVerbsIsReadAsThatVerbs) {
  Analyser analyser(tables());
  const std::vector<lexicon::LexiconVerb>& verbs = lexicon::allVerbs();
  for (std::size_t v = 0; v < verbs.size(); ++v) {
    if (v % 10 != 0 && verbs[v].irregular == lexicon::Irregular::None) continue;
    for (const Form& form : buildReadings(entryOf(verbs[v]), tables())) {
      if (!foldWord(form.text)) continue;  // a form with a hyphen or a blank is no one word
      const std::vector<WordReading>& readings = analyser.readingsOf(form.text);
      const bool found = std::any_of(readings.begin(), readings.end(), [&](const WordReading& r) {
        return r.form->slot == form.slot && !r.respelled &&
               lexicon::keyOf(verbs[r.verb].present) == lexicon::keyOf(verbs[v].present);
      });
      EXPECT_TRUE(found) << verbs[v].present << ", " << verbs[v].perfect << ": " << form.text;
    }
  }
}

}  // namespace
}  // namespace nivoru::command
