// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/screen_verb.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace nivoru::command {
namespace {

using Outcome = ScreenVerb::Outcome;

// A single part is enough when the lexicon settles on one verb, and the missing parts and the
// class are then filled in. Capitals, accents, macrons and blanks before a part do not hinder the
// match: CAPIO, CĒPI, CAPTUM comes back as capio, cepi, captum.
TEST(ScreenVerbTest, TheLexiconCompletesWhatALinkOrAReadingNames) {
  struct Case {
    std::vector<std::string> parts;
    // The class as text, needed only where the parts fit several verbs: dico with "1" gives
    // dicavi, dicatum, while dico, dixi, dictum needs no class.
    std::optional<std::string> conjugation;
    VerbParts expected;
  };
  const std::vector<Case> cases = {
      {{"capio"}, {}, {"capio", "cepi", "captum", Conjugation::ThirdMixed}},
      {{"laudo"}, {}, {"laudo", "laudavi", "laudatum", Conjugation::First}},
      {{"\xc3\xa1mo"}, {}, {"amo", "amavi", "amatum", Conjugation::First}},  // ámo
      {{"CAPIO", "C\xc4\x92PI", "CAPTUM"},
       {},
       {"capio", "cepi", "captum", Conjugation::ThirdMixed}},
      {{"sequor"}, {}, {"sequor", "", "secutus", Conjugation::Third}},
      {{"dico"}, "1", {"dico", "dicavi", "dicatum", Conjugation::First}},
      // A reading names its verb by its parts, as a dictionary lists them.
      {{"dico", " dixi", " dictum"}, {}, {"dico", "dixi", "dictum", Conjugation::Third}},
      {{"amo", "amavi", "amatum"}, {}, {"amo", "amavi", "amatum", Conjugation::First}},
      {{"utor", "usus"}, {}, {"utor", "", "usus", Conjugation::Third}},
      {{"memini"}, {}, {"", "memini", "", Conjugation::Second}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parts.front());
    const ScreenVerb verb = screenVerbOf(c.parts, c.conjugation);
    // A failure ends the whole test here, so the parts are compared only for a verb that was
    // found.
    ASSERT_EQ(verb.outcome, Outcome::Found) << verb.problem;
    EXPECT_EQ(verb.parts, c.expected);
  }
}

TEST(ScreenVerbTest, WhatTheLexiconCannotSettleStaysOrIsRefused) {
  struct Case {
    std::vector<std::string> parts;
    Outcome outcome;
    // Searched for anywhere in the problem, so a case fixes only the words that matter to it.
    const char* saying;  // part of the problem
  };
  const std::vector<Case> cases = {
      {{"dico"}, Outcome::Refused, "dico, dixi, dictum (3ª) o dico, dicavi, dicatum (1ª)"},
      {{"fero"}, Outcome::Refused, "fero, tuli, latum es un verbo irregular"},
      {{"sum", "fui", "futurus"}, Outcome::Refused, "es un verbo irregular"},
      // Not in the lexicon: the screens ask its class as they would if it were typed.
      {{"xxyo"}, Outcome::AsTyped, ""},
      {{"capio", "xxi"}, Outcome::AsTyped, ""},
      {{"", "amavi"}, Outcome::AsTyped, ""},
      {{}, Outcome::AsTyped, ""},
      {{"a", "b", "c", "d"}, Outcome::AsTyped, ""},
  };
  for (const Case& c : cases) {
    // One case has no parts at all, and front() on an empty vector is undefined, hence the fixed
    // label.
    SCOPED_TRACE(c.parts.empty() ? "(none)" : c.parts.front());
    // No class is given, which is why dico stays open between two verbs and is refused.
    const ScreenVerb verb = screenVerbOf(c.parts, std::nullopt);
    EXPECT_EQ(verb.outcome, c.outcome);
    EXPECT_NE(verb.problem.find(c.saying), std::string::npos) << verb.problem;
  }
}

}  // namespace
}  // namespace nivoru::command
