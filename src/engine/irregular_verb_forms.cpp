// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/irregular_verb_forms.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace nivoru {
namespace {

using verb_tables::ModelTable;

// A compound of sum whose prefix ends so takes a d before a vowel: prodes, prodest, prodesse.
constexpr std::string_view kVowelPrefix = "pro";

bool isVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

FormSlot slotOf(FormSystem system, FormStem stem, std::optional<NominalKind> kind,
                std::optional<Voice> voice) {
  FormSlot slot;
  slot.system = system;
  slot.stem = stem;
  slot.nominal = kind;
  slot.voice = voice;
  return slot;
}

// The forms of one table row, person by person; a row's alternatives come after its usual
// form.
struct RowCell {
  std::optional<PersonNumber> person;  // none for a nominal row
  std::vector<std::string> forms;
};

std::vector<RowCell> cellsOf(std::string_view forms, bool nominal) {
  std::vector<RowCell> cells;
  std::size_t person = 0;
  std::size_t start = 0;
  while (start <= forms.size()) {
    const std::size_t end = std::min(forms.find(' ', start), forms.size());
    const std::string_view cell = forms.substr(start, end - start);
    start = end + 1;
    if (cell.empty()) continue;
    RowCell row;
    if (!nominal && person < kPersonNumbers.size()) row.person = kPersonNumbers[person++];
    if (cell != kNoForm) {
      std::size_t from = 0;
      while (from <= cell.size()) {
        const std::size_t bar = std::min(cell.find('|', from), cell.size());
        row.forms.emplace_back(cell.substr(from, bar - from));
        from = bar + 1;
      }
    }
    cells.push_back(std::move(row));
  }
  return cells;
}

// A form of a model's table as its row gives it, before a compound's prefix.
struct TableForm {
  FormSlot slot;
  FormStem part;     // the part whose prefix it takes
  std::string text;  // the model's, with its blanks
};

// The rows of a table in the groups the paradigm puts them in, between the forms every verb's
// parts give: the present system, the contracted perfect system, the nominal forms on the
// present, the contracted perfect infinitive, the nominal forms on the supine.
enum RowGroup : std::uint8_t {
  kPresentRows,
  kContractedRows,
  kNominalRows,
  kContractedInfinitive,
  kSupineRows,
  kRowGroups
};
using TableForms = std::array<std::vector<TableForm>, kRowGroups>;

std::optional<RowGroup> groupOf(std::string_view tag, bool finite) {
  if (finite && (tag[0] == 'a' || tag[0] == 'p')) return kPresentRows;
  if (finite && (tag[0] == 'c' || tag[0] == 'k')) return kContractedRows;
  if (tag == "inf" || tag == "infp" || tag == "ger" || tag == "ptc" || tag == "gdv") {
    return kNominalRows;
  }
  if (tag == "cinf") return kContractedInfinitive;
  if (tag == "fpt" || tag == "finf") return kSupineRows;
  return std::nullopt;
}

void addRow(TableForms& forms, std::string_view tag, std::string_view cells) {
  const bool finite = tag.size() == 2 && tag[1] >= '0' && tag[1] <= '6';
  const std::optional<RowGroup> group = groupOf(tag, finite);
  if (!group) return;
  FormSlot slot;
  FormStem stem = FormStem::Present;
  bool syncopated = false;
  int tense = finite ? tag[1] - '0' : 0;
  if (*group == kPresentRows) {
    slot.system = FormSystem::Present;
    slot.tense = kPresentSystemTenses[static_cast<std::size_t>(tense)];
    slot.voice = tag[0] == 'a' ? Voice::Active : Voice::Passive;
  } else if (*group == kContractedRows) {
    slot.system = FormSystem::Perfect;
    stem = tag[0] == 'c' ? FormStem::Perfect : FormStem::Present;
    syncopated = tag[0] == 'c';
    slot.tense = kPerfectSystemTenses[static_cast<std::size_t>(tense)];
    slot.voice = Voice::Active;
  } else if (tag == "inf" || tag == "infp") {
    slot = slotOf(FormSystem::Nominal, FormStem::Present, NominalKind::PresentInfinitive,
                  tag == "inf" ? Voice::Active : Voice::Passive);
  } else if (*group == kNominalRows) {
    slot = slotOf(FormSystem::Nominal, FormStem::Present,
                  tag == "ger"   ? NominalKind::Gerund
                  : tag == "ptc" ? NominalKind::PresentParticiple
                                 : NominalKind::Gerundive,
                  std::nullopt);
  } else if (*group == kContractedInfinitive) {
    stem = FormStem::Perfect;
    syncopated = true;
    slot = slotOf(FormSystem::Nominal, stem, NominalKind::PerfectInfinitive, std::nullopt);
  } else {
    stem = FormStem::Supine;
    slot = slotOf(FormSystem::Nominal, stem,
                  tag == "fpt" ? NominalKind::FutureParticiple : NominalKind::FutureInfinitive,
                  std::nullopt);
  }
  // A contracted form on the perfect prefix stands as the perfect's own stem does.
  slot.stem = tag[0] == 'k' ? FormStem::Perfect : stem;
  slot.syncopated = syncopated;
  for (const RowCell& cell : cellsOf(cells, !finite)) {
    for (std::size_t f = 0; f < cell.forms.size(); ++f) {
      TableForm form{slot, stem, cell.forms[f]};
      if (cell.person) {
        form.slot.person = cell.person->person;
        form.slot.number = cell.person->number;
      }
      if (f > 0) form.slot.variant = EndingVariant::Alternative;
      std::replace(form.text.begin(), form.text.end(), '_', ' ');
      forms[*group].push_back(std::move(form));
    }
  }
}

// A model's table read once: the analysis of a text builds compound after compound of sum.
const TableForms& tableForms(const ModelTable& table) {
  static std::vector<std::pair<const ModelTable*, TableForms>> read;
  for (const auto& [model, forms] : read) {
    if (model == &table) return forms;
  }
  TableForms forms;
  std::string_view rows = table.rows;
  while (!rows.empty()) {
    const std::size_t end = std::min(rows.find('\n'), rows.size());
    const std::string_view line = rows.substr(0, end);
    rows.remove_prefix(std::min(end + 1, rows.size()));
    const std::size_t blank = line.find(' ');
    if (blank != std::string_view::npos)
      addRow(forms, line.substr(0, blank), line.substr(blank + 1));
  }
  read.emplace_back(&table, std::move(forms));
  return read.back().second;
}

class IrregularBuilder {
 public:
  IrregularBuilder(const VerbEntry& entry, const ModelTable& table, const ParadigmTables& tables,
                   const EndingChoice& endings, Periphrases periphrases)
      : entry_(entry),
        table_(table),
        forms_(tableForms(table)),
        tables_(tables),
        endings_(endings),
        periphrases_(periphrases),
        prefixes_(compoundPrefixes(entry)) {}

  Paradigm build() {
    const Paradigm regular = regularSystems();
    Paradigm result;
    const auto addRegular = [&](FormSystem system, FormStem stem) {
      for (const Form& form : regular.forms()) {
        if (form.slot.system == system && form.slot.stem == stem) result.add(form.slot, form.text);
      }
    };
    addGroup(result, kPresentRows);
    addRegular(FormSystem::Perfect, FormStem::Perfect);
    addGroup(result, kContractedRows);
    addRegular(FormSystem::Perfect, FormStem::Supine);
    addGroup(result, kNominalRows);
    addRegular(FormSystem::Nominal, FormStem::Perfect);
    addGroup(result, kContractedInfinitive);
    addRegular(FormSystem::Nominal, FormStem::Supine);
    addGroup(result, kSupineRows);
    if (periphrases_ == Periphrases::Included) addPeriphrastics(result);
    return result;
  }

 private:
  // The perfect and supine systems, as any verb's with these parts.
  Paradigm regularSystems() const {
    VerbParts parts = entry_.parts;
    // The third part of sum and possum is a future participle, which the table declines.
    if (table_.model == IrregularModel::Sum || table_.model == IrregularModel::Possum) {
      parts.supine.clear();
    }
    parts.conjugation = Conjugation::Third;  // any class: its present forms are not kept
    VerbState verb;
    setVerb(verb, parts, endings_);
    return buildParadigm(verb, tables_, endings_, periphrases_, {.present = false});
  }

  const std::string* prefixOf(FormStem part) const {
    const std::optional<std::string>& prefix =
        part == FormStem::Perfect ? prefixes_.perfect : prefixes_.supine;
    if (part == FormStem::Present) return &prefixes_.present;
    return prefix ? &*prefix : nullptr;
  }

  void addGroup(Paradigm& paradigm, RowGroup group) const {
    for (const TableForm& form : forms_[group]) {
      // Forms on a part the compound lacks (a perfect it does not have) are not its.
      const std::string* prefix = prefixOf(form.part);
      if (!prefix) continue;
      std::string text = *prefix;
      // A compound of sum whose prefix ends so takes a d before a vowel: prodes, prodesse.
      if (table_.model == IrregularModel::Sum && form.part == FormStem::Present &&
          !form.text.empty() && isVowel(form.text.front()) && prefix->ends_with(kVowelPrefix)) {
        text += 'd';
      }
      text += form.text;
      FormSlot slot = form.slot;
      endingVariant(slot, text);
      slot.theoretical = impersonalPassive(slot);
      paradigm.add(slot, std::move(text));
    }
  }

  // eo itself goes nowhere in the passive but in the third person singular (itur, ibatur:
  // "one goes"); its compounds that take an object (adeo, transeo) have it all.
  bool impersonalPassive(const FormSlot& slot) const {
    return table_.model == IrregularModel::Eo && prefixes_.present.empty() &&
           slot.system == FormSystem::Present && slot.voice == Voice::Passive &&
           (!slot.is({Person::Third, Number::Singular}) || slot.tense->mood == Mood::Imperative);
  }

  // The -ris/-re and -erunt/-ere pairs, as the regular verbs have them.
  void endingVariant(FormSlot& slot, std::string& text) const {
    if (slot.variant != EndingVariant::None || slot.nominal) return;
    const PersonNumber person = {*slot.person, *slot.number};
    if (slot.system == FormSystem::Present && slot.voice == Voice::Passive &&
        hasPassiveTail(*slot.tense, Voice::Passive, person) && text.ends_with("ris")) {
      if (endings_.passiveTail == PassiveTail::Re) {
        text.replace(text.size() - 3, 3, "re");
        slot.variant = EndingVariant::Re;
      } else {
        slot.variant = EndingVariant::Ris;
      }
    } else if (slot.system == FormSystem::Perfect && hasPerfectPluralChoice(*slot.tense, person) &&
               text.ends_with("erunt")) {
      if (endings_.perfectPlural == PerfectPlural::Ere) {
        text.replace(text.size() - 5, 5, "ere");
        slot.variant = EndingVariant::Ere;
      } else {
        slot.variant = EndingVariant::Erunt;
      }
    }
  }

  // The periphrastic conjugations on the future participle and the gerundive the verb has.
  void addPeriphrastics(Paradigm& paradigm) const {
    std::string future;
    std::string gerundive;
    for (const Form& form : paradigm.forms()) {
      const std::string head = form.text.substr(0, form.text.find(','));
      if (form.slot.nominal == NominalKind::FutureParticiple && future.empty()) future = head;
      if (form.slot.nominal == NominalKind::Gerundive && gerundive.empty()) gerundive = head;
    }
    for (const MoodTense& tense : kPeriphrasticTenses) {
      for (const auto& [head, voice, stem] :
           {std::tuple{future, Voice::Active, FormStem::Supine},
            std::tuple{gerundive, Voice::Passive, FormStem::Present}}) {
        if (head.empty()) continue;
        FormSlot slot = slotOf(FormSystem::Periphrastic, stem, std::nullopt, voice);
        slot.tense = tense;
        slot.person = Person::First;
        slot.number = Number::Singular;
        slot.gender = Gender::Masculine;
        paradigm.add(slot, head + " " + periphrasticAuxiliary(tables_, tense));
      }
    }
  }

  const VerbEntry& entry_;
  const ModelTable& table_;
  const TableForms& forms_;
  const ParadigmTables& tables_;
  const EndingChoice& endings_;
  Periphrases periphrases_;
  CompoundPrefixes prefixes_;
};

}  // namespace

Paradigm irregularVerbForms(const VerbEntry& entry, const ModelTable& table,
                            const ParadigmTables& tables, const EndingChoice& endings,
                            Periphrases periphrases) {
  return IrregularBuilder(entry, table, tables, endings, periphrases).build();
}

}  // namespace nivoru
