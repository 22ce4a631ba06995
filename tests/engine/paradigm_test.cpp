// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/paradigm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ending_choice.h"
#include "engine/paradigm_tables.h"
#include "engine/verb_state.h"

namespace nivoru {
namespace {

// Checks how a verb's principal parts become its complete paradigm. verbOf runs setVerb over the
// parts to get a VerbState; buildParadigm joins that state with the ending tables and an
// EndingChoice, and the tests then look forms up by tense, person and voice, or by stem. The
// ending choice enters twice: setVerb fixes the passive tail, while buildParadigm reads the
// perfect plural, so a test that wants both alternatives hands the same choice to both. Persons
// run from 1 to 3 in the singular and from 4 to 6 in the plural.
VerbState verbOf(const VerbParts& parts, const EndingChoice& endings = {}) {
  VerbState verb;
  setVerb(verb, parts, endings);
  return verb;
}

// A deponent has no active perfect, so the second part is empty and the third holds the
// participle.
const VerbParts kUtor = {"utor", "", "usus", Conjugation::Third};
// Serves below as the semideponent: its present infinitives are labelled like those of amo, its
// participle like that of utor.
const VerbParts kGaudeo = exampleVerbParts(8);

TEST(EndingChoiceTest, EachChoiceReplacesOnlyItsEndings) {
  const ParadigmTables tables = loadParadigmTables();
  // The second person singular passive is the person whose ending has the -ris/-re pair.
  const auto passive2 = [](PresentTense tense) { return formSlot(tense, 2, FormVoice::Passive); };
  struct Case {
    int row;
    Conjugation conjugation;
    const char* ris;
    const char* re;
  };
  // The alternatives differ in the tail alone: "aberis" becomes "abere", with the "abe" before it
  // untouched. The last two rows hold the same text in both columns, so a replacement that reached
  // too far would show there.
  const std::vector<Case> cases = {
      {passive2(PresentTense::PresentIndicative), Conjugation::First, "aris", "are"},
      {passive2(PresentTense::FutureIndicative), Conjugation::First, "aberis", "abere"},
      {passive2(PresentTense::ImperfectSubjunctive), Conjugation::Second, "reris", "rere"},
      {passive2(PresentTense::PresentSubjunctive), Conjugation::ThirdMixed, "iaris", "iare"},
      // The imperatives have no -ris/-re pair, nor has any other person.
      {passive2(PresentTense::PresentImperative), Conjugation::First, "are", "are"},
      {formSlot(PresentTense::PresentIndicative, 3, FormVoice::Passive), Conjugation::First, "atur",
       "atur"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(presentEnding(tables, PassiveTail::Ris, c.row, c.conjugation), c.ris) << c.row;
    EXPECT_EQ(presentEnding(tables, PassiveTail::Re, c.row, c.conjugation), c.re) << c.row;
  }
  // Slot (1, 6) is the third person plural of the perfect, which has the -erunt/-ere pair; (2, 6)
  // is that of the pluperfect, where "erant" must survive the Ere choice.
  EXPECT_EQ(perfectEnding(tables, PerfectPlural::Erunt, perfectSlot(1, 6)), "erunt");
  EXPECT_EQ(perfectEnding(tables, PerfectPlural::Ere, perfectSlot(1, 6)), "ere");
  EXPECT_EQ(perfectEnding(tables, PerfectPlural::Ere, perfectSlot(2, 6)), "erant");

  EndingChoice choice;
  choice.switchPassiveTail();
  choice.switchPerfectPlural();
  // The short tail is kept at the width of "is", so its text is "e" and a blank.
  EXPECT_EQ(passiveTailText(tables, choice.passiveTail), "e ");
  EXPECT_EQ(perfectPluralText(tables, choice.perfectPlural), "ere");
  choice.switchPassiveTail();
  choice.switchPerfectPlural();
  // Each switch undoes itself when repeated, so two of both lead back to the default, -ris and
  // -erunt.
  EXPECT_EQ(choice, EndingChoice{});
  EXPECT_EQ(passiveTailText(tables, choice.passiveTail), "is");
  EXPECT_EQ(perfectPluralText(tables, choice.perfectPlural), "erunt");
}

// Gender and number pick the ending; the person matters only as singular (1 to 3) or plural (4 to
// 6). The blank at the end belongs to the result, where a form of sum follows, as in "amatae
// essetis".
TEST(ParadigmTest, ParticiplesByGenderAndNumber) {
  const VerbState amo = verbOf(exampleVerbParts(1));
  struct Case {
    FormGender gender;
    int person;
    const char* participle;
  };
  const std::vector<Case> cases = {
      {FormGender::Masculine, 1, "amatus "}, {FormGender::Feminine, 3, "amata "},
      {FormGender::Neuter, 2, "amatum "},    {FormGender::Masculine, 4, "amati "},
      {FormGender::Feminine, 5, "amatae "},  {FormGender::Neuter, 6, "amata "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(perfectParticiple(amo, c.gender, c.person), c.participle) << c.person;
  }
}

// No form is a "-" slot, an empty text or padded with blanks, even with the -re tail or where
// an empty stem meets an empty ending.
TEST(ParadigmTest, EveryFormIsAsShown) {
  const ParadigmTables tables = loadParadigmTables();
  // The -re tail is stored with a blank after it, so this choice is the one that would leave
  // padding at the end of a form if the blank were not removed.
  EndingChoice re;
  re.switchPassiveTail();
  // "eo" put in the second conjugation loses one letter, as moneo does, and leaves the stem "e";
  // "o" leaves no stem, so its present forms are bare endings such as "as".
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

// A missing part takes its block of forms with it, so the total is a sum of blocks. The perfect
// alone gives 30 forms and its infinitive. The supine alone gives the panel, 7 nominal forms and
// the 10 active periphrastics; the passive ones need the gerundive, which comes from the present
// stem.
TEST(ParadigmTest, CountsFollowTheScreensOffered) {
  const ParadigmTables tables = loadParadigmTables();
  struct Case {
    VerbParts parts;
    std::size_t forms;
  };
  // The deponent's 35 are the 42 passive slots less the 7 "-" among its imperatives, 4 in the
  // present and 3 in the future. The panel's 90 are 5 tenses by 3 genders by 6 persons.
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
  // The verb must be set before the switches: its state takes the -ris tail here, and the later
  // change reaches only what buildParadigm reads from endings.
  const VerbState amo = verbOf(exampleVerbParts(1), endings);
  endings.switchPassiveTail();
  endings.switchPerfectPlural();
  const Paradigm paradigm = buildParadigm(amo, tables, endings);

  const Form* passive2 =
      paradigm.presentSystem(PresentTense::PresentIndicative, 2, FormVoice::Passive);
  // Ends the test on a null pointer, before the lines below read through it.
  ASSERT_NE(passive2, nullptr);
  EXPECT_EQ(passive2->text, "amaris");
  EXPECT_EQ(passive2->slot.variant, EndingVariant::Ris);
  const Form* plural3 = paradigm.perfectSystem(1, 6);
  ASSERT_NE(plural3, nullptr);
  EXPECT_EQ(plural3->text, "amavere");
  EXPECT_EQ(plural3->slot.variant, EndingVariant::Ere);
  // The mark goes on forms that have an alternative, so "amaverant" and "amatur" carry None.
  EXPECT_EQ(paradigm.perfectSystem(2, 6)->slot.variant, EndingVariant::None);
  EXPECT_EQ(
      paradigm.presentSystem(PresentTense::PresentIndicative, 3, FormVoice::Passive)->slot.variant,
      EndingVariant::None);

  // Set anew after the switch, the same verb takes the other tail: "am" with "are" gives "amare",
  // where the state set earlier still gives "amaris".
  const Paradigm setWithRe = buildParadigm(verbOf(exampleVerbParts(1), endings), tables, endings);
  const Form* re = setWithRe.presentSystem(PresentTense::PresentIndicative, 2, FormVoice::Passive);
  ASSERT_NE(re, nullptr);
  EXPECT_EQ(re->text, "amare");
  EXPECT_EQ(re->slot.variant, EndingVariant::Re);
}

TEST(ParadigmTest, SlotsAreNamedAndCaptionedFromOneTable) {
  const ParadigmTables tables = loadParadigmTables();
  const Paradigm amo = buildParadigm(verbOf(exampleVerbParts(1)), tables, {});
  const Form* future = amo.presentSystem(PresentTense::FutureIndicative, 4, FormVoice::Active);
  ASSERT_NE(future, nullptr);
  EXPECT_EQ(future->text, "amabimus");
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(future->slot.tense, (MoodTense{Mood::Indicative, Tense::Future}));
  EXPECT_EQ(captionOf(tables, future->slot), "Fut. ind.");

  const Form* imperative = amo.presentSystem(PresentTense::FutureImperative, 6, FormVoice::Active);
  ASSERT_NE(imperative, nullptr);
  EXPECT_EQ(imperative->slot.tense, (MoodTense{Mood::Imperative, Tense::Future}));
  EXPECT_EQ(captionOf(tables, imperative->slot), "Fut. imp.");
  // The imperative has no first person; its "-" slot is left out of the paradigm, so the lookup
  // gives a null pointer.
  EXPECT_EQ(amo.presentSystem(PresentTense::FutureImperative, 1, FormVoice::Active), nullptr);

  // Tense 5 of the panel is the pluperfect subjunctive and person 5 the second plural, hence
  // "amatae" with "essetis".
  const Form* panel = amo.perfectPeriphrasis(5, FormGender::Feminine, 5);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->text, "amatae essetis");
  EXPECT_EQ(captionOf(tables, panel->slot), "Plusc. subj.");

  // The periphrastic conjugations run through the indicative and subjunctive tenses, with
  // the first person singular of sum.
  const std::vector<std::string> expected = {
      "Pres. ind.", "Impf. ind.",  "Fut. ind.",  "Pres. subj.", "Impf. subj",
      "Perf. ind.", "Plusc. ind.", "Fut. perf.", "Perf. subj.", "Plusc. subj."};
  // The count starts at 0, and expected is indexed with it unchecked, so it must hold
  // kPeriphrasticTenseCount captions in the same order.
  for (int line = 0; line < kPeriphrasticTenseCount; ++line) {
    const Form* active = amo.periphrastic(line, FormLabelVoice::Active);
    ASSERT_NE(active, nullptr) << line;
    EXPECT_EQ(captionOf(tables, active->slot), expected[static_cast<std::size_t>(line)]);
  }
  // The first and the last tense show what the two voices are made of: the future participle for
  // the active, the gerundive for the passive.
  EXPECT_EQ(amo.periphrastic(0, FormLabelVoice::Active)->text, "amaturus sum");
  EXPECT_EQ(amo.periphrastic(9, FormLabelVoice::Passive)->text, "amandus fuissem");

  const std::vector<const Form*> supine = amo.nominalForms(FormStem::Supine);
  // The size is settled before the fixed positions are read; 6 is the last of them.
  ASSERT_EQ(supine.size(), 7u);
  EXPECT_EQ(supine[6]->slot.nominal, NominalKind::FuturePassiveInfinitive);
  EXPECT_EQ(captionOf(tables, supine[6]->slot), "Infinitivo futuro pasivo");
  EXPECT_EQ(supine[6]->text, "amatum iri");
  EXPECT_TRUE(isAdjective(supine[1]->slot.nominal));
  EXPECT_FALSE(isAdjective(supine[3]->slot.nominal));
}

// The voice words of the nominal forms and of the perfect panel follow the verb's kind: a
// deponent's -ri infinitive and its participle are active in meaning, a semideponent's
// participle too; without a present form nothing tells.
TEST(ParadigmTest, VoiceLabelsFollowDeponentsAndSemideponents) {
  const ParadigmTables tables = loadParadigmTables();
  struct Case {
    VerbParts parts;
    // The first two are named after the form in an ordinary verb, not after the label expected:
    // for utor the infinitive at place 0 is Passive and "uti", at place 1, is Active.
    FormLabelVoice activeInfinitive, passiveInfinitive, participle, panel;
  };
  using V = FormLabelVoice;
  const std::vector<Case> cases = {
      {exampleVerbParts(1), V::Active, V::Passive, V::Passive, V::Passive},
      {kUtor, V::Passive, V::Active, V::Active, V::Active},
      {kGaudeo, V::Active, V::Passive, V::Active, V::Active},
      {{"", "", "amatum"}, V::None, V::None, V::None, V::None},
  };
  for (const Case& c : cases) {
    const Paradigm paradigm = buildParadigm(verbOf(c.parts), tables, {});
    const auto present = paradigm.nominalForms(FormStem::Present);
    // Without a present there are no present infinitives to look at, while the supine forms below
    // are there for all four verbs.
    if (!c.parts.present.empty()) {
      ASSERT_EQ(present.size(), 5u) << c.parts.present;
      EXPECT_EQ(present[0]->slot.voice, c.activeInfinitive) << c.parts.present;
      EXPECT_EQ(present[1]->slot.voice, c.passiveInfinitive) << c.parts.present;
    }
    const auto supine = paradigm.nominalForms(FormStem::Supine);
    ASSERT_EQ(supine.size(), 7u) << c.parts.present;
    EXPECT_EQ(supine[1]->slot.voice, c.participle) << c.parts.present;
    EXPECT_EQ(supine[3]->slot.voice, c.participle) << c.parts.present;
    // The supine itself has no voice, whatever the verb's kind.
    EXPECT_EQ(supine[0]->slot.voice, FormLabelVoice::None) << c.parts.present;
    EXPECT_EQ(paradigm.perfectPeriphrasis(1, FormGender::Masculine, 1)->slot.voice, c.panel)
        << c.parts.present;
  }
}

// A one-letter supine has no stem to keep: its nominal forms are the bare suffixes. Alone it
// is too short for the nominal-forms screen, which then has no forms.
TEST(ParadigmTest, OneLetterSupineLeavesTheBareSuffixes) {
  const ParadigmTables tables = loadParadigmTables();
  // The supine stem drops two letters, so "s" leaves nothing; the perfect "x" is there to make the
  // nominal screen available.
  const Paradigm withPerfect = buildParadigm(verbOf({"", "x", "s"}), tables, {});
  const auto supine = withPerfect.nominalForms(FormStem::Supine);
  ASSERT_EQ(supine.size(), 7u);
  EXPECT_EQ(supine[0]->text, "um, u");
  EXPECT_EQ(supine[2]->text, "urus, a, um");
  EXPECT_EQ(withPerfect.perfectPeriphrasis(1, FormGender::Masculine, 1)->text, "us sum");
  EXPECT_FALSE(buildParadigm(verbOf({"", "", "s"}), tables, {}).has(FormSystem::Nominal));
}

TEST(ParadigmTest, ModelVerbsOfTheFiveParadigms) {
  const ParadigmTables tables = loadParadigmTables();
  const std::vector<std::string> expected = {"amo", "moneo", "dico", "capio", "audio"};
  // expected follows the order of kConjugations, with capio, the mixed third, before audio, so a
  // change of order has to be made in both.
  for (std::size_t i = 0; i < kConjugations.size(); ++i) {
    const Paradigm paradigm = buildParadigm(verbOf(modelVerbParts(kConjugations[i])), tables, {});
    const Form* first =
        paradigm.presentSystem(PresentTense::PresentIndicative, 1, FormVoice::Active);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, expected[i]);
  }
}

}  // namespace
}  // namespace nivoru
