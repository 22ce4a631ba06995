// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/readings.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/declension.h"

namespace nivoru {
namespace {

namespace decl = declension;

std::string_view firstWord(const std::string& text) {
  const std::size_t end = text.find_first_of(", ");
  return std::string_view(text).substr(0, end == std::string::npos ? text.size() : end);
}

std::string_view withoutLast(std::string_view text, std::size_t n) {
  return text.size() < n ? std::string_view() : text.substr(0, text.size() - n);
}

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The declined forms a nominal citation stands for; all of them, or only those the citation
// names (cited).
std::vector<decl::DeclinedForm> declined(const Form& form, bool cited) {
  const std::string_view head = firstWord(form.text);
  std::vector<decl::DeclinedForm> forms;
  const NominalKind kind = *form.slot.nominal;
  switch (kind) {
    case NominalKind::Gerund: forms = decl::declineGerund(head); break;
    case NominalKind::PresentParticiple: {
      forms = decl::declinePresentParticiple(head);
      // A citation with a whole genitive (iens, euntis) has another stem in the other cases.
      const std::size_t comma = form.text.find(", ");
      const std::string_view genitive = comma == std::string::npos
                                            ? std::string_view()
                                            : std::string_view(form.text).substr(comma + 2);
      if (genitive.size() > 4 && endsWith(genitive, "ntis") && endsWith(head, "ns")) {
        const std::string from = std::string(withoutLast(head, 2)) + "nt";
        const std::string to(withoutLast(genitive, 2));
        for (decl::DeclinedForm& f : forms) {
          if (f.form.starts_with(from)) f.form = to + f.form.substr(from.size());
        }
      }
      break;
    }
    case NominalKind::Supine:
      if (endsWith(head, "um")) forms = decl::supines(withoutLast(head, 2));
      break;
    case NominalKind::Gerundive:
    case NominalKind::PerfectParticiple:
    case NominalKind::FutureParticiple: {
      if (!endsWith(head, "us")) break;
      forms = decl::declineFirstSecond(withoutLast(head, 2), kind);
      break;
    }
    default: break;
  }
  if (!cited) return forms;
  // The citation names the nominative singular of each gender (amandus, a, um), or for the
  // present participle the nominative and genitive (amans, ntis), for the gerund and the
  // supine every case it has.
  std::vector<decl::DeclinedForm> named;
  for (const decl::DeclinedForm& f : forms) {
    if (f.variant || f.number != Number::Singular) continue;
    const bool participle = kind == NominalKind::PresentParticiple;
    const bool headCase = f.grammaticalCase == Case::Nominative ||
                          (participle && f.grammaticalCase == Case::Genitive) ||
                          kind == NominalKind::Gerund || kind == NominalKind::Supine;
    // One present participle for all genders: the masculine stands for them.
    if (participle && f.gender != Gender::Masculine) continue;
    if (headCase) named.push_back(f);
  }
  return named;
}

Form declinedForm(const Form& form, const decl::DeclinedForm& f) {
  Form result{form.slot, f.form};
  // The gerund and the supines are given without a gender.
  const bool genderless =
      form.slot.nominal == NominalKind::Gerund || form.slot.nominal == NominalKind::Supine;
  result.slot.grammaticalCase = f.grammaticalCase;
  result.slot.number = f.number;
  result.slot.gender = genderless ? std::nullopt : std::optional<Gender>(f.gender);
  if (f.variant) {
    result.slot.variant = EndingVariant::Alternative;
  }
  return result;
}

// The form, then its contracted variants where it is built on the perfect stem.
void addWithSyncope(std::vector<Form>& readings, const Form& form, const std::string& stem,
                    const std::string& presentStem) {
  readings.push_back(form);
  if (stem.empty() || form.text.compare(0, stem.size(), stem) != 0) return;
  const std::string ending = form.text.substr(stem.size());
  for (const decl::Syncopated& s : decl::syncopatedVariants(stem, ending, presentStem)) {
    Form contracted = form;
    contracted.text = s.form;
    contracted.slot.syncopated = true;
    readings.push_back(contracted);
  }
}

// The gerundive's or gerund's forms with the older -und- for -end-.
void addOlderSpelling(std::vector<Form>& readings, const Form& form) {
  const std::string_view head = firstWord(form.text);
  const bool gerund = form.slot.nominal == NominalKind::Gerund;
  // olderGerundive reads a gerundive's nominative: the gerund's accusative is its neuter.
  const std::string older =
      decl::olderGerundive(gerund ? std::string(withoutLast(head, 2)) + "us" : std::string(head));
  if (older.empty()) return;
  const std::string base(withoutLast(older, 2));
  const auto forms = gerund ? decl::declineGerund(base + "um")
                            : decl::declineFirstSecond(base, NominalKind::Gerundive);
  for (const decl::DeclinedForm& f : forms) {
    Form spelled = declinedForm(form, f);
    spelled.slot.variant = EndingVariant::Older;
    readings.push_back(spelled);
  }
}

bool oneWord(const std::string& text) { return text.find_first_of(", ") == std::string::npos; }

}  // namespace

std::vector<Form> citedForms(const Form& form) {
  if (form.slot.system != FormSystem::Nominal || oneWord(form.text)) return {form};
  const auto forms = declined(form, true);
  if (forms.empty()) return {form};
  std::vector<Form> records;
  records.reserve(forms.size());
  for (const decl::DeclinedForm& f : forms) records.push_back(declinedForm(form, f));
  return records;
}

std::vector<Form> buildReadings(const VerbEntry& entry, const ParadigmTables& tables) {
  const EndingChoice usual;
  VerbState verb;
  setVerb(verb, entry.parts, usual);
  const Paradigm paradigm = buildVerbForms(entry, tables, usual, Periphrases::Left);
  // An irregular verb's table lists its contracted forms (ii, isti) itself.
  const bool regular = entry.irregular == IrregularModel::None;
  const std::string stem = verb.perfectForm.empty() || !regular ? std::string() : perfectStem(verb);
  // faciundus, capiundi beside faciendus, capiendi; the second class keeps its e (monendus).
  const bool olderSpelling = regular && (verb.conjugation == Conjugation::Third ||
                                         verb.conjugation == Conjugation::ThirdMixed ||
                                         verb.conjugation == Conjugation::Fourth);

  std::vector<Form> readings;
  readings.reserve(paradigm.forms().size() * 2);
  for (const Form& form : paradigm.forms()) {
    const FormSlot& slot = form.slot;
    if (slot.system == FormSystem::Periphrastic || slot.theoretical) continue;
    if (slot.system == FormSystem::Nominal && !oneWord(form.text)) {
      for (const decl::DeclinedForm& f : declined(form, false)) {
        readings.push_back(declinedForm(form, f));
      }
      if (olderSpelling &&
          (slot.nominal == NominalKind::Gerundive || slot.nominal == NominalKind::Gerund)) {
        addOlderSpelling(readings, form);
      }
      continue;
    }
    if (!oneWord(form.text)) continue;  // amatus sum, amatum esse
    addWithSyncope(readings, form, stem, verb.presentStem);
    // The other ending of the pair: -re for -ris (amaris, amare), -ere for -erunt.
    Form other = form;
    if (slot.variant == EndingVariant::Ris && endsWith(form.text, "ris")) {
      other.slot.variant = EndingVariant::Re;
      other.text = std::string(withoutLast(form.text, 3)) + "re";
    } else if (slot.variant == EndingVariant::Erunt && endsWith(form.text, "erunt")) {
      other.slot.variant = EndingVariant::Ere;
      other.text = std::string(withoutLast(form.text, 5)) + "ere";
    } else {
      continue;
    }
    addWithSyncope(readings, other, stem, verb.presentStem);
  }
  readings.shrink_to_fit();
  return readings;
}

}  // namespace nivoru
