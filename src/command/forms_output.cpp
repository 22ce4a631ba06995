// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/forms_output.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <sstream>

#include "command/forms_fields.h"
#include "engine/readings.h"
#include "text/codec.h"

namespace nivoru::forms {
namespace {

constexpr std::size_t kLineWidth = 80;
constexpr std::size_t kLabelWidth = 4;  // "s1" and two blanks

const char* verbVoiceName(VerbVoice voice) {
  switch (voice) {
    case VerbVoice::None: return "";
    case VerbVoice::Active: return "activa";
    case VerbVoice::Deponent: return "deponente";
  }
  return "";
}

void writeJsonVerb(std::ostream& out, const VerbState& verb) {
  out << "  \"verbo\": {\"presente\": " << jsonString(toUtf8(verb.presentForm))
      << ", \"perfecto\": " << jsonString(toUtf8(verb.perfectForm))
      << ", \"supino\": " << jsonString(toUtf8(verb.supineForm))
      << ", \"voz\": " << jsonString(verbVoiceName(verb.voice)) << ", \"conjugacion\": "
      << jsonString(verb.presentForm.empty() ? "" : std::string(conjugationCode(verb.conjugation)))
      << ", \"tema\": " << jsonString(toUtf8(verb.presentStem)) << "},\n";
}

void writeJsonIrregular(std::ostream& out, IrregularModel model) {
  out << "  \"irregular\": " << jsonString(std::string(modelParts(model).present)) << ",\n";
}

// The fields of a form as JSON members, after those given before them.
// ---- Text ----

void writeLine(std::ostream& out, std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  out << line << '\n';
}

struct GridColumn {
  std::string caption;
  std::array<std::string, kPersonNumbers.size()> cells;  // s1..p3
};

// Person rows under tense captions. Columns are as wide as their longest text; those that do
// not fit in one terminal line go on in a band below.
void writeGrid(std::ostream& out, const std::vector<GridColumn>& columns,
               const ParadigmTables& tables) {
  std::size_t first = 0;
  while (first < columns.size()) {
    std::vector<std::size_t> widths;
    std::size_t used = kLabelWidth;
    std::size_t last = first;
    for (; last < columns.size(); ++last) {
      std::size_t width = widthOf(columns[last].caption);
      for (const std::string& cell : columns[last].cells) width = std::max(width, widthOf(cell));
      width += kColumnGap;
      if (last > first && used + width > kLineWidth + kColumnGap) break;
      widths.push_back(width);
      used += width;
    }
    if (first > 0) out << '\n';
    std::string line(kLabelWidth, ' ');
    for (std::size_t c = first; c < last; ++c)
      line += padded(columns[c].caption, widths[c - first]);
    writeLine(out, line);
    for (std::size_t row = 0; row < kPersonNumbers.size(); ++row) {
      line = padded(tables.personLabel(kPersonNumbers[row]), kLabelWidth);
      for (std::size_t c = first; c < last; ++c) {
        line += padded(columns[c].cells[row], widths[c - first]);
      }
      writeLine(out, line);
    }
    first = last;
  }
}

std::string textOf(const Form* form) { return toUtf8(textOrNoForm(form)); }

// A column of the grid: a tense caption over the forms of the six persons.
template <typename FormOf>
GridColumn tenseColumn(const ParadigmTables& tables, const MoodTense& tense, FormOf formOf) {
  GridColumn column{toUtf8(tables.tenseCaption(tense)), {}};
  for (std::size_t row = 0; row < kPersonNumbers.size(); ++row) {
    column.cells[row] = textOf(formOf(kPersonNumbers[row]));
  }
  return column;
}

void writePresentText(std::ostream& out, const VerbForms& forms, const ParadigmTables& tables) {
  const bool deponent = forms.verb.voice == VerbVoice::Deponent;
  const bool irregular = forms.irregular != IrregularModel::None;
  const auto hasVoice = [&](Voice voice) {
    return std::any_of(forms.paradigm.forms().begin(), forms.paradigm.forms().end(),
                       [&](const Form& form) {
                         return form.slot.system == FormSystem::Present && form.slot.voice == voice;
                       });
  };
  if (irregular) {
    out << "\nTema de presente irregular (como " << modelParts(forms.irregular).present
        << "), formas " << (hasVoice(Voice::Passive) ? "activas y pasivas." : "activas.") << '\n';
  } else {
    out << '\n' << toUtf8(presentSystemHeading(forms.verb)) << '\n';
  }
  for (const Voice voice : kVoices) {
    if (deponent && voice == Voice::Active) continue;
    if (irregular && !hasVoice(voice)) continue;
    out << '\n' << (voice == Voice::Active ? "Activa" : "Pasiva") << '\n';
    // The tenses a page of the screen shows first, then the imperatives.
    for (const bool imperatives : {false, true}) {
      std::vector<GridColumn> columns;
      for (const MoodTense& tense : kPresentSystemTenses) {
        if ((tense.mood == Mood::Imperative) != imperatives) continue;
        columns.push_back(tenseColumn(tables, tense, [&](PersonNumber person) {
          return forms.paradigm.presentSystem(tense, person, voice);
        }));
      }
      if (imperatives) out << '\n';
      writeGrid(out, columns, tables);
    }
  }
}

void writePerfectText(std::ostream& out, const VerbForms& forms, const ParadigmTables& tables) {
  const Paradigm& paradigm = forms.paradigm;
  // formOf(tense, person) gives a form of a perfect-system tense.
  const auto tenseColumns = [&](const auto& formOf) {
    std::vector<GridColumn> columns;
    columns.reserve(kPerfectSystemTenses.size());
    for (const MoodTense& tense : kPerfectSystemTenses) {
      columns.push_back(
          tenseColumn(tables, tense, [&](PersonNumber person) { return formOf(tense, person); }));
    }
    return columns;
  };
  if (paradigm.has(FormSystem::Perfect, FormStem::Perfect)) {
    out << '\n'
        << (forms.irregular == IrregularModel::None ? perfectSystemHeading(forms.verb)
                                                    : std::string("Tema de perfecto"))
        << "\n\n";
    std::vector<GridColumn> columns =
        tenseColumns([&](const MoodTense& tense, PersonNumber person) {
          return paradigm.perfectSystem(tense, person);
        });
    // memento, mementote
    const auto imperative = [&](PersonNumber person) -> const Form* {
      for (const Form& form : paradigm.forms()) {
        if (form.slot.system == FormSystem::Perfect && form.slot.tense == kPerfectImperative &&
            form.slot.is(person)) {
          return &form;
        }
      }
      return nullptr;
    };
    if (imperative({Person::Second, Number::Singular})) {
      columns.push_back(tenseColumn(tables, kPerfectImperative, imperative));
    }
    writeGrid(out, columns, tables);
  }
  const Form* panel =
      paradigm.perfectPeriphrasis(kPerfectSystemTenses[0], Gender::Masculine, kPersonNumbers[0]);
  if (!panel) return;
  const bool passive = panel->slot.voice == Voice::Passive;
  for (const Gender gender : kGenders) {
    out << "\nPerfecto" << voiceWord(passive ? std::optional(Voice::Passive) : std::nullopt) << " ("
        << genderCaption(gender) << ")\n\n";
    writeGrid(out, tenseColumns([&](const MoodTense& tense, PersonNumber person) {
                return paradigm.perfectPeriphrasis(tense, gender, person);
              }),
              tables);
  }
}

void writeNominalText(std::ostream& out, const VerbForms& forms, const ParadigmTables& tables) {
  // Verbal nouns and verbal adjectives in two columns, as on the screen.
  constexpr std::size_t kNounColumn = 37;
  constexpr std::size_t kAdjectiveColumn = 53;
  out << '\n' << padded("Formas nominales", kNounColumn) << "Sustantivos     Adjetivos\n";
  for (const FormStem stem : {FormStem::Present, FormStem::Perfect, FormStem::Supine}) {
    const std::vector<const Form*> group = forms.paradigm.nominalForms(stem);
    if (group.empty()) continue;
    out << "\n    Sobre el tema de " << stemCaption(stem) << ":\n";
    int line = 0;
    for (const Form* form : group) {
      const std::string caption =
          "      " + toUtf8(captionOf(tables, form->slot)) + voiceWord(form->slot.voice);
      const std::size_t column = isAdjective(*form->slot.nominal) ? kAdjectiveColumn : kNounColumn;
      writeLine(out, padded(padded(caption, kNounColumn - 1) + " ", column) + toUtf8(form->text));
      // The participles stand apart from the infinitives below them.
      if (stem == FormStem::Supine && ++line == 3) out << '\n';
    }
  }
}

void writePeriphrasticText(std::ostream& out, const VerbForms& forms,
                           const ParadigmTables& tables) {
  const Paradigm& paradigm = forms.paradigm;
  const bool active = paradigm.has(FormSystem::Periphrastic, FormStem::Supine);
  const bool passive = paradigm.has(FormSystem::Periphrastic, FormStem::Present);
  if (!active && !passive) return;
  // The screen's columns (24 and 50), wider where a form needs it.
  constexpr std::size_t kCaptionWidth = 23;
  std::size_t activeWidth = 26;
  for (const MoodTense& tense : kPeriphrasticTenses) {
    const Form* form = paradigm.periphrastic(tense, Voice::Active);
    if (form) activeWidth = std::max(activeWidth, widthOf(textOf(form)) + kColumnGap);
  }
  out << "\nFormas perifrásticas\n\n";
  std::string line(kCaptionWidth, ' ');
  if (active) line += padded(toUtf8(periphrasisCaption(Voice::Active)), activeWidth);
  if (passive) line += toUtf8(periphrasisCaption(Voice::Passive));
  writeLine(out, line);
  for (const MoodTense& tense : kPeriphrasticTenses) {
    // The perfect-system tenses stand apart, as on the screen.
    if (tense == kPerfectSystemTenses[0]) out << '\n';
    line = padded("      " + toUtf8(tables.tenseCaption(tense)), kCaptionWidth);
    if (active) line += padded(textOf(paradigm.periphrastic(tense, Voice::Active)), activeWidth);
    if (passive) line += textOf(paradigm.periphrastic(tense, Voice::Passive));
    writeLine(out, line);
  }
}

void writeText(std::ostream& out, const VerbForms& forms, const ParadigmTables& tables) {
  writeLine(out, toUtf8(buildHeader(forms.verb)));
  if (forms.paradigm.has(FormSystem::Present)) writePresentText(out, forms, tables);
  writePerfectText(out, forms, tables);
  if (forms.paradigm.has(FormSystem::Nominal)) writeNominalText(out, forms, tables);
  writePeriphrasticText(out, forms, tables);
}

// The records of a verb's forms: one form each, a nominal citation as its cases.
std::vector<Form> recordsOf(const Paradigm& paradigm) {
  std::vector<Form> records;
  records.reserve(paradigm.forms().size() + 32);
  for (const Form& form : paradigm.forms()) {
    for (Form& record : citedForms(form)) records.push_back(std::move(record));
  }
  return records;
}

}  // namespace

VerbForms formsOf(const NamedVerb& named, const ParadigmTables& tables, const EndingChoice& endings,
                  bool withoutTheoretical) {
  VerbForms forms;
  forms.name = named.name;
  forms.irregular = named.irregular;
  setVerb(forms.verb, named.parts, endings);
  const Paradigm all = buildVerbForms(named.entry(), tables, endings);
  if (!withoutTheoretical) {
    forms.paradigm = all;
    return forms;
  }
  for (const Form& form : all.forms()) {
    if (!form.slot.theoretical) forms.paradigm.add(form.slot, form.text);
  }
  return forms;
}

std::string verbName(const VerbState& verb) {
  std::string text;
  for (const std::string* part : {&verb.presentForm, &verb.perfectForm, &verb.supineForm}) {
    if (part->empty()) continue;
    text += (text.empty() ? "" : ", ") + toUtf8(*part);
  }
  return text;
}

FormsWriter::FormsWriter(std::ostream& out, OutputFormat format, const ParadigmTables& tables)
    : out_(out), format_(format), tables_(tables) {}

void FormsWriter::add(const VerbForms& verb) {
  const bool first = count_++ == 0;
  if (format_ == OutputFormat::Text) {
    if (!first) out_ << '\n';
    writeText(out_, verb, tables_);
    return;
  }
  std::string text;
  if (format_ == OutputFormat::Csv) {
    std::vector<std::string> row{"verbo"};
    if (first) {
      row.insert(row.end(), kFieldNames.begin(), kFieldNames.end());
      appendCsvRow(text, row);
    }
    const std::string name = verbName(verb.verb);
    for (const Form& record : recordsOf(verb.paradigm)) {
      row.clear();
      row.push_back(name);
      const auto fields = fieldsOf(record, tables_);
      row.insert(row.end(), fields.begin(), fields.end());
      appendCsvRow(text, row);
    }
  } else {
    std::ostringstream parts;
    writeJsonVerb(parts, verb.verb);
    writeJsonIrregular(parts, verb.irregular);
    text += first ? "{\"verbos\": [\n {\n  \"nombre\": " : ",\n {\n  \"nombre\": ";
    text += jsonString(verbName(verb.verb)) + ",\n" + parts.str() + "  \"formas\": [";
    const auto records = recordsOf(verb.paradigm);
    for (std::size_t r = 0; r < records.size(); ++r) {
      text += r == 0 ? "\n    {" : ",\n    {";
      appendJsonFields(text, records[r], tables_);
      text += '}';
    }
    text += records.empty() ? "]\n }" : "\n  ]\n }";
  }
  out_ << text;
}

void FormsWriter::finish() {
  if (format_ == OutputFormat::Json && count_ > 0) out_ << "\n]}\n";
}

void writeForms(std::ostream& out, OutputFormat format, const VerbForms& verb,
                const ParadigmTables& tables) {
  FormsWriter writer(out, format, tables);
  writer.add(verb);
  writer.finish();
}

}  // namespace nivoru::forms
