// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ending_choice.h"
#include "engine/paradigm_tables.h"
#include "engine/verb_state.h"

// Every form of the current verb, built once, as data in named slots. The screens, the text
// output of nivoru-forms and the analysis all read it; none of them builds a form.
namespace nivoru {

// Which screen's table a form belongs to.
enum class FormSystem { Present, Perfect, Nominal, Periphrastic };

// The principal part a form is built on, as the nominal-forms screen groups them.
enum class FormStem { Present, Perfect, Supine };

enum class Mood { None, Indicative, Subjunctive, Imperative };
enum class Tense { None, Present, Imperfect, Future, Perfect, Pluperfect, FuturePerfect };

struct MoodTense {
  Mood mood = Mood::None;
  Tense tense = Tense::None;
  bool operator==(const MoodTense&) const = default;
};

// The present-system tenses in the order of their blocks in the ending table (PresentTense),
// the perfect-system tenses in the order of the perfect endings (tense 1..5 of perfectSlot),
// and the tenses of the periphrastic conjugations: both lists without the imperatives.
inline constexpr std::array<MoodTense, kPresentTenseCount> kPresentSystemTenses = {{
    {Mood::Indicative, Tense::Present},
    {Mood::Indicative, Tense::Imperfect},
    {Mood::Indicative, Tense::Future},
    {Mood::Subjunctive, Tense::Present},
    {Mood::Subjunctive, Tense::Imperfect},
    {Mood::Imperative, Tense::Present},
    {Mood::Imperative, Tense::Future},
}};
inline constexpr std::array<MoodTense, kPerfectTenseCount> kPerfectSystemTenses = {{
    {Mood::Indicative, Tense::Perfect},
    {Mood::Indicative, Tense::Pluperfect},
    {Mood::Indicative, Tense::FuturePerfect},
    {Mood::Subjunctive, Tense::Perfect},
    {Mood::Subjunctive, Tense::Pluperfect},
}};
inline constexpr int kPeriphrasticTenseCount = 10;
inline constexpr std::array<MoodTense, kPeriphrasticTenseCount> kPeriphrasticTenses = {{
    kPresentSystemTenses[0],
    kPresentSystemTenses[1],
    kPresentSystemTenses[2],
    kPresentSystemTenses[3],
    kPresentSystemTenses[4],
    kPerfectSystemTenses[0],
    kPerfectSystemTenses[1],
    kPerfectSystemTenses[2],
    kPerfectSystemTenses[3],
    kPerfectSystemTenses[4],
}};

constexpr MoodTense moodTenseOf(PresentTense tense) {
  return kPresentSystemTenses[static_cast<std::size_t>(tense)];
}
// Perfect-system tense 1..5.
constexpr MoodTense perfectMoodTense(int tense) {
  return kPerfectSystemTenses[static_cast<std::size_t>(tense - 1)];
}

// The voice a form is labelled with: the word its caption carries, or None where the caption
// names it already or there is none. A deponent's forms are labelled by their meaning.
enum class FormLabelVoice { None, Active, Passive };

enum class FormGender { None, Masculine, Feminine, Neuter };
inline constexpr std::array<FormGender, 3> kGenders = {FormGender::Masculine, FormGender::Feminine,
                                                       FormGender::Neuter};

enum class FormNumber { None, Singular, Plural };
enum class FormCase { None, Nominative, Genitive, Dative, Accusative, Ablative, Vocative };

// The nominal forms, one kind per line of the nominal-forms screen. A form of the present
// infinitive is told apart by its voice.
enum class NominalKind {
  None,  // a finite form
  PresentInfinitive,
  Gerund,
  PresentParticiple,
  Gerundive,
  Supine,
  PerfectParticiple,
  FutureParticiple,
  PerfectInfinitive,  // amavisse on the perfect stem, amatum esse on the supine
  FutureInfinitive,
  FuturePerfectInfinitive,
  FuturePassiveInfinitive,
};

// Whether the kind is a verbal adjective, shown in the second column of the nominal forms.
bool isAdjective(NominalKind kind);

// Which of two alternative endings a form has; None where its slot has no alternative.
// Alternative is a less usual form beside the usual one (amanti beside amante, forem beside
// essem), Older the -und- of faciundus beside faciendus or dice beside dic.
enum class EndingVariant { None, Ris, Re, Erunt, Ere, Alternative, Older };

struct FormSlot {
  FormSystem system = FormSystem::Present;
  FormStem stem = FormStem::Present;
  MoodTense tense;  // None for a nominal form
  FormLabelVoice voice = FormLabelVoice::None;
  int person = 0;  // 1..6 (s1 s2 s3 p1 p2 p3); 0 for a nominal form
  FormGender gender = FormGender::None;
  NominalKind nominal = NominalKind::None;
  // In a paradigm a nominal form is given in its citation form ("amandus, a, um"), without
  // case or number; the declined forms of the readings (engine/readings.h) have them.
  FormCase grammaticalCase = FormCase::None;
  FormNumber number = FormNumber::None;
  EndingVariant variant = EndingVariant::None;
  bool syncopated = false;  // amasti for amavisti: only among the readings
  // A form the tables build that no text has (gaudeor, a deponent's infinitive in -re):
  // marked in the forms data, never a reading.
  bool theoretical = false;

  bool operator==(const FormSlot&) const = default;
};

struct Form {
  FormSlot slot;
  std::string text;  // as shown, without padding blanks; never empty, never "-"

  bool operator==(const Form&) const = default;
};

// The forms of one verb in the order of the screens: the present-system table, the
// perfect-system table and every gender and person of its passive panel, the nominal forms,
// the periphrastic conjugations. Slots without a form are left out.
class Paradigm {
 public:
  const std::vector<Form>& forms() const { return forms_; }
  void add(const FormSlot& slot, const std::string& text);
  // Lets mark change each form's slot in place (a mark the screens do not read).
  template <typename Mark>
  void markEach(Mark mark) {
    for (Form& form : forms_) mark(form.slot);
  }

  // The form of a slot, or null where the verb has none. person 1..6.
  const Form* presentSystem(PresentTense tense, int person, FormVoice voice) const;
  const Form* perfectSystem(int tense, int person) const;  // tense 1..5
  // The periphrasis of the perfect-system panel: participle and a form of sum.
  const Form* perfectPeriphrasis(int tense, FormGender gender, int person) const;
  // Line 0..9 of the periphrastic conjugations, active (future participle) or passive
  // (gerundive).
  const Form* periphrastic(int line, FormLabelVoice voice) const;
  // The nominal forms built on one part, in the screen's order.
  std::vector<const Form*> nominalForms(FormStem stem) const;

  bool has(FormSystem system, FormStem stem) const;
  bool has(FormSystem system) const;

 private:
  template <typename Matches>
  const Form* find(Matches matches) const;

  std::vector<Form> forms_;
};

// The form of sum that follows the participle on line 0..9 of the periphrastic conjugations.
const std::string& periphrasticAuxiliary(const ParadigmTables& tables, int line);

// The form's text, or "-" as the tables show a slot without a form.
inline std::string textOrNoForm(const Form* form) { return form ? form->text : kNoForm; }

// Builds every form of the verb. The present-system forms use the endings chosen when the
// verb was set, the others the endings chosen now. Only the screens the main menu offers for
// the verb have forms.
// Left: without the forms of two words (amatus sum, amaturus sum), which a reader of a text
// never meets as one word and the analysis would only build to drop.
enum class Periphrases { Included, Left };
Paradigm buildParadigm(const VerbState& verb, const ParadigmTables& tables,
                       const EndingChoice& endings,
                       Periphrases periphrases = Periphrases::Included);

// The caption of a tense ("Pres. ind.", "Plusc. subj.") or of a nominal form without its
// voice word ("Infinitivo presente"): one table for the screens and the text output.
const std::string& tenseCaption(const ParadigmTables& tables, const MoodTense& tense);
const std::string& captionOf(const ParadigmTables& tables, const FormSlot& slot);
// The voice word after a caption: " activo", " pasivo" or nothing.
const char* voiceWord(FormLabelVoice voice);
// More captions the screens and the text output share, in code page 437 like the tables:
// "masculino" ..., the part a group of nominal forms is built on ("presente", "perfecto",
// "supino") and the heads of the periphrastic columns ("Perífrasis activas" ...).
const char* genderCaption(FormGender gender);
const char* stemCaption(FormStem stem);
const char* periphrasisCaption(FormLabelVoice voice);
// The headings of the present-system and perfect-system tables: "Tema de presente en -a (1ª),
// formas activas y pasivas." (a deponent's only pasivas) and "Tema de perfecto", with
// " activo" where a supine adds the passive.
std::string presentSystemHeading(const ParadigmTables& tables, const VerbState& verb);
std::string perfectSystemHeading(const VerbState& verb);

// The perfect participle in the gender and number of person 1..6, with the blank that joins
// it to a form of sum: "amatus ", "amatae ", "amata ".
std::string perfectParticiple(const VerbState& verb, FormGender gender, int person);

// Which screens the main menu offers for the verb; a form on a screen that is not offered is
// not one the person can see.
bool offersPresentSystem(const VerbState& verb);
bool offersPerfectSystem(const VerbState& verb);
bool offersNominalForms(const VerbState& verb);
bool offersPeriphrastics(const VerbState& verb);

}  // namespace nivoru
