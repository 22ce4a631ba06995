// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <vector>

#include "engine/paradigm_tables.h"
#include "engine/verb_state.h"

// Every form of the current verb that the conjugation screens show, as data: one record a
// form, labelled with the captions the screens put beside it.
namespace nivoru {

enum class FormSystem { Present, Perfect, Nominal, Periphrastic };

// The voice a record is labelled with; None where the screens name none.
enum class FormLabelVoice { None, Active, Passive };

enum class FormGender { None, Masculine, Feminine, Neuter };

// The principal part a form is built on, as the nominal-forms screen groups them.
enum class FormStem { Present, Perfect, Supine };

struct FormRecord {
  FormSystem system = FormSystem::Present;
  // The tense caption of the tables ("Pres. ind.", "Plusc. subj.") or the nominal form's
  // caption without its voice word ("Infinitivo presente").
  std::string tense;
  FormLabelVoice voice = FormLabelVoice::None;
  int person = 0;  // 1..6 in the order of the person labels, 0 for a nominal form
  FormGender gender = FormGender::None;
  std::string form;  // as shown, without the blanks that pad it
  FormStem stem = FormStem::Present;

  bool operator==(const FormRecord&) const = default;
};

// The perfect participle in the gender (masculine, feminine, neuter) and number of person
// 1..6, with the blank that joins it to a form of sum: "amatus ", "amatae ", "amata ".
std::string perfectParticiple(const VerbState& verb, FormGender gender, int person);

// Which screens the main menu offers for the verb; a form on a screen that is not offered is
// not one the person can see.
bool offersPresentSystem(const VerbState& verb);
bool offersPerfectSystem(const VerbState& verb);
bool offersNominalForms(const VerbState& verb);
bool offersPeriphrastics(const VerbState& verb);

// The forms of the present-system table, the perfect-system table with every gender and
// person of its passive panel, the nominal forms and the periphrastic conjugations, in that
// order. Slots without a form ("-") and empty ones are left out. As on the screens, the
// present-system forms are those built when the verb was set and the rest are built from the
// tables as they are now.
std::vector<FormRecord> listForms(const VerbState& verb, const ParadigmTables& tables);

}  // namespace nivoru
