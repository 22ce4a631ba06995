// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/verb_state.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/paradigm_tables.h"
#include "support/grammar_names.h"

namespace nivoru {
namespace {

using namespace grammar_names;

using C = Conjugation;

// A verb of that stem and class, its forms as presentSystemForm builds them.
VerbState verbWith(const std::string& stem, Conjugation conjugation) {
  // Only these two fields are filled, without going through setVerb, so the principal parts, the
  // voice and the ending choice keep their defaults. Tests built on this helper show what stem and
  // class decide by themselves.
  VerbState verb;
  verb.presentStem = stem;
  verb.conjugation = conjugation;
  return verb;
}

// Every present-system form of the verb in the order of the ending table: each tense's six
// active and six passive persons, then the infinitives, the gerund, the participle and the
// gerundive.
std::vector<std::string> presentSystemForms(const VerbState& verb, const ParadigmTables& tables) {
  std::vector<std::string> forms;
  // The nesting fixes the order: tense outermost, then voice, then person. Seven tenses of twelve
  // forms give 84 entries and the nominal forms below bring them to 89; the expected list for amo
  // depends on these positions.
  for (const MoodTense& tense : kPresentSystemTenses) {
    for (const Voice voice : kVoices) {
      for (const PersonNumber person : kPersonNumbers) {
        forms.push_back(presentSystemForm(verb, tables, tense, voice, person));
      }
    }
  }
  // The infinitive is asked for twice because its form changes with the voice, amare against
  // amari. The other kinds go in once, with Active as the voice argument.
  for (const auto& [kind, voice] : {std::pair{NominalKind::PresentInfinitive, Voice::Active},
                                    std::pair{NominalKind::PresentInfinitive, Voice::Passive},
                                    std::pair{NominalKind::Gerund, Voice::Active},
                                    std::pair{NominalKind::PresentParticiple, Voice::Active},
                                    std::pair{NominalKind::Gerundive, Voice::Active}}) {
    forms.push_back(presentNominalForm(verb, tables, kind, voice));
  }
  return forms;
}

TEST(DropLastTest, CutsFromTheEnd) {
  struct Case {
    const char* text;
    int n;
    const char* expected;
  };
  // A count that reaches or passes the length gives an empty string, as "r" less 2 does, and a
  // count of zero or below leaves the text whole. What the last character is does not matter:
  // "amo1" less 1 is "amo".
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
  // The cut is by bytes and trims nothing further: the blanks before the final 1 stay, and the
  // single byte A6 survives when the x after it goes.
  EXPECT_EQ(dropLast("amare ", 1), "amare");
  EXPECT_EQ(dropLast("for       fatus               1", 1), "for       fatus               ");
  EXPECT_EQ(dropLast(std::string("1") + '\xA6' + "x", 1), std::string("1") + '\xA6');
}

TEST(VerbVoiceTest, LowerCaseFinalRMakesADeponent) {
  struct Case {
    const char* presentForm;
    VerbVoice voice;
  };
  // The last character alone decides, and only a small r counts: "utoR" is active although it
  // differs from "utor" by case alone. A lone "r" is already deponent, while an empty present has
  // no voice at all.
  const std::vector<Case> cases = {
      {"amo", VerbVoice::Active},   {"utor", VerbVoice::Deponent}, {"sequor", VerbVoice::Deponent},
      {"for", VerbVoice::Deponent}, {"or", VerbVoice::Deponent},   {"r", VerbVoice::Deponent},
      {"o", VerbVoice::Active},     {"UTOR", VerbVoice::Active},   {"utoR", VerbVoice::Active},
      {"", VerbVoice::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(voiceOf(c.presentForm), c.voice) << '"' << c.presentForm << '"';
  }
  // These are the letters that mark the first person and come off the present to reach the stem:
  // the o of amo, the or of utor.
  EXPECT_EQ(voiceLetters(VerbVoice::Active), 1);
  EXPECT_EQ(voiceLetters(VerbVoice::Deponent), 2);
}

TEST(VerbStemTest, VoiceLettersAndClassGiveTheKnownStems) {
  struct Case {
    const char* presentForm;
    Conjugation conjugation;
    const char* stem;
  };
  // The voice letters come off first, and the mixed third class then loses its i as well: capio
  // less o is capi, less i is cap, and patior goes to pat the same way. The fourth class keeps the
  // i, so audio gives audi. "amoR" counts as active and loses one letter only, which leaves "amo".
  const std::vector<Case> cases = {
      {"amo", C::First, "am"},
      {"moneo", C::Second, "mone"},
      {"duco", C::Third, "duc"},
      {"capio", C::ThirdMixed, "cap"},
      {"audio", C::Fourth, "audi"},
      {"utor", C::Third, "ut"},
      {"patior", C::ThirdMixed, "pat"},
      {"for", C::First, "f"},
      {"sequor", C::Third, "sequ"},
      {"gaudeo", C::Second, "gaude"},
      {"amoR", C::First, "amo"},
      {"or", C::First, ""},
      {"o", C::First, ""},
  };
  for (const Case& c : cases) {
    // The voice comes from voiceOf, not from the table, so a change in how voices are recognised
    // shows up here too.
    EXPECT_EQ(presentStemOf(c.presentForm, voiceOf(c.presentForm), c.conjugation), c.stem)
        << c.presentForm;
  }
}

TEST(VerbStemTest, DerivedStemsAndFormsOfThePrincipalParts) {
  const ParadigmTables tables = loadParadigmTables();
  // The fields are set by hand, so each function below is tested on stored parts and not on what
  // setVerb derives. The voice is left at its default, for amo and for utor alike.
  VerbState amo;
  amo.perfectForm = "amavi";
  amo.supineForm = "amatum";
  amo.presentStem = "am";
  amo.conjugation = Conjugation::First;
  // The perfect form loses its final i, and the infinitive adds isse to what is left: amavi, amav,
  // amavisse.
  EXPECT_EQ(perfectStem(amo), "amav");
  EXPECT_EQ(perfectInfinitive(amo), "amavisse");
  EXPECT_EQ(supineStem(amo), "amat");
  // Both futureParticiple and gerundive end in a blank, and the comparison includes it.
  // presentNominalForm gives the gerundive without one, as the amo paradigm below expects.
  EXPECT_EQ(futureParticiple(amo), "amaturus ");
  EXPECT_EQ(gerundive(amo, tables), "amandus ");
  EXPECT_EQ(presentNominalForm(amo, tables, NominalKind::Gerund), "amandum");

  // For a deponent the supine field holds the participle, here usus. Two letters come off just as
  // they do from a supine in -um, so usus gives us and then usurus.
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
  // The result is "rus " and not "urus ", which fits a participle made from the supine less one
  // letter: amatum, amatu, amaturus. With "s" nothing is left before the rus.
  EXPECT_EQ(futureParticiple(oneLetter), "rus ");
}

TEST(VerbFormsTest, AmoGivesTheWholeFirstConjugationParadigm) {
  // The order must match presentSystemForms, twelve entries to a tense with the active six first.
  // A "-" holds the place of a person the imperative lacks, so the later entries keep their
  // positions. "amare" is expected twice, as passive imperative and as active infinitive.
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
  const ParadigmTables tables = loadParadigmTables();
  const std::vector<std::string> forms = presentSystemForms(verbWith("am", C::First), tables);
  // The loop reads both lists by one index, so unequal sizes have to end the test before it
  // starts.
  ASSERT_EQ(forms.size(), expected.size());
  for (std::size_t i = 0; i < forms.size(); ++i) EXPECT_EQ(forms[i], expected[i]) << expected[i];
}

TEST(VerbFormsTest, OtherClassesSpotChecks) {
  struct Case {
    const char* stem;
    Conjugation conjugation;
    MoodTense tense;
    Voice voice;
    PersonNumber person;
    const char* form;
  };
  const auto A = Voice::Active;
  const auto P = Voice::Passive;
  // The stem stays the same through a class and the ending carries the changes: cap takes io, iunt
  // and e for capio, capiunt and cape. Where the form equals the stem, as in the imperatives mone
  // and audi, nothing is added; that is a real form, unlike one marked "-".
  const std::vector<Case> cases = {
      {"mone", C::Second, kPresentIndicative, A, kS1, "moneo"},
      {"mone", C::Second, kPresentImperative, A, kS2, "mone"},
      {"mone", C::Second, kPresentSubjunctive, A, kS1, "moneam"},
      {"duc", C::Third, kPresentImperative, A, kS2, "duce"},
      {"duc", C::Third, kFutureIndicative, A, kS1, "ducam"},
      {"duc", C::Third, kFutureIndicative, A, kS2, "duces"},
      {"cap", C::ThirdMixed, kPresentIndicative, A, kS1, "capio"},
      {"cap", C::ThirdMixed, kPresentIndicative, A, kP3, "capiunt"},
      {"cap", C::ThirdMixed, kPresentImperative, A, kS2, "cape"},
      {"cap", C::ThirdMixed, kFutureImperative, A, kP3, "capiunto"},
      {"cap", C::ThirdMixed, kImperfectSubjunctive, A, kS1, "caperem"},
      {"audi", C::Fourth, kPresentIndicative, A, kS1, "audio"},
      {"audi", C::Fourth, kPresentIndicative, A, kP3, "audiunt"},
      {"audi", C::Fourth, kPresentImperative, A, kS2, "audi"},
      {"ut", C::Third, kPresentIndicative, P, kS1, "utor"},
      {"ut", C::Third, kPresentIndicative, P, kS2, "uteris"},
      {"f", C::First, kPresentIndicative, P, kS1, "for"},
      {"f", C::First, kPresentIndicative, P, kS2, "faris"},
      {"f", C::First, kPresentIndicative, P, kS3, "fatur"},
      {"sequ", C::Third, kImperfectIndicative, P, kS2, "sequebaris"},
      {"pat", C::ThirdMixed, kPresentIndicative, P, kS1, "patior"},
  };
  struct NominalCase {
    const char* stem;
    Conjugation conjugation;
    NominalKind kind;
    Voice voice;
    const char* form;
  };
  // The passive infinitive is where the classes part: mone and audi take ri, while duc, cap and ut
  // take a bare i.
  const std::vector<NominalCase> nominalCases = {
      {"mone", C::Second, NominalKind::PresentInfinitive, P, "moneri"},
      {"duc", C::Third, NominalKind::PresentInfinitive, P, "duci"},
      {"cap", C::ThirdMixed, NominalKind::PresentInfinitive, P, "capi"},
      {"audi", C::Fourth, NominalKind::PresentInfinitive, P, "audiri"},
      {"ut", C::Third, NominalKind::PresentInfinitive, P, "uti"},
      {"gaude", C::Second, NominalKind::Gerundive, A, "gaudendus"},
  };
  const ParadigmTables tables = loadParadigmTables();
  for (const Case& c : cases) {
    const VerbState verb = verbWith(c.stem, c.conjugation);
    EXPECT_EQ(presentSystemForm(verb, tables, c.tense, c.voice, c.person), c.form) << c.form;
  }
  for (const NominalCase& c : nominalCases) {
    const VerbState verb = verbWith(c.stem, c.conjugation);
    EXPECT_EQ(presentNominalForm(verb, tables, c.kind, c.voice), c.form) << c.form;
  }
}

TEST(VerbFormsTest, MissingFormsHoldTheMarkerNeverTheStem) {
  const ParadigmTables tables = loadParadigmTables();
  // The list of classes must not include None: a verb without a class yields empty strings, which
  // are neither the marker nor a form starting with the stem.
  for (const Conjugation conjugation : kConjugations) {
    const VerbState verb = verbWith("stem", conjugation);
    for (const MoodTense& tense : kPresentSystemTenses) {
      for (const Voice voice : kVoices) {
        for (const PersonNumber person : kPersonNumbers) {
          // Thirteen of the 84 personal forms should be the marker in each class. The present
          // imperative has eight, from its first and third persons in both voices; the future
          // imperative has five, from its first persons and the passive second plural.
          const std::string form = presentSystemForm(verb, tables, tense, voice, person);
          // The imperatives' first persons, the present imperative's third persons and the
          // future imperative passive's second plural.
          const bool none =
              tense.mood == Mood::Imperative &&
              (person.person == Person::First ||
               (tense == kPresentImperative ? person.person == Person::Third
                                            : voice == Voice::Passive && person == kP2));
          // The caption, person and class go into the failure message, since one check runs for
          // every combination. The voice is not part of it.
          const std::string where = tables.tenseCaption(tense) + " " + tables.personLabel(person) +
                                    ", class " + std::string(conjugationCode(conjugation));
          if (none) {
            EXPECT_EQ(form, "-") << where;
          } else {
            // Searching backwards from position 0 can match only at the very start, so this asks
            // whether the form begins with the stem.
            EXPECT_EQ(form.rfind("stem", 0), 0u) << where;
          }
        }
      }
    }
    // The loops above cover the personal forms only. This pass adds the infinitives, gerund,
    // participle and gerundive; it allows "-" because the imperative gaps come along in the same
    // list.
    for (const std::string& form : presentSystemForms(verb, tables)) {
      EXPECT_TRUE(form == "-" || form.starts_with("stem")) << form;
    }
  }
}

TEST(VerbFormsTest, EmptyStemLeavesTheBareEndings) {
  const ParadigmTables tables = loadParadigmTables();
  const VerbState verb = verbWith("", C::First);
  EXPECT_EQ(presentSystemForm(verb, tables, kPresentIndicative, Voice::Active, kS1), "o");
  EXPECT_EQ(presentSystemForm(verb, tables, kPresentIndicative, Voice::Active, kS2), "as");
  // An empty stem does not turn a missing person into an empty string: the marker stands alone
  // here too, just as it does with a full stem.
  EXPECT_EQ(presentSystemForm(verb, tables, kPresentImperative, Voice::Active, kS1), "-");
  EXPECT_EQ(presentSystemForm(verb, tables, kPresentImperative, Voice::Active, kS2), "a");
}

// The -re tail is the one chosen when the verb was set, whatever is chosen afterwards; it
// replaces -ris in the indicative and subjunctive only.
TEST(VerbFormsTest, ThePassiveTailIsTheOneChosenWhenTheVerbWasSet) {
  const ParadigmTables tables = loadParadigmTables();
  // A fresh choice means the -ris tail, as the first verb set from it shows.
  EndingChoice endings;
  VerbState ris;
  setVerb(ris, exampleVerbParts(1), endings);
  endings.switchPassiveTail();
  // The tables and the passive voice are fixed here, so the checks differ only in verb, tense and
  // person.
  const auto passive = [&](const VerbState& verb, const MoodTense& tense, PersonNumber person) {
    return presentSystemForm(verb, tables, tense, Voice::Passive, person);
  };
  // The choice was switched after this verb was set, and the verb must still give amaris. Were the
  // current choice consulted when the form is built, this would be amare.
  EXPECT_EQ(passive(ris, kPresentIndicative, kS2), "amaris");
  VerbState re;
  setVerb(re, exampleVerbParts(1), endings);
  EXPECT_EQ(passive(re, kPresentIndicative, kS2), "amare");
  // Only the last syllable changes: amaberis becomes amabere.
  EXPECT_EQ(passive(re, kFutureIndicative, kS2), "amabere");
  EXPECT_EQ(passive(re, kPresentIndicative, kS3), "amatur");
  // This amare is the imperative's own form and is the same under either tail, so it must not be
  // taken for a replaced -ris.
  EXPECT_EQ(passive(re, kPresentImperative, kS2), "amare");
  EXPECT_EQ(passive(re, kFutureImperative, kS2), "amator");
}

TEST(VerbFormsTest, SettingAVerbReplacesThePreviousOne) {
  const ParadigmTables tables = loadParadigmTables();
  VerbState verb;
  setVerb(verb, exampleVerbParts(1), {});
  // Nothing of amo may remain: a leftover stem would show in all three forms below, and a leftover
  // class would give endings of the first conjugation.
  setVerb(verb, exampleVerbParts(5), {});
  EXPECT_EQ(presentSystemForm(verb, tables, kPresentIndicative, Voice::Active, kS1), "audio");
  EXPECT_EQ(presentSystemForm(verb, tables, kPresentImperative, Voice::Active, kS2), "audi");
  EXPECT_EQ(presentNominalForm(verb, tables, NominalKind::Gerundive), "audiendus");
  // An empty present must clear the stem audi and the active voice left by the verb before, even
  // though a perfect and a supine are given.
  setVerb(verb, {"", "amavi", "amatum", Conjugation::None}, {});
  EXPECT_EQ(verb.presentStem, "");
  EXPECT_EQ(verb.voice, VerbVoice::None);
}

TEST(VerbFormsTest, WithoutAClassThereAreNoForms) {
  const ParadigmTables tables = loadParadigmTables();
  // The stem is filled but there is no class to pick endings by, so even the imperative gaps come
  // back empty and not as "-".
  const VerbState verb = verbWith("am", C::None);
  for (const std::string& form : presentSystemForms(verb, tables)) EXPECT_EQ(form, "");
}

}  // namespace
}  // namespace nivoru
