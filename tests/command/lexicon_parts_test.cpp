// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/lexicon_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nivoru::command {
namespace {

using Outcome = PartsFromPresent::Outcome;

TEST(PartsFromPresentTest, ThePresentAloneGivesTheOtherPartsAndTheClass) {
  struct Case {
    const char* present;
    const char* perfect;
    const char* supine;
    int conjugation;  // the class's number in kConjugationClasses
  };
  const std::vector<Case> cases = {
      {"amo", "amavi", "amatum", 1},     {"moneo", "monui", "monitum", 2},
      {"duco", "duxi", "ductum", 3},     {"capio", "cepi", "captum", 4},
      {"audio", "audivi", "auditum", 5}, {"sequor", "", "secutus", 3},
      {"gaudeo", "", "gavisus", 2},      {"pono", "posui", "positum", 3},  // not posivi, postum
      {"CAPIO", "cepi", "captum", 4},    {"iacio", "ieci", "iactum", 4},
      {"jacio", "ieci", "iactum", 4},
  };
  for (const Case& c : cases) {
    const PartsFromPresent found = partsFromPresent(c.present);
    ASSERT_EQ(found.outcome, Outcome::Found) << c.present;
    ASSERT_EQ(found.verbs.size(), 1u);
    const VerbParts parts = found.verbs.front()->parts();
    EXPECT_EQ(parts.perfect, c.perfect) << c.present;
    EXPECT_EQ(parts.supine, c.supine) << c.present;
    EXPECT_EQ(parts.conjugation, conjugationOfNumber(c.conjugation)) << c.present;
  }
}

TEST(PartsFromPresentTest, SeveralVerbsAreChoicesAndTheClassSettlesThem) {
  const PartsFromPresent dico = partsFromPresent("dico");
  ASSERT_EQ(dico.outcome, Outcome::Several);
  ASSERT_EQ(dico.verbs.size(), 2u);
  EXPECT_EQ(dico.verbs[0]->perfect, "dixi");  // the commoner first
  EXPECT_EQ(dico.verbs[1]->perfect, "dicavi");
  EXPECT_EQ(severalVerbsMessage("dico", dico.verbs),
            "dico puede ser dico, dixi, dictum (3ª) o dico, dicavi, dicatum (1ª): escribe sus "
            "partes o su conjugación");

  const PartsFromPresent third = partsFromPresent("dico", Conjugation::Third);
  ASSERT_EQ(third.outcome, Outcome::Found);
  EXPECT_EQ(third.verbs.front()->perfect, "dixi");
  const PartsFromPresent first = partsFromPresent("dico", Conjugation::First);
  ASSERT_EQ(first.outcome, Outcome::Found);
  EXPECT_EQ(first.verbs.front()->perfect, "dicavi");
  EXPECT_EQ(partsFromPresent("dico", Conjugation::Second).outcome, Outcome::Unknown);
}

// Homographs: the dictionary's frequency letters choose only when one entry is at least two
// letters commoner than every other; otherwise every entry is listed, however rare.
TEST(PartsFromPresentTest, HomographsAreChosenByAClearlyHigherFrequency) {
  struct Case {
    const char* present;
    std::vector<std::string> verbs;  // the choices in order, or the one verb
  };
  const std::vector<Case> cases = {
      // The impersonal apparet (B) has no part appareo, apparui, apparitum (A) lacks.
      {"appareo", {"appareo, apparui, apparitum"}},
      // Equally common: A and A, B and B.
      {"alo", {"alo, alui, alitum", "alo, alui, altum"}},
      {"occurro", {"occurro, occucurri, occursum", "occurro, occurri, occursum"}},
      {"incido", {"incido, incidi, incasum", "incido, incidi, incisum"}},
      // B, B and D: the rare one is listed too.
      {"salio", {"salio, salivi, saltum", "salio, salui, saltum", "salio, salivi, salitum"}},
      // C, C, D and F.
      {"dissero",
       {"dissero, disserui, disseritum", "dissero, disserui, dissertum",
        "dissero, dissevi, dissitum", "dissero, disseravi, disseratum"}},
      // One letter apart is no clear choice: A and B, B and C.
      {"dico", {"dico, dixi, dictum", "dico, dicavi, dicatum"}},
      {"consterno", {"consterno, constravi, constratum", "consterno, consternavi, consternatum"}},
      // Two letters or more: A beside C, B beside D and F, A beside D.
      {"caedo", {"caedo, cecidi, caesum"}},
      {"colo", {"colo, colui, cultum"}},  // and of another class
      {"adolesco", {"adolesco, adolevi, adultum"}},
      {"pono", {"pono, posui, positum"}},
      // A commoner entry with fewer parts is a verb of its own: accido "happen" (A) beside
      // accido, accidi, accisum "cut" (C), whose supine is not its.
      {"accido", {"accido, accidi"}},
  };
  for (const Case& c : cases) {
    const PartsFromPresent found = partsFromPresent(c.present);
    ASSERT_EQ(found.outcome, c.verbs.size() == 1 ? Outcome::Found : Outcome::Several) << c.present;
    std::vector<std::string> texts;
    for (const lexicon::LexiconVerb* verb : found.verbs) texts.push_back(partsText(*verb));
    EXPECT_EQ(texts, c.verbs) << c.present;
  }
  EXPECT_EQ(severalVerbsMessage("dissero", partsFromPresent("dissero").verbs),
            "dissero puede ser dissero, disserui, disseritum (3ª); dissero, disserui, dissertum "
            "(3ª); dissero, dissevi, dissitum (3ª) o dissero, disseravi, disseratum (3ª): "
            "escribe sus partes o su conjugación");
}

TEST(PartsFromPresentTest, IrregularVerbsAreRefusedInOneSpanishLine) {
  struct Case {
    const char* present;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"sum", "sum es un verbo irregular y Nivoru no lo conjuga"},
      {"possum", "possum es un verbo irregular y Nivoru no lo conjuga"},
      {"prosum", "prosum se conjuga como sum, un verbo irregular, y Nivoru no lo conjuga"},
      {"fero", "fero es un verbo irregular y Nivoru no lo conjuga"},
      {"aufero", "aufero se conjuga como fero, un verbo irregular, y Nivoru no lo conjuga"},
      {"volo", "volo es un verbo irregular y Nivoru no lo conjuga"},
      {"nolo", "nolo se conjuga como volo, un verbo irregular, y Nivoru no lo conjuga"},
      {"malo", "malo se conjuga como volo, un verbo irregular, y Nivoru no lo conjuga"},
      {"fio", "fio es un verbo irregular y Nivoru no lo conjuga"},
      {"eo", "eo es un verbo irregular y Nivoru no lo conjuga"},
      {"redeo", "redeo se conjuga como eo, un verbo irregular, y Nivoru no lo conjuga"},
      {"comedo", "comedo se conjuga como edo, un verbo irregular, y Nivoru no lo conjuga"},
      {"inquam", "inquam es un verbo defectivo y Nivoru no lo conjuga"},
      {"aio", "aio es un verbo defectivo y Nivoru no lo conjuga"},
  };
  for (const Case& c : cases) {
    const PartsFromPresent found = partsFromPresent(c.present);
    ASSERT_EQ(found.outcome, Outcome::Irregular) << c.present;
    EXPECT_EQ(irregularRefusal(*found.verbs.front()), c.message) << c.present;
  }
  // volo "fly" is there for whoever asks for the first class.
  const PartsFromPresent fly = partsFromPresent("volo", Conjugation::First);
  ASSERT_EQ(fly.outcome, Outcome::Found);
  EXPECT_EQ(fly.verbs.front()->perfect, "volavi");
  // edo "give out" is the commoner edo.
  const PartsFromPresent edo = partsFromPresent("edo");
  ASSERT_EQ(edo.outcome, Outcome::Found);
  EXPECT_EQ(edo.verbs.front()->perfect, "edidi");
}

TEST(PartsFromPresentTest, WhatTheLexiconLacks) {
  for (const char* present : {"", "xyzzo", "am", "odi", "amo amavi"}) {
    EXPECT_EQ(partsFromPresent(present).outcome, Outcome::Unknown) << present;
  }
}

TEST(PartsTextTest, TheGivenPartsAsADictionaryListsThem) {
  EXPECT_EQ(partsText(*partsFromPresent("capio").verbs.front()), "capio, cepi, captum");
  EXPECT_EQ(partsText(*partsFromPresent("sequor").verbs.front()), "sequor, secutus");
  EXPECT_EQ(partsText(*partsFromPresent("gaudeo").verbs.front()), "gaudeo, gavisus");
}

}  // namespace
}  // namespace nivoru::command
