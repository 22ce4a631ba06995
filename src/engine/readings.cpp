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

// Each declined form a nominal citation stands for, as a piece.
void eachDeclined(const Form& form, decl::EachPiece each) {
  const std::string_view head = firstWord(form.text);
  switch (*form.slot.nominal) {
    case NominalKind::Gerund: decl::eachGerund(head, each); break;
    case NominalKind::PresentParticiple:
      decl::eachPresentParticiple(head, each, otherCasesStem(form).value_or(""));
      break;
    case NominalKind::Supine:
      if (endsWith(head, "um")) decl::eachSupine(withoutLast(head, 2), each);
      break;
    case NominalKind::Gerundive:
    case NominalKind::PerfectParticiple:
    case NominalKind::FutureParticiple:
      if (endsWith(head, "us")) decl::eachFirstSecond(withoutLast(head, 2), each);
      break;
    default: break;
  }
}

Form declinedForm(const Form& form, const decl::DeclinedPiece& piece, std::string text) {
  Form result{form.slot, std::move(text)};
  // The gerund and the supines are given without a gender.
  const bool genderless =
      form.slot.nominal == NominalKind::Gerund || form.slot.nominal == NominalKind::Supine;
  result.slot.grammaticalCase = piece.grammaticalCase;
  result.slot.number = piece.number;
  result.slot.gender = genderless ? std::nullopt : std::optional<Gender>(piece.gender);
  if (piece.variant) result.slot.variant = EndingVariant::Alternative;
  return result;
}

// The declined forms pieces gives that may be wanted, each made in one text kept for them
// all: most are not wanted, and making each a text of its own cost most of a participle's
// time. A variant given marks them all.
template <typename Pieces>
void visitWanted(const Form& form, EndingVariant variant, Pieces pieces,
                 VerbReadings::Begins begins, VerbReadings::Visit visit) {
  std::string text;
  pieces([&](const decl::DeclinedPiece& piece) {
    text.assign(piece.stem).append(piece.ending);
    if (!begins(text)) return;
    Form made = declinedForm(form, piece, text);
    if (variant != EndingVariant::None) made.slot.variant = variant;
    visit(made);
  });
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
  const std::string_view base = withoutLast(older, 2);
  if (!begins(base)) return;
  visitWanted(
      form, EndingVariant::Older,
      [&](decl::EachPiece each) {
        if (gerund) {
          decl::eachGerund(std::string(base) + "um", each);
        } else {
          decl::eachFirstSecond(base, each);
        }
      },
      begins, visit);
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
  // The citation names the nominative singular of each gender (amandus, a, um), or for the
  // present participle the nominative and genitive (amans, ntis), for the gerund and the
  // supine every case it has.
  const NominalKind kind = *form.slot.nominal;
  const bool participle = kind == NominalKind::PresentParticiple;
  std::vector<Form> records;
  eachDeclined(form, [&](const decl::DeclinedPiece& piece) {
    if (piece.variant || piece.number != Number::Singular) return;
    const bool headCase = piece.grammaticalCase == Case::Nominative ||
                          (participle && piece.grammaticalCase == Case::Genitive) ||
                          kind == NominalKind::Gerund || kind == NominalKind::Supine;
    // One present participle for all genders: the masculine stands for them.
    if (participle && piece.gender != Gender::Masculine) return;
    if (headCase) {
      records.push_back(declinedForm(form, piece, std::string(piece.stem).append(piece.ending)));
    }
  });
  if (records.empty()) return {form};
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
    visitWanted(
        form, EndingVariant::None, [&](decl::EachPiece each) { eachDeclined(form, each); }, begins,
        visit);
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
