// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/readings.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/declension.h"
#include "text/codec.h"

namespace nivoru {
namespace {

namespace decl = declension;

bool endsWord(char c) { return c == ',' || c == ' '; }

std::string_view firstWord(const std::string& text) {
  return std::string_view(text).substr(
      0, static_cast<std::size_t>(std::find_if(text.begin(), text.end(), endsWord) - text.begin()));
}

std::string_view withoutLast(std::string_view text, std::size_t n) {
  return text.size() < n ? std::string_view() : text.substr(0, text.size() - n);
}

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// A present participle cited with a whole genitive (iens, euntis) has another stem in the
// cases after the nominative: the genitive's, after a compound's prefix, which its citation
// gives once (subiens, euntis: subeuntis). None for a genitive of the usual stem (amans, ntis).
std::optional<std::string> otherCasesStem(const Form& form) {
  const std::string_view head = firstWord(form.text);
  const std::size_t comma = form.text.find(", ");
  if (comma == std::string::npos) return std::nullopt;
  const std::string_view genitive = std::string_view(form.text).substr(comma + 2);
  // The genitive stands for the nominative's last letters, as many as it has before -is.
  if (genitive.size() <= 4 || !endsWith(genitive, "ntis") || !endsWith(head, "ns") ||
      head.size() < genitive.size() - 2) {
    return std::nullopt;
  }
  return std::string(withoutLast(head, genitive.size() - 2)) +
         std::string(withoutLast(genitive, 2));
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
      if (const auto to = otherCasesStem(form)) {
        const std::string from = std::string(withoutLast(head, 2)) + "nt";
        for (decl::DeclinedForm& f : forms) {
          if (f.form.starts_with(from)) f.form = *to + f.form.substr(from.size());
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

// The gerundive's or gerund's forms with the older -und- for -end-, which all begin with the
// older base.
void addOlderSpelling(const Form& form, VerbReadings::Begins begins, VerbReadings::Visit visit) {
  const std::string_view head = firstWord(form.text);
  const bool gerund = form.slot.nominal == NominalKind::Gerund;
  // olderGerundive reads a gerundive's nominative: the gerund's accusative is its neuter.
  const std::string older =
      decl::olderGerundive(gerund ? std::string(withoutLast(head, 2)) + "us" : std::string(head));
  if (older.empty()) return;
  const std::string base(withoutLast(older, 2));
  if (!begins(base)) return;
  const auto forms = gerund ? decl::declineGerund(base + "um")
                            : decl::declineFirstSecond(base, NominalKind::Gerundive);
  for (const decl::DeclinedForm& f : forms) {
    if (!begins(f.form)) continue;
    Form spelled = declinedForm(form, f);
    spelled.slot.variant = EndingVariant::Older;
    visit(spelled);
  }
}

// The other ending of a pair, for the letters it replaces: -re for -ris (amaris, amare), -ere
// for -erunt; none (0) for a form of no pair.
struct OtherEnding {
  std::size_t replaced = 0;
  std::string_view ending;
  EndingVariant variant = EndingVariant::None;
};
OtherEnding otherEnding(const Form& form) {
  if (form.slot.variant == EndingVariant::Ris && endsWith(form.text, "ris")) {
    return {3, "re", EndingVariant::Re};
  }
  if (form.slot.variant == EndingVariant::Erunt && endsWith(form.text, "erunt")) {
    return {5, "ere", EndingVariant::Ere};
  }
  return {};
}

bool oneWord(const std::string& text) { return std::none_of(text.begin(), text.end(), endsWord); }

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

VerbReadings::VerbReadings(const VerbEntry& entry, const ParadigmTables& tables,
                           FiniteSystems systems)
    : systems_(entry.irregular == IrregularModel::None ? systems : FiniteSystems{}),
      paradigm_(buildVerbForms(entry, tables, EndingChoice(), Periphrases::Left, systems_)) {
  VerbState verb;
  setVerb(verb, entry.parts, EndingChoice());
  // An irregular verb's table lists its contracted forms (ii, isti) itself.
  const bool regular = entry.irregular == IrregularModel::None;
  if (!verb.perfectForm.empty() && regular) perfectStem_ = perfectStem(verb);
  presentStem_ = verb.presentStem;
  // faciundus, capiundi beside faciendus, capiendi; the second class keeps its e (monendus).
  olderSpelling_ = regular && (verb.conjugation == Conjugation::Third ||
                               verb.conjugation == Conjugation::ThirdMixed ||
                               verb.conjugation == Conjugation::Fourth);
  const std::vector<Form>& forms = paradigm_.forms();
  sources_.reserve(forms.size());
  for (std::size_t f = 0; f < forms.size(); ++f) {
    if (const auto source = sourceOf(forms[f])) sources_.push_back({f, *source});
    ascii_ = ascii_ && isAscii(forms[f].text);
  }
}

// How a form of the paradigm gives its readings, read once: the analysis asks a verb again
// for each word that may be one of its forms.
std::optional<VerbReadings::Source::How> VerbReadings::sourceOf(const Form& form) const {
  const FormSlot& slot = form.slot;
  if (slot.system == FormSystem::Periphrastic || slot.theoretical) return std::nullopt;
  if (!oneWord(form.text)) {
    if (slot.system != FormSystem::Nominal) return std::nullopt;  // amatus sum, amatum esse
    return Source::How{Source::Kind::Nominal, nominalStart(form), false};
  }
  const bool contracts =
      !perfectStem_.empty() && form.text.compare(0, perfectStem_.size(), perfectStem_) == 0;
  // The other ending of a pair begins as the form without its ending does, and its
  // contracted forms (audiere of audivere) as the stem without its v.
  const std::size_t kept = form.text.size() - otherEnding(form).replaced;
  if (kept < form.text.size()) {
    const std::size_t start = contracts ? std::min(kept, perfectStem_.size() - 1) : kept;
    return Source::How{Source::Kind::Pair, start, contracts};
  }
  return Source::How{Source::Kind::Word, 0, contracts};
}

// What all of a nominal citation's declined forms begin with: its head without its ending
// (amand- of amandus, aman- of amans).
std::size_t VerbReadings::nominalStart(const Form& form) {
  const std::string_view head = firstWord(form.text);
  const NominalKind kind = *form.slot.nominal;
  std::string_view start = withoutLast(head, kind == NominalKind::PresentParticiple ? 1 : 2);
  // iens, euntis: the other cases begin as the genitive's stem does.
  if (kind == NominalKind::PresentParticiple) {
    if (const auto other = otherCasesStem(form)) {
      std::size_t common = 0;
      while (common < start.size() && common < other->size() && start[common] == (*other)[common]) {
        ++common;
      }
      start = start.substr(0, common);
    }
  }
  return start.size();
}

void VerbReadings::visitSource(const Source& source, Begins begins, Visit visit) const {
  const Form& form = paradigm_.forms()[source.form];
  const std::string_view start = std::string_view(form.text).substr(0, source.how.start);
  switch (source.how.kind) {
    case Source::Kind::Nominal: visitNominal(form, begins(start), begins, visit); break;
    case Source::Kind::Word: visitWord(form, source.how.contracts, begins, visit); break;
    case Source::Kind::Pair: {
      visitWord(form, source.how.contracts, begins, visit);
      if (!begins(start)) break;
      const OtherEnding pair = otherEnding(form);
      Form other = form;
      other.slot.variant = pair.variant;
      other.text = std::string(withoutLast(form.text, pair.replaced)).append(pair.ending);
      const bool contracts = !perfectStem_.empty() && other.text.starts_with(perfectStem_);
      visitWord(other, contracts, begins, visit);
      break;
    }
  }
}

void VerbReadings::visitNominal(const Form& form, bool wanted, Begins begins, Visit visit) const {
  if (wanted) {
    // Each form only where it may be one wanted: most are not, and making them all costs.
    for (const decl::DeclinedForm& f : declined(form, false)) {
      if (begins(f.form)) visit(declinedForm(form, f));
    }
  }
  const NominalKind kind = *form.slot.nominal;
  if (olderSpelling_ && (kind == NominalKind::Gerundive || kind == NominalKind::Gerund)) {
    addOlderSpelling(form, begins, visit);
  }
}

// The form, then its contracted variants where it is built on the perfect stem (amavisti,
// then amasti), which all begin with the stem without its v.
void VerbReadings::visitWord(const Form& form, bool contracts, Begins begins, Visit visit) const {
  visit(form);
  if (!contracts || !begins(withoutLast(perfectStem_, 1))) return;
  const std::string ending = form.text.substr(perfectStem_.size());
  for (const decl::Syncopated& s : decl::syncopatedVariants(perfectStem_, ending, presentStem_)) {
    if (!begins(s.form)) continue;
    Form contracted = form;
    contracted.text = s.form;
    contracted.slot.syncopated = true;
    visit(contracted);
  }
}

std::vector<Form> buildReadings(const VerbEntry& entry, const ParadigmTables& tables) {
  std::vector<Form> readings;
  VerbReadings(entry, tables)
      .forEach([](std::string_view) { return true; },
               [&](const Form& form) { readings.push_back(form); });
  return readings;
}

}  // namespace nivoru
