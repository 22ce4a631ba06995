// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/verb_state.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/paradigm_tables.h"
#include "support/grammar_names.h"

namespace nivoru {
namespace {

using namespace grammar_names;

// A verb of that stem and class 1..5 (0 for none), its forms as presentSystemForm builds them.
VerbState verbWith(const std::string& stem, int conjugation) {
  VerbState verb;
  verb.presentStem = stem;
  verb.conjugation = static_cast<Conjugation>(conjugation);
  return verb;
}

TEST(DropLastTest, CutsFromTheEnd) {
  struct Case {
    const char* text;
    int n;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"amo", 1, "am"},    {"utor", 2, "ut"}, {"amavi", 1, "amav"}, {"amatum", 2, "amat"},
      {"capio", 2, "cap"}, {"amo", 0, "amo"}, {"amo", 3, ""},       {"r", 2, ""},
      {"u", 2, ""},        {"", 0, ""},       {"", 1, ""},          {"amo", -1, "amo"},
      {"amo1", 1, "amo"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dropLast(c.text, c.n), c.expected) << '"' << c.text << "\" minus " << c.n;
  }
}

TEST(DropLastTest, KeepsBlanksAndCp437Bytes) {
  EXPECT_EQ(dropLast("amare ", 1), "amare");
  EXPECT_EQ(dropLast("for       fatus               1", 1), "for       fatus               ");
  EXPECT_EQ(dropLast(std::string("1") + '\xA6' + "x", 1), std::string("1") + '\xA6');
}

TEST(VerbVoiceTest, LowerCaseFinalRMakesADeponent) {
  struct Case {
    const char* presentForm;
    VerbVoice voice;
  };
  const std::vector<Case> cases = {
      {"amo", VerbVoice::Active},   {"utor", VerbVoice::Deponent}, {"sequor", VerbVoice::Deponent},
      {"for", VerbVoice::Deponent}, {"or", VerbVoice::Deponent},   {"r", VerbVoice::Deponent},
      {"o", VerbVoice::Active},     {"UTOR", VerbVoice::Active},   {"utoR", VerbVoice::Active},
      {"", VerbVoice::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(voiceOf(c.presentForm), c.voice) << '"' << c.presentForm << '"';
  }
  EXPECT_EQ(voiceLetters(VerbVoice::Active), 1);
  EXPECT_EQ(voiceLetters(VerbVoice::Deponent), 2);
}

TEST(VerbStemTest, VoiceLettersAndClassGiveTheKnownStems) {
  struct Case {
    const char* presentForm;
    int conjugation;
    const char* stem;
  };
  const std::vector<Case> cases = {
      {"amo", 1, "am"},      {"moneo", 2, "mone"},   {"duco", 3, "duc"},   {"capio", 4, "cap"},
      {"audio", 5, "audi"},  {"utor", 3, "ut"},      {"patior", 4, "pat"}, {"for", 1, "f"},
      {"sequor", 3, "sequ"}, {"gaudeo", 2, "gaude"}, {"amoR", 1, "amo"},   {"or", 1, ""},
      {"o", 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(presentStemOf(c.presentForm, voiceOf(c.presentForm),
                            static_cast<Conjugation>(c.conjugation)),
              c.stem)
        << c.presentForm;
  }
}

TEST(VerbStemTest, DerivedStemsAndFormsOfThePrincipalParts) {
  const ParadigmTables tables = loadParadigmTables();
  VerbState amo;
  amo.perfectForm = "amavi";
  amo.supineForm = "amatum";
  amo.presentStem = "am";
  amo.conjugation = Conjugation::First;
  EXPECT_EQ(perfectStem(amo), "amav");
  EXPECT_EQ(perfectInfinitive(amo), "amavisse");
  EXPECT_EQ(supineStem(amo), "amat");
  EXPECT_EQ(futureParticiple(amo), "amaturus ");
  EXPECT_EQ(gerundive(amo, tables), "amandus ");
  EXPECT_EQ(presentNominalForm(amo, tables, NominalKind::Gerund), "amandum");

  VerbState utor;
  utor.supineForm = "usus";
  utor.presentStem = "ut";
  utor.conjugation = Conjugation::Third;
  EXPECT_EQ(supineStem(utor), "us");
  EXPECT_EQ(futureParticiple(utor), "usurus ");
  EXPECT_EQ(gerundive(utor, tables), "utendus ");
  EXPECT_EQ(presentNominalForm(utor, tables, NominalKind::PresentInfinitive, Voice::Passive),
            "uti");

  VerbState oneLetter;  // a one-letter supine leaves no stem, and the screens carry on
  oneLetter.supineForm = "s";
  EXPECT_EQ(supineStem(oneLetter), "");
  EXPECT_EQ(futureParticiple(oneLetter), "rus ");
}

TEST(VerbFormsTest, AmoGivesTheWholeFirstConjugationParadigm) {
  const std::vector<std::string> expected = {
      // present indicative
      "amo",
      "amas",
      "amat",
      "amamus",
      "amatis",
      "amant",
      "amor",
      "amaris",
      "amatur",
      "amamur",
      "amamini",
      "amantur",
      // imperfect indicative
      "amabam",
      "amabas",
      "amabat",
      "amabamus",
      "amabatis",
      "amabant",
      "amabar",
      "amabaris",
      "amabatur",
      "amabamur",
      "amabamini",
      "amabantur",
      // future indicative
      "amabo",
      "amabis",
      "amabit",
      "amabimus",
      "amabitis",
      "amabunt",
      "amabor",
      "amaberis",
      "amabitur",
      "amabimur",
      "amabimini",
      "amabuntur",
      // present subjunctive
      "amem",
      "ames",
      "amet",
      "amemus",
      "ametis",
      "ament",
      "amer",
      "ameris",
      "ametur",
      "amemur",
      "amemini",
      "amentur",
      // imperfect subjunctive
      "amarem",
      "amares",
      "amaret",
      "amaremus",
      "amaretis",
      "amarent",
      "amarer",
      "amareris",
      "amaretur",
      "amaremur",
      "amaremini",
      "amarentur",
      // present imperative
      "-",
      "ama",
      "-",
      "-",
      "amate",
      "-",
      "-",
      "amare",
      "-",
      "-",
      "amamini",
      "-",
      // future imperative
      "-",
      "amato",
      "amato",
      "-",
      "amatote",
      "amanto",
      "-",
      "amator",
      "amator",
      "-",
      "-",
      "amantor",
      // infinitives, gerund, participle, gerundive
      "amare",
      "amari",
      "amandum",
      "amans",
      "amandus",
  };
  ASSERT_EQ(expected.size(), static_cast<std::size_t>(kFormSlotCount));
  const ParadigmTables tables = loadParadigmTables();
  const VerbState verb = verbWith("am", 1);
  for (int row = 1; row <= kFormSlotCount; ++row) {
    EXPECT_EQ(presentSystemForm(verb, tables, row), expected[row - 1]) << "row " << row;
  }
}

TEST(VerbFormsTest, OtherClassesSpotChecks) {
  struct Case {
    const char* stem;
    int conjugation;
    int row;
    const char* form;
  };
  const std::vector<Case> cases = {
      {"mone", 2, 1, "moneo"},       {"mone", 2, 62, "mone"},
      {"mone", 2, 86, "moneri"},     {"mone", 2, 37, "moneam"},
      {"duc", 3, 62, "duce"},        {"duc", 3, 86, "duci"},
      {"duc", 3, 25, "ducam"},       {"duc", 3, 26, "duces"},
      {"cap", 4, 1, "capio"},        {"cap", 4, 6, "capiunt"},
      {"cap", 4, 62, "cape"},        {"cap", 4, 78, "capiunto"},
      {"cap", 4, 86, "capi"},        {"cap", 4, 49, "caperem"},
      {"audi", 5, 1, "audio"},       {"audi", 5, 6, "audiunt"},
      {"audi", 5, 62, "audi"},       {"audi", 5, 86, "audiri"},
      {"ut", 3, 7, "utor"},          {"ut", 3, 8, "uteris"},
      {"ut", 3, 86, "uti"},          {"f", 1, 7, "for"},
      {"f", 1, 8, "faris"},          {"f", 1, 9, "fatur"},
      {"sequ", 3, 20, "sequebaris"}, {"gaude", 2, 89, "gaudendus"},
      {"pat", 4, 7, "patior"},
  };
  const ParadigmTables tables = loadParadigmTables();
  for (const Case& c : cases) {
    const VerbState verb = verbWith(c.stem, c.conjugation);
    EXPECT_EQ(presentSystemForm(verb, tables, c.row), c.form)
        << c.stem << "- class " << c.conjugation << " row " << c.row;
  }
}

TEST(VerbFormsTest, MissingFormsHoldTheMarkerNeverTheStem) {
  const std::set<int> noFormRows = {61, 63, 64, 66, 67, 69, 70, 72, 73, 76, 79, 82, 83};
  const ParadigmTables tables = loadParadigmTables();
  for (int conjugation = 1; conjugation <= kConjugationCount; ++conjugation) {
    const VerbState verb = verbWith("stem", conjugation);
    for (int row = 1; row <= kFormSlotCount; ++row) {
      const std::string form = presentSystemForm(verb, tables, row);
      if (noFormRows.count(row) == 1) {
        EXPECT_EQ(form, "-") << "class " << conjugation << " row " << row;
      } else {
        EXPECT_EQ(form.rfind("stem", 0), 0u) << "class " << conjugation << " row " << row;
      }
    }
  }
}

TEST(VerbFormsTest, EmptyStemLeavesTheBareEndings) {
  const ParadigmTables tables = loadParadigmTables();
  const VerbState verb = verbWith("", 1);
  EXPECT_EQ(presentSystemForm(verb, tables, 1), "o");
  EXPECT_EQ(presentSystemForm(verb, tables, 2), "as");
  EXPECT_EQ(presentSystemForm(verb, tables, 61), "-");
  EXPECT_EQ(presentSystemForm(verb, tables, 62), "a");
}

// The -re tail is the one chosen when the verb was set, whatever is chosen afterwards; it
// replaces -ris in the indicative and subjunctive only.
TEST(VerbFormsTest, ThePassiveTailIsTheOneChosenWhenTheVerbWasSet) {
  const ParadigmTables tables = loadParadigmTables();
  EndingChoice endings;
  VerbState ris;
  setVerb(ris, exampleVerbParts(1), endings);
  endings.switchPassiveTail();
  EXPECT_EQ(presentSystemForm(ris, tables, 8), "amaris");
  VerbState re;
  setVerb(re, exampleVerbParts(1), endings);
  EXPECT_EQ(presentSystemForm(re, tables, 8), "amare");
  EXPECT_EQ(presentSystemForm(re, tables, formSlot(kFutureIndicative, Voice::Passive, kS2)),
            "amabere");
  EXPECT_EQ(presentSystemForm(re, tables, 9), "amatur");
  EXPECT_EQ(presentSystemForm(re, tables, formSlot(kPresentImperative, Voice::Passive, kS2)),
            "amare");
  EXPECT_EQ(presentSystemForm(re, tables, formSlot(kFutureImperative, Voice::Passive, kS2)),
            "amator");
}

TEST(VerbFormsTest, SettingAVerbReplacesThePreviousOne) {
  const ParadigmTables tables = loadParadigmTables();
  VerbState verb;
  setVerb(verb, exampleVerbParts(1), {});
  setVerb(verb, exampleVerbParts(5), {});
  EXPECT_EQ(presentSystemForm(verb, tables, 1), "audio");
  EXPECT_EQ(presentSystemForm(verb, tables, 62), "audi");
  EXPECT_EQ(presentSystemForm(verb, tables, 89), "audiendus");
  setVerb(verb, {"", "amavi", "amatum", Conjugation::None}, {});
  EXPECT_EQ(verb.presentStem, "");
  EXPECT_EQ(verb.voice, VerbVoice::None);
}

TEST(VerbFormsTest, WithoutAClassThereAreNoForms) {
  const ParadigmTables tables = loadParadigmTables();
  const VerbState verb = verbWith("am", 0);
  EXPECT_EQ(presentSystemForm(verb, tables, 1), "");
  EXPECT_EQ(presentSystemForm(verb, tables, 89), "");
}

}  // namespace
}  // namespace nivoru
