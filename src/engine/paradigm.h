// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ending_choice.h"
#include "engine/grammar.h"
#include "engine/paradigm_tables.h"
#include "engine/verb_state.h"

// Every form of the current verb, built once, as data in named slots. The screens, the text
// output of nivoru-forms and the analysis all read it; none of them builds a form.
namespace nivoru {

// Which screen's table a form belongs to.
enum class FormSystem { Present, Perfect, Nominal, Periphrastic };

// The principal part a form is built on, as the nominal-forms screen groups them.
enum class FormStem { Present, Perfect, Supine };

// Whether the kind is a verbal adjective, shown in the second column of the nominal forms.
bool isAdjective(NominalKind kind);

// Which of two alternative endings a form has; None where its slot has no alternative.
// Alternative is a less usual form beside the usual one (amanti beside amante, forem beside
// essem), Older the -und- of faciundus beside faciendus or dice beside dic.
enum class EndingVariant { None, Ris, Re, Erunt, Ere, Alternative, Older };

// A feature the slot lacks has no value: a nominal form has no tense or person, a finite form
// no nominal kind or case.
struct FormSlot {
  FormSystem system = FormSystem::Present;
  FormStem stem = FormStem::Present;
  std::optional<MoodTense> tense;
  // The voice the form is labelled with: the word its caption carries, or none where the
  // caption names it already or there is none. A deponent's forms are labelled by their
  // meaning.
  std::optional<Voice> voice;
  std::optional<Person> person;
  std::optional<Number> number;
  std::optional<Gender> gender;
  std::optional<NominalKind> nominal;
  // In a paradigm a nominal form is given in its citation form ("amandus, a, um"), without
  // case or number; the declined forms of the readings (engine/readings.h) have them.
  std::optional<Case> grammaticalCase;
  EndingVariant variant = EndingVariant::None;
  bool syncopated = false;  // amasti for amavisti: only among the readings
  // A form the tables build that no text has (gaudeor, a deponent's infinitive in -re):
  // marked in the forms data, never a reading.
  bool theoretical = false;

  // Whether the slot is of this person and number.
  bool is(PersonNumber personNumber) const;
  bool operator==(const FormSlot&) const = default;
  // In some order, so that slots may be keys: every member counts, as for ==.
  bool operator<(const FormSlot& other) const;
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
  void add(const FormSlot& slot, std::string text);
  void reserve(std::size_t forms) { forms_.reserve(forms); }
  // Lets mark change each form's slot in place (a mark the screens do not read).
  template <typename Mark>
  void markEach(Mark mark) {
    for (Form& form : forms_) mark(form.slot);
  }

  // The form of a slot, or null where the verb has none.
  const Form* presentSystem(const MoodTense& tense, PersonNumber person, Voice voice) const;
  const Form* perfectSystem(const MoodTense& tense, PersonNumber person) const;
  // The periphrasis of the perfect-system panel: participle and a form of sum.
  const Form* perfectPeriphrasis(const MoodTense& tense, Gender gender, PersonNumber person) const;
  // A tense of the periphrastic conjugations, active (future participle) or passive
  // (gerundive).
  const Form* periphrastic(const MoodTense& tense, Voice voice) const;
  // The nominal forms built on one part, in the screen's order.
  std::vector<const Form*> nominalForms(FormStem stem) const;

  bool has(FormSystem system, FormStem stem) const;
  bool has(FormSystem system) const;

 private:
  template <typename Matches>
  const Form* find(Matches matches) const;

  std::vector<Form> forms_;
};

// The form of sum that follows the participle in a tense of the periphrastic conjugations.
const std::string& periphrasticAuxiliary(const ParadigmTables& tables, const MoodTense& tense);

// The form's text, or "-" as the tables show a slot without a form.
inline std::string textOrNoForm(const Form* form) { return form ? form->text : kNoForm; }

// Builds every form of the verb. The present-system forms use the endings chosen when the
// verb was set, the others the endings chosen now. Only the screens the main menu offers for
// the verb have forms.
// Left: without the forms of two words (amatus sum, amaturus sum), which a reader of a text
// never meets as one word and the analysis would only build to drop.
enum class Periphrases { Included, Left };
// Which finite systems to build: the analysis of a word found by a verb's perfect stem needs
// none of its present system, and the other way round. The nominal forms are always built.
struct FiniteSystems {
  bool present = true;
  bool perfect = true;
  bool operator==(const FiniteSystems&) const = default;
};
Paradigm buildParadigm(const VerbState& verb, const ParadigmTables& tables,
                       const EndingChoice& endings, Periphrases periphrases = Periphrases::Included,
                       FiniteSystems systems = {});

// The caption of a form's tense ("Pres. ind.", "Plusc. subj.") or of its nominal kind
// without its voice word ("Infinitivo presente"): one table for the screens and the text
// output.
const std::string& captionOf(const ParadigmTables& tables, const FormSlot& slot);
// The voice word after a caption: " activo", " pasivo" or nothing.
const char* voiceWord(std::optional<Voice> voice);
// More captions the screens and the text output share, in code page 437 like the tables:
// "masculino" ..., the part a group of nominal forms is built on ("presente", "perfecto",
// "supino") and the heads of the periphrastic columns ("Perífrasis activas" ...).
const char* genderCaption(Gender gender);
const char* stemCaption(FormStem stem);
const char* periphrasisCaption(Voice voice);
// The headings of the present-system and perfect-system tables: "Tema de presente en -a (1ª),
// formas activas y pasivas." (a deponent's only pasivas) and "Tema de perfecto", with
// " activo" where a supine adds the passive.
std::string presentSystemHeading(const VerbState& verb);
std::string perfectSystemHeading(const VerbState& verb);

// The perfect participle in a gender and number, with the blank that joins it to a form of
// sum: "amatus ", "amatae ", "amata ".
std::string perfectParticiple(const VerbState& verb, Gender gender, Number number);

// Which screens the main menu offers for the verb; a form on a screen that is not offered is
// not one the person can see.
bool offersPresentSystem(const VerbState& verb);
bool offersPerfectSystem(const VerbState& verb);
bool offersNominalForms(const VerbState& verb);
bool offersPeriphrastics(const VerbState& verb);

}  // namespace nivoru
