// SPDX-License-Identifier: GPL-2.0-or-later
// What a drill asks of a verb: its paradigm's slots, each named in Spanish from the fields the
// CSV writes, with every spelling the analysis reads for it.
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "command/drill.h"
#include "command/forms_fields.h"
#include "command/forms_output.h"
#include "command/latin_text.h"
#include "command/word_reading.h"
#include "engine/readings.h"
#include "engine/verb_forms.h"
#include "text/codec.h"

namespace nivoru::command::drill {
namespace {

// The fields of forms_fields.h a slot is named and chosen by.
enum Field : std::size_t { kSystem, kMood, kTense, kVoice, kPerson, kNumber, kGender, kCase };
using Fields = std::array<std::string, kFieldCount>;

// The slot as a drill asks it: any ending of a pair, contracted or not, and a nominal form as
// the screen cites it, without a case.
FormSlot askedSlot(FormSlot slot) {
  slot.variant = EndingVariant::None;
  slot.syncopated = false;
  slot.theoretical = false;
  if (slot.system == FormSystem::Nominal) {
    slot.grammaticalCase.reset();
    slot.number.reset();
    slot.gender.reset();
  }
  return slot;
}

std::string keyOf(const Fields& fields, bool withGender = true) {
  std::string key;
  for (std::size_t f = kSystem; f <= kCase; ++f) {
    if (f > kSystem) key += ',';
    if (f != kGender || withGender) key += fields[f];
  }
  return key;
}

// The link's name of the screen a system's forms are on (core/verb_link.h).
const char* screenOf(FormSystem system) {
  switch (system) {
    case FormSystem::Present: return "presente";
    case FormSystem::Perfect: return "perfecto";
    case FormSystem::Nominal: return "nominales";
    case FormSystem::Periphrastic: return "perifrasis";
  }
  return "";
}

// "activa" as it goes with a masculine word: "participio activo", "pluscuamperfecto pasivo".
std::string masculine(std::string word) {
  if (!word.empty() && word.back() == 'a') word.back() = 'o';
  return word;
}

std::string nominalName(const Fields& f) {
  std::string name = f[kMood];
  if (f[kTense].empty()) return name;
  name += " de " + f[kTense];
  if (!f[kVoice].empty()) name += " " + masculine(f[kVoice]);
  return name;
}

// "3.ª persona plural, pluscuamperfecto de subjuntivo, pasiva (masculino)"; the voice only
// where the verb has both in that tense.
std::string promptName(const Fields& f, FormSystem system, bool voiceShown) {
  if (system == FormSystem::Nominal) return nominalName(f);
  std::string name = f[kPerson] + ".ª persona " + f[kNumber] + ", " + f[kTense] + " de " + f[kMood];
  if (system == FormSystem::Periphrastic) {
    name += ", perifrástica " + f[kVoice];
  } else if (voiceShown) {
    name += ", " + f[kVoice];
  }
  if (!f[kGender].empty()) name += " (" + f[kGender] + ")";
  return name;
}

// "pluscuamperfecto de subjuntivo pasivo": what a summary asks to go over again.
std::string reviewName(const Fields& f, FormSystem system, bool voiceShown) {
  if (system == FormSystem::Nominal) return nominalName(f);
  std::string name = f[kTense] + " de " + f[kMood];
  if (system == FormSystem::Periphrastic) {
    name += " de la perifrástica " + f[kVoice];
  } else if (voiceShown) {
    name += " " + masculine(f[kVoice]);
  }
  return name;
}

std::vector<std::string> foldedWords(const std::string& utf8) {
  std::vector<std::string> words;
  for (const TextWord& word : splitText(utf8)) {
    words.push_back(foldWord(word.written).value_or(word.written));
  }
  return words;
}

bool isCitation(const Form& form) {
  return form.slot.system == FormSystem::Nominal && form.text.find(", ") != std::string::npos;
}

using Record = std::tuple<std::optional<Case>, std::optional<Number>, std::optional<Gender>>;
Record recordOf(const FormSlot& slot) { return {slot.grammaticalCase, slot.number, slot.gender}; }

// The forms of one slot as they come: the paradigm's, then the readings'.
struct Group {
  FormSlot slot;
  Fields fields;
  Item item;
  std::set<Record> cited;  // the cases a citation names
  std::optional<Record> head;
};

void addForm(Group& group, RightForm form) {
  const auto same = [&](const RightForm& kept) { return kept.words == form.words; };
  if (form.words.empty() || std::any_of(group.item.forms.begin(), group.item.forms.end(), same)) {
    return;
  }
  group.item.forms.push_back(std::move(form));
}

void addParadigmForm(Group& group, const Form& form) {
  const std::string text = toUtf8(form.text);
  RightForm right{text, foldedWords(text)};
  if (isCitation(form)) {
    right.shape = RightForm::Shape::Citation;
    const std::string head = text.substr(0, text.find(','));
    for (const Form& record : citedForms(form)) {
      group.cited.insert(recordOf(record.slot));
      if (!group.head || toUtf8(record.text) == head) group.head = recordOf(record.slot);
    }
  } else if (right.words.size() > 1) {
    right.shape = RightForm::Shape::Compound;
  }
  addForm(group, std::move(right));
}

void addReading(Group& group, const Form& reading) {
  const bool nominal = !group.cited.empty();
  const Record record = recordOf(reading.slot);
  if (nominal && !group.cited.contains(record)) return;
  const std::string text = toUtf8(reading.text);
  // Of a citation's cases, only the older spelling of its head is shown (faciundus).
  const bool listed =
      !nominal || (reading.slot.variant == EndingVariant::Older && record == group.head);
  addForm(group, {text, foldedWords(text), RightForm::Shape::Word, listed});
}

std::vector<std::string> foldedStems(const VerbParts& parts) {
  const Stems stems = stemsOf(parts);
  std::vector<std::string> folded;
  for (const std::string* stem : {&stems.present, &stems.perfect, &stems.supine}) {
    if (stem->empty()) continue;
    if (const auto word = foldWord(toUtf8(*stem))) folded.push_back(*word);
  }
  return folded;
}

// Every slot of the verb with a form a text can have, in the paradigm's order.
std::vector<Group> groupsOf(const NamedVerb& named, const ParadigmTables& tables) {
  std::vector<Group> groups;
  std::unordered_map<std::string, std::size_t> byKey;
  const Paradigm paradigm = buildVerbForms(named.entry(), tables, EndingChoice{});
  for (const Form& form : paradigm.forms()) {
    if (form.slot.theoretical) continue;
    const FormSlot slot = askedSlot(form.slot);
    const Fields fields = fieldsOf({slot, form.text}, tables);
    const auto [at, added] = byKey.try_emplace(keyOf(fields), groups.size());
    if (added) {
      Group group{slot, fields, {}, {}, {}};
      group.item.key = at->first;
      group.item.caption = fields[kCaptionField];
      group.item.screen = screenOf(slot.system);
      groups.push_back(std::move(group));
    }
    addParadigmForm(groups[at->second], form);
  }
  for (const Form& reading : buildReadings(named.entry(), tables)) {
    const auto found = byKey.find(keyOf(fieldsOf({askedSlot(reading.slot), reading.text}, tables)));
    if (found != byKey.end()) addReading(groups[found->second], reading);
  }
  return groups;
}

// Names each slot of one verb, now that all its slots are known.
void nameItems(std::vector<Group>& groups, const NamedVerb& named, std::size_t verb) {
  VerbState state;
  setVerb(state, named.parts, EndingChoice{});
  const std::string name = verbName(state);
  const std::string present =
      toUtf8(state.presentForm.empty() ? state.perfectForm : state.presentForm);
  // The voices each tense has, and the genders each person has.
  std::map<std::string, std::set<std::string>> voices;
  std::map<std::string, unsigned> genders;
  for (const Group& group : groups) {
    const Fields& f = group.fields;
    voices[f[kSystem] + ',' + f[kMood] + ',' + f[kTense]].insert(f[kVoice]);
    ++genders[keyOf(f, false)];
  }
  const std::vector<std::string> stems = foldedStems(named.parts);
  for (Group& group : groups) {
    const Fields& f = group.fields;
    const bool voiceShown = voices[f[kSystem] + ',' + f[kMood] + ',' + f[kTense]].size() > 1;
    Item& item = group.item;
    item.verb = verb;
    item.verbName = name;
    item.present = present;
    item.prompt = present + " — " + promptName(f, group.slot.system, voiceShown);
    item.review = reviewName(f, group.slot.system, voiceShown);
    item.stems = stems;
    item.share = std::max(1u, 6 / std::max(1u, genders[keyOf(f, false)]));
  }
}

bool chosen(const std::vector<std::string>& values, const std::string& field) {
  return values.empty() ||
         std::find(values.begin(), values.end(), selectionValue(field)) != values.end();
}

bool selected(const Selection& selection, const Fields& f) {
  return chosen(selection.systems, f[kSystem]) && chosen(selection.moods, f[kMood]) &&
         chosen(selection.tenses, f[kTense]) && chosen(selection.voices, f[kVoice]);
}

}  // namespace

std::string selectionValue(const std::string& typed) {
  std::string value;
  for (char c : withoutMarks(typed)) {
    if (c == '-' || c == '_' || c == '\t') c = ' ';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == ' ' && (value.empty() || value.back() == ' ')) continue;
    value += c;
  }
  if (!value.empty() && value.back() == ' ') value.pop_back();
  return value;
}

std::string unknownSelection(const Selection& selection, const ParadigmTables& tables) {
  // The first example, amo, has every system, mood, tense and voice there is.
  const Paradigm all = buildVerbForms(VerbEntry{exampleVerbParts(1)}, tables, EndingChoice{});
  const std::array<std::pair<const std::vector<std::string>*, Field>, 4> options = {{
      {&selection.systems, kSystem},
      {&selection.moods, kMood},
      {&selection.tenses, kTense},
      {&selection.voices, kVoice},
  }};
  for (const auto& [values, field] : options) {
    std::vector<std::string> names;
    for (const Form& form : all.forms()) {
      const std::string name = fieldsOf(form, tables)[field];
      if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) {
        names.push_back(name);
      }
    }
    for (const std::string& value : *values) {
      if (std::any_of(names.begin(), names.end(),
                      [&](const std::string& name) { return selectionValue(name) == value; })) {
        continue;
      }
      std::string choices;
      for (std::size_t i = 0; i < names.size(); ++i) {
        choices += i == 0 ? "" : i + 1 == names.size() ? " o " : ", ";
        choices += names[i];
      }
      return std::string("--") + kFieldNames[field] + " no tiene «" + printableUtf8(value, 40) +
             "»: elige " + choices;
    }
  }
  return {};
}

std::vector<Item> itemsOf(const std::vector<NamedVerb>& verbs, const ParadigmTables& tables,
                          const Selection& selection) {
  std::vector<Item> items;
  for (std::size_t verb = 0; verb < verbs.size(); ++verb) {
    std::vector<Group> groups = groupsOf(verbs[verb], tables);
    nameItems(groups, verbs[verb], verb);
    for (Group& group : groups) {
      if (selected(selection, group.fields)) items.push_back(std::move(group.item));
    }
  }
  return items;
}

}  // namespace nivoru::command::drill
