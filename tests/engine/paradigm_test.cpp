// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/paradigm.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ending_choice.h"
#include "engine/paradigm_tables.h"
#include "engine/verb_state.h"
#include "support/grammar_names.h"

namespace nivoru {
namespace {

using namespace grammar_names;

// Checks the paradigm builder against forms of known Latin verbs, by text, slot, caption and
// count. A verb starts as VerbParts, becomes a VerbState through verbOf, and goes with the loaded
// tables and an EndingChoice into buildParadigm, whose lookups are then queried. The ending choice
// thus enters twice, when the verb is set and when the paradigm is built, and one test passes two
// different choices to show which forms heed which. The first tests stay below the paradigm and
// call the ending and participle functions directly.
VerbState verbOf(const VerbParts& parts, const EndingChoice& endings = {}) {
  VerbState verb;
  setVerb(verb, parts, endings);
  return verb;
}

// An empty perfect with a participle in the supine field is how a deponent is entered here.
const VerbParts kUtor = {"utor", "", "usus", Conjugation::Third};
const VerbParts kGaudeo = exampleVerbParts(8);

TEST(EndingChoiceTest, EachChoiceReplacesOnlyItsEndings) {
  const ParadigmTables tables = loadParadigmTables();
  struct Case {
    MoodTense tense;
    PersonNumber person;
    Conjugation conjugation;
    const char* ris;
    const char* re;
  };
  const std::vector<Case> cases = {
      {kPresentIndicative, kS2, Conjugation::First, "aris", "are"},
      {kFutureIndicative, kS2, Conjugation::First, "aberis", "abere"},
      {kImperfectSubjunctive, kS2, Conjugation::Second, "reris", "rere"},
      {kPresentSubjunctive, kS2, Conjugation::ThirdMixed, "iaris", "iare"},
      // The imperatives have no -ris/-re pair, nor has any other person.
      {kPresentImperative, kS2, Conjugation::First, "are", "are"},
      {kPresentIndicative, kS3, Conjugation::First, "atur", "atur"},
  };
  // Each row is looked up under both tails with everything else fixed, so a row whose two texts
  // are equal proves that the tail has no effect on that slot.
  for (const Case& c : cases) {
    EXPECT_EQ(
        presentEnding(tables, PassiveTail::Ris, c.tense, Voice::Passive, c.person, c.conjugation),
        c.ris)
        << c.ris;
    // The -ris text labels this check too, so a failure here is found in the table by its -ris
    // column.
    EXPECT_EQ(
        presentEnding(tables, PassiveTail::Re, c.tense, Voice::Passive, c.person, c.conjugation),
        c.re)
        << c.ris;
  }
  EXPECT_EQ(perfectEnding(tables, PerfectPlural::Erunt, kPerfectIndicative, kP3), "erunt");
  EXPECT_EQ(perfectEnding(tables, PerfectPlural::Ere, kPerfectIndicative, kP3), "ere");
  // The pluperfect has the same person and the same Ere choice as the line above, yet keeps
  // "erant": the choice must be tied to the tense and not to the third plural alone.
  EXPECT_EQ(perfectEnding(tables, PerfectPlural::Ere, kPluperfectIndicative, kP3), "erant");

  EndingChoice choice;
  choice.switchPassiveTail();
  choice.switchPerfectPlural();
  // The blank belongs to the value: "e " is as long as "is", the text of the other tail. Forms
  // must not inherit it, which EveryFormIsAsShown checks.
  EXPECT_EQ(passiveTailText(tables, choice.passiveTail), "e ");
  EXPECT_EQ(perfectPluralText(tables, choice.perfectPlural), "ere");
  choice.switchPassiveTail();
  choice.switchPerfectPlural();
  // Each switch is a toggle, so two calls must lead back to the default choice, which the next two
  // lines pin as -ris and -erunt.
  EXPECT_EQ(choice, EndingChoice{});
  EXPECT_EQ(passiveTailText(tables, choice.passiveTail), "is");
  EXPECT_EQ(perfectPluralText(tables, choice.perfectPlural), "erunt");
}

// The -ris/-re pair is the second person singular passive of the five indicative and
// subjunctive tenses; the -erunt/-ere pair the third plural of the perfect indicative alone.
TEST(EndingChoiceTest, EachPairIsOneSlotOfItsTenses) {
  int tails = 0;
  for (const MoodTense& tense : kPresentSystemTenses) {
    for (const Voice voice : kVoices) {
      for (const PersonNumber person : kPersonNumbers) {
        const bool tail = hasPassiveTail(tense, voice, person);
        tails += tail ? 1 : 0;
        if (tail) {
          // These three checks say where a pair may stand and the total below says how many there
          // are. Both are needed: a pair missing from one tense would pass here, and one in a
          // wrong slot could still leave the total right.
          EXPECT_NE(tense.mood, Mood::Imperative);
          EXPECT_EQ(voice, Voice::Passive);
          EXPECT_EQ(person, kS2);
        }
      }
    }
  }
  EXPECT_EQ(tails, 5);
  int plurals = 0;
  for (const MoodTense& tense : kPerfectSystemTenses) {
    for (const PersonNumber person : kPersonNumbers) {
      plurals += hasPerfectPluralChoice(tense, person) ? 1 : 0;
    }
  }
  // A total of one, with the positive check that follows, leaves no room for a second slot.
  EXPECT_EQ(plurals, 1);
  EXPECT_TRUE(hasPerfectPluralChoice(kPerfectIndicative, kP3));
}

TEST(ParadigmTest, ParticiplesByGenderAndNumber) {
  const VerbState amo = verbOf(exampleVerbParts(1));
  struct Case {
    Gender gender;
    Number number;
    const char* participle;
  };
  // The trailing blank is part of each expected text. Feminine singular and neuter plural are both
  // "amata ", so a mix-up of those two slots would not show here.
  const std::vector<Case> cases = {
      {Gender::Masculine, Number::Singular, "amatus "},
      {Gender::Feminine, Number::Singular, "amata "},
      {Gender::Neuter, Number::Singular, "amatum "},
      {Gender::Masculine, Number::Plural, "amati "},
      {Gender::Feminine, Number::Plural, "amatae "},
      {Gender::Neuter, Number::Plural, "amata "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(perfectParticiple(amo, c.gender, c.number), c.participle) << c.participle;
  }
}

// No form is a "-" slot, an empty text or padded with blanks, even with the -re tail or where
// an empty stem meets an empty ending.
TEST(ParadigmTest, EveryFormIsAsShown) {
  const ParadigmTables tables = loadParadigmTables();
  // The same choice goes to verbOf and to buildParadigm below, so the present system is really
  // built with the -re tail, whose own text ends in a blank.
  EndingChoice re;
  re.switchPassiveTail();
  // The last two verbs are nothing but an ending: "eo" in the second conjugation and "o" in the
  // first leave no letters for a present stem, so a form is only as long as its ending.
  for (const VerbParts& parts : std::vector<VerbParts>{exampleVerbParts(1),
                                                       exampleVerbParts(7),
                                                       {"eo", "ivi", "itum", Conjugation::Second},
                                                       {"o", "", "", Conjugation::First}}) {
    const Paradigm paradigm = buildParadigm(verbOf(parts, re), tables, re);
    for (const Form& form : paradigm.forms()) {
      const std::string& caption = captionOf(tables, form.slot);
      EXPECT_FALSE(form.text.empty()) << parts.present << " " << caption;
      EXPECT_NE(form.text, "-") << parts.present << " " << caption;
      EXPECT_NE(form.text.back(), ' ') << parts.present << " " << form.text;
    }
  }
}

TEST(ParadigmTest, CountsFollowTheScreensOffered) {
  const ParadigmTables tables = loadParadigmTables();
  struct Case {
    VerbParts parts;
    std::size_t forms;
  };
  // The sums keep the order present, perfect, panel, nominal, periphrastic. The 84 slots are 7
  // tenses by 6 persons by 2 voices, the 30 are 5 tenses by 6 persons, the 90 add 3 genders to
  // that, and the 20 are 10 tenses by 2 voices. The 13 nominal forms are 5 from the present stem,
  // 1 from the perfect and 7 from the supine, so "amavi" alone gives 30 + 1. A supine alone gives
  // only the 10 active periphrastics, since the passive ones need the gerundive of the present.
  const std::vector<Case> cases = {
      // 84 present slots less the 13 "-" of the imperatives, 30 perfect, 90 panel, 13 nominal,
      // 20 periphrastic.
      {exampleVerbParts(1), 71 + 30 + 90 + 13 + 20},
      // A deponent: the passive block only, no active perfect, no perfect infinitive.
      {exampleVerbParts(7), 35 + 90 + 12 + 20},
      // A one-letter present: its table and the periphrastics' captions, no nominal screen.
      {{"o", "", "", Conjugation::First}, 71},
      {{"", "amavi", ""}, 30 + 1},
      {{"", "", "amatum"}, 90 + 7 + 10},
      {{}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(buildParadigm(verbOf(c.parts), tables, {}).forms().size(), c.forms)
        << c.parts.present;
  }
}

// The present-system forms keep the tail chosen when the verb was set; the perfect follows
// the choice as it is now. Both alternatives are marked.
TEST(ParadigmTest, EndingChoicesAndTheirMarks) {
  const ParadigmTables tables = loadParadigmTables();
  EndingChoice endings;
  // The verb must be set before the two switches below. It then holds the -ris tail while
  // buildParadigm receives -re and -ere, and this disagreement is what the test is about.
  const VerbState amo = verbOf(exampleVerbParts(1), endings);
  endings.switchPassiveTail();
  endings.switchPerfectPlural();
  const Paradigm paradigm = buildParadigm(amo, tables, endings);

  const Form* passive2 = paradigm.presentSystem(kPresentIndicative, kS2, Voice::Passive);
  ASSERT_NE(passive2, nullptr);
  EXPECT_EQ(passive2->text, "amaris");
  EXPECT_EQ(passive2->slot.variant, EndingVariant::Ris);
  const Form* plural3 = paradigm.perfectSystem(kPerfectIndicative, kP3);
  ASSERT_NE(plural3, nullptr);
  EXPECT_EQ(plural3->text, "amavere");
  EXPECT_EQ(plural3->slot.variant, EndingVariant::Ere);
  // The variant marks only a slot that has a pair. The same person in another tense, and another
  // person in the same tense and voice, stay None.
  EXPECT_EQ(paradigm.perfectSystem(kPluperfectIndicative, kP3)->slot.variant, EndingVariant::None);
  EXPECT_EQ(paradigm.presentSystem(kPresentIndicative, kS3, Voice::Passive)->slot.variant,
            EndingVariant::None);

  // Here the verb is set after the switches, so both steps agree on -re and the slot that read
  // "amaris" above now reads "amare".
  const Paradigm setWithRe = buildParadigm(verbOf(exampleVerbParts(1), endings), tables, endings);
  const Form* re = setWithRe.presentSystem(kPresentIndicative, kS2, Voice::Passive);
  ASSERT_NE(re, nullptr);
  EXPECT_EQ(re->text, "amare");
  EXPECT_EQ(re->slot.variant, EndingVariant::Re);
}

TEST(ParadigmTest, SlotsAreNamedAndCaptionedFromOneTable) {
  const ParadigmTables tables = loadParadigmTables();
  const Paradigm amo = buildParadigm(verbOf(exampleVerbParts(1)), tables, {});
  // Lookups return a pointer that is null when the slot has no form, hence the fatal check before
  // each first use.
  const Form* future = amo.presentSystem(kFutureIndicative, kP1, Voice::Active);
  ASSERT_NE(future, nullptr);
  EXPECT_EQ(future->text, "amabimus");
  EXPECT_EQ(future->slot.tense, (MoodTense{Mood::Indicative, Tense::Future}));
  EXPECT_EQ(captionOf(tables, future->slot), "Fut. ind.");

  const Form* imperative = amo.presentSystem(kFutureImperative, kP3, Voice::Active);
  ASSERT_NE(imperative, nullptr);
  EXPECT_EQ(imperative->slot.tense, (MoodTense{Mood::Imperative, Tense::Future}));
  EXPECT_EQ(captionOf(tables, imperative->slot), "Fut. imp.");
  // The imperative has no first person. Its slot is a "-" in the tables and must come back as
  // null, not as a form with that text.
  EXPECT_EQ(amo.presentSystem(kFutureImperative, kS1, Voice::Active), nullptr);

  // The panel lookup takes a gender as well, because the participle agrees with it: "amatae" for
  // the feminine plural.
  const Form* panel = amo.perfectPeriphrasis(kPluperfectSubjunctive, Gender::Feminine, kP2);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->text, "amatae essetis");
  EXPECT_EQ(captionOf(tables, panel->slot), "Plusc. subj.");

  // The periphrastic conjugations run through the indicative and subjunctive tenses, with
  // the first person singular of sum.
  const std::vector<std::string> expected = {
      "Pres. ind.", "Impf. ind.",  "Fut. ind.",  "Pres. subj.", "Impf. subj",
      "Perf. ind.", "Plusc. ind.", "Fut. perf.", "Perf. subj.", "Plusc. subj."};
  // Fatal, because the loop uses one index for both lists and would read past the shorter one. The
  // loop also fixes the order of the tenses, not just their captions.
  ASSERT_EQ(kPeriphrasticTenses.size(), expected.size());
  for (std::size_t line = 0; line < expected.size(); ++line) {
    const Form* active = amo.periphrastic(kPeriphrasticTenses[line], Voice::Active);
    ASSERT_NE(active, nullptr) << line;
    EXPECT_EQ(captionOf(tables, active->slot), expected[line]);
  }
  // The two voices rest on different participles: the active on "amaturus" from the supine, the
  // passive on "amandus" from the present.
  EXPECT_EQ(amo.periphrastic(kPresentIndicative, Voice::Active)->text, "amaturus sum");
  EXPECT_EQ(amo.periphrastic(kPluperfectSubjunctive, Voice::Passive)->text, "amandus fuissem");

  const std::vector<const Form*> supine = amo.nominalForms(FormStem::Supine);
  // The positions are part of what is tested, so the size is settled before any index is used.
  // Index 1 is declined as an adjective, while index 3 is not.
  ASSERT_EQ(supine.size(), 7u);
  EXPECT_EQ(supine[6]->slot.nominal, NominalKind::FuturePassiveInfinitive);
  EXPECT_EQ(captionOf(tables, supine[6]->slot), "Infinitivo futuro pasivo");
  EXPECT_EQ(supine[6]->text, "amatum iri");
  EXPECT_TRUE(isAdjective(*supine[1]->slot.nominal));
  EXPECT_FALSE(isAdjective(*supine[3]->slot.nominal));
}

// The voice words of the nominal forms and of the perfect panel follow the verb's kind: a
// deponent's -ri infinitive and its participle are active in meaning, a semideponent's
// participle too; without a present form nothing tells.
TEST(ParadigmTest, VoiceLabelsFollowDeponentsAndSemideponents) {
  const ParadigmTables tables = loadParadigmTables();
  using V = std::optional<Voice>;
  struct Case {
    VerbParts parts;
    V activeInfinitive, passiveInfinitive, participle, panel;
  };
  constexpr V kActive = Voice::Active;
  constexpr V kPassive = Voice::Passive;
  // The infinitive columns are named for the form, not the meaning. For utor they are therefore
  // swapped against amo, while gaudeo has the infinitives of amo and the participle and panel of
  // utor.
  const std::vector<Case> cases = {
      {exampleVerbParts(1), kActive, kPassive, kPassive, kPassive},
      {kUtor, kPassive, kActive, kActive, kActive},
      {kGaudeo, kActive, kPassive, kActive, kActive},
      {{"", "", "amatum"}, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const Paradigm paradigm = buildParadigm(verbOf(c.parts), tables, {});
    const auto present = paradigm.nominalForms(FormStem::Present);
    // The verb given by its supine alone has no present forms to index, so only its supine and
    // panel labels are checked.
    if (!c.parts.present.empty()) {
      ASSERT_EQ(present.size(), 5u) << c.parts.present;
      EXPECT_EQ(present[0]->slot.voice, c.activeInfinitive) << c.parts.present;
      EXPECT_EQ(present[1]->slot.voice, c.passiveInfinitive) << c.parts.present;
    }
    const auto supine = paradigm.nominalForms(FormStem::Supine);
    ASSERT_EQ(supine.size(), 7u) << c.parts.present;
    EXPECT_EQ(supine[1]->slot.voice, c.participle) << c.parts.present;
    EXPECT_EQ(supine[3]->slot.voice, c.participle) << c.parts.present;
    // The supine itself, at index 0, carries no voice for any kind of verb.
    EXPECT_EQ(supine[0]->slot.voice, std::nullopt) << c.parts.present;
    EXPECT_EQ(paradigm.perfectPeriphrasis(kPerfectIndicative, Gender::Masculine, kS1)->slot.voice,
              c.panel)
        << c.parts.present;
  }
}

// A one-letter supine has no stem to keep: its nominal forms are the bare suffixes. Alone it
// is too short for the nominal-forms screen, which then has no forms.
TEST(ParadigmTest, OneLetterSupineLeavesTheBareSuffixes) {
  const ParadigmTables tables = loadParadigmTables();
  // The perfect "x" is there only to make the nominal screen available. Dropping the ending from
  // "s" leaves an empty stem, so the participle is "us" and the panel form "us sum".
  const Paradigm withPerfect = buildParadigm(verbOf({"", "x", "s"}), tables, {});
  const auto supine = withPerfect.nominalForms(FormStem::Supine);
  ASSERT_EQ(supine.size(), 7u);
  EXPECT_EQ(supine[0]->text, "um, u");
  EXPECT_EQ(supine[2]->text, "urus, a, um");
  EXPECT_EQ(withPerfect.perfectPeriphrasis(kPerfectIndicative, Gender::Masculine, kS1)->text,
            "us sum");
  EXPECT_FALSE(buildParadigm(verbOf({"", "", "s"}), tables, {}).has(FormSystem::Nominal));
}

TEST(ParadigmTest, ModelVerbsOfTheFiveParadigms) {
  const ParadigmTables tables = loadParadigmTables();
  const std::vector<std::string> expected = {"amo", "moneo", "dico", "capio", "audio"};
  // The expected verbs are matched by position, so their order must follow kConjugations and their
  // number must not be smaller.
  for (std::size_t i = 0; i < kConjugations.size(); ++i) {
    const Paradigm paradigm = buildParadigm(verbOf(modelVerbParts(kConjugations[i])), tables, {});
    const Form* first = paradigm.presentSystem(kPresentIndicative, kS1, Voice::Active);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, expected[i]);
  }
}

}  // namespace
}  // namespace nivoru
