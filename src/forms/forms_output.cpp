// SPDX-License-Identifier: GPL-2.0-or-later
#include "forms/forms_output.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <map>
#include <tuple>

#include "forms/latin_text.h"
#include "text/codec.h"

namespace nivoru::forms {
namespace {

// Writes a verb's conjugation, or the matches of an analysis, as text tables, CSV or JSON.
// writeForms and writeAnalysis choose the format. CSV, JSON and the analysis table take their
// fields from fieldsOf, so a form reads the same in each; the conjugation as text instead asks the
// paradigm for one slot after another and lays the answers out in columns. Forms are converted to
// UTF-8 before they are quoted, measured or padded. When an analysis names verbs, each record
// carries its verb; otherwise the first verb stands for the whole output.
constexpr std::size_t kLineWidth = 80;
constexpr std::size_t kLabelWidth = 4;  // "s1" and two blanks
// Blanks after every grid column, the last one included; writeLine strips those at the end of the
// line.
constexpr std::size_t kColumnGap = 2;

const char* systemName(FormSystem system) {
  switch (system) {
    case FormSystem::Present: return "presente";
    case FormSystem::Perfect: return "perfecto";
    case FormSystem::Nominal: return "nominal";
    case FormSystem::Periphrastic: return "perifrástica";
  }
  // Reached by a value outside the enumerators. With no default in the switch, compilers can warn
  // when a new enumerator has no case.
  return "";
}

const char* voiceName(FormLabelVoice voice) {
  switch (voice) {
    case FormLabelVoice::None: return "";
    case FormLabelVoice::Active: return "activa";
    case FormLabelVoice::Passive: return "pasiva";
  }
  return "";
}

const char* genderName(FormGender gender) {
  switch (gender) {
    case FormGender::None: return "";
    case FormGender::Masculine: return "m";
    case FormGender::Feminine: return "f";
    case FormGender::Neuter: return "n";
  }
  return "";
}

std::string personName(const ParadigmTables& tables, int person) {
  // Persons count from 1 and index the labels directly. A form without a person falls outside the
  // range and gives an empty field instead of a wrong label.
  return person >= 1 && person <= kPersonCount ? tables.personLabels[person] : "";
}

const char* verbVoiceName(Voice voice) {
  switch (voice) {
    case Voice::None: return "";
    case Voice::Active: return "activa";
    case Voice::Deponent: return "deponente";
  }
  return "";
}

// The six fields every format gives, in UTF-8.
std::array<std::string, 6> fieldsOf(const Form& form, const ParadigmTables& tables) {
  const FormSlot& slot = form.slot;
  return {systemName(slot.system),         toUtf8(captionOf(tables, slot)), voiceName(slot.voice),
          personName(tables, slot.person), genderName(slot.gender),         toUtf8(form.text)};
}
// In the order of fieldsOf. The JSON writer pairs names and values by index and the CSV header
// stands over the rows, so reordering one list alone would put values under the wrong names.
constexpr std::array<const char*, 6> kFieldNames = {"sistema", "tiempo", "voz",
                                                    "persona", "genero", "forma"};

// ---- CSV (RFC 4180 quoting) ----

// Appends the field, quoted where it holds a comma, a quote or a line break.
void appendCsvField(std::string& text, const std::string& field) {
  bool plain = true;
  for (const char c : field) plain = plain && c != ',' && c != '"' && c != '\r' && c != '\n';
  if (plain) {
    text += field;
    return;
  }
  text += '"';
  for (const char c : field) {
    // A quote inside a quoted field is doubled: a"b is written as "a""b".
    if (c == '"') text += '"';
    text += c;
  }
  text += '"';
}

void appendCsvRow(std::string& text, const std::vector<std::string>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) text += ',';
    appendCsvField(text, fields[i]);
  }
  // Rows end in a line feed alone, without a carriage return.
  text += '\n';
}

// verbNames, one a record, adds the verb's field in front; null leaves it out.
void writeCsv(std::ostream& out, const std::vector<const Form*>& records,
              const std::vector<std::string>* verbNames, const ParadigmTables& tables) {
  std::vector<std::string> header;
  if (verbNames) header.push_back("verbo");
  header.insert(header.end(), kFieldNames.begin(), kFieldNames.end());
  std::string text;
  // An estimate of 64 bytes a row, with one more row for the header. Longer rows are not cut; the
  // string just grows.
  text.reserve(64 * (records.size() + 1));
  appendCsvRow(text, header);
  std::vector<std::string> row;
  for (std::size_t i = 0; i < records.size(); ++i) {
    // The one vector serves all rows, so it has to be emptied first or each row would repeat the
    // fields before it.
    row.clear();
    // Matched by index without a check: the list needs a name for every record, in the same order.
    if (verbNames) row.push_back((*verbNames)[i]);
    const auto fields = fieldsOf(*records[i], tables);
    row.insert(row.end(), fields.begin(), fields.end());
    appendCsvRow(text, row);
  }
  out << text;
}

// ---- JSON ----

std::string jsonString(const std::string& utf8) {
  std::string text = "\"";
  for (const char c : utf8) {
    // Where char is signed, the bytes of an accented letter would be negative and pass the test
    // for control characters below. As unsigned values they are 0x80 or more and go out unescaped.
    const auto code = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      text += '\\';
      text += c;
    } else if (code < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
      text += escaped;
    } else {
      text += c;
    }
  }
  return text + "\"";
}

// Writes a single member and the comma after it, so another member has to follow; the callers
// write the records next. Without a present form the conjugation is given as an empty string.
void writeJsonVerb(std::ostream& out, const VerbState& verb) {
  out << "  \"verbo\": {\"presente\": " << jsonString(toUtf8(verb.presentForm))
      << ", \"perfecto\": " << jsonString(toUtf8(verb.perfectForm))
      << ", \"supino\": " << jsonString(toUtf8(verb.supineForm))
      << ", \"voz\": " << jsonString(verbVoiceName(verb.voice)) << ", \"conjugacion\": "
      << jsonString(verb.presentForm.empty() ? "" : conjugationName(verb.conjugation))
      << ", \"tema\": " << jsonString(toUtf8(verb.presentStem)) << "},\n";
}

void writeJsonRecords(std::ostream& out, const std::vector<const Form*>& records,
                      const std::vector<std::string>* verbNames, const ParadigmTables& tables) {
  out << "  \"formas\": [";
  for (std::size_t i = 0; i < records.size(); ++i) {
    // The comma goes in front of every record but the first, so none is left after the last one,
    // which JSON would not allow.
    out << (i == 0 ? "\n    {" : ",\n    {");
    if (verbNames) out << "\"verbo\": " << jsonString((*verbNames)[i]) << ", ";
    const auto fields = fieldsOf(*records[i], tables);
    for (std::size_t f = 0; f < fields.size(); ++f) {
      out << (f == 0 ? "" : ", ") << '"' << kFieldNames[f] << "\": " << jsonString(fields[f]);
    }
    out << '}';
  }
  // An empty list closes on its own line as "formas": [], while a filled one puts the bracket
  // under its records.
  out << (records.empty() ? "]\n" : "\n  ]\n");
}

// ---- Text ----

// Characters, not bytes: every text here is UTF-8.
std::size_t widthOf(const std::string& utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    // Bytes of the form 10xxxxxx continue a character and are not counted: "perifrástica" has 13
    // bytes and width 12. A combining mark counts as a character of its own.
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string padded(const std::string& utf8, std::size_t width) {
  const std::size_t shown = widthOf(utf8);
  // A text as wide as the column or wider comes back whole, not cut. The test also keeps the
  // unsigned subtraction from wrapping round to a huge number of blanks.
  return shown >= width ? utf8 : utf8 + std::string(width - shown, ' ');
}

// Takes its own copy, because the padding of the last cells is stripped before writing.
void writeLine(std::ostream& out, std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  out << line << '\n';
}

struct GridColumn {
  std::string caption;
  // Person 1 is at index 0, which is why the code that fills and reads the cells subtracts one.
  std::array<std::string, kPersonCount> cells;
};

// Person rows under tense captions. Columns are as wide as their longest text; those that do
// not fit in one terminal line go on in a band below.
void writeGrid(std::ostream& out, const std::vector<GridColumn>& columns,
               const ParadigmTables& tables) {
  std::size_t first = 0;
  while (first < columns.size()) {
    std::vector<std::size_t> widths;
    // The label column is repeated in every band, so each one starts with its width already used.
    std::size_t used = kLabelWidth;
    std::size_t last = first;
    for (; last < columns.size(); ++last) {
      std::size_t width = widthOf(columns[last].caption);
      for (const std::string& cell : columns[last].cells) width = std::max(width, widthOf(cell));
      width += kColumnGap;
      // The limit has the gap added because the last column's gap is stripped. Three columns of 26
      // after the label make 4 + 78 = 82, which still fits, with 80 characters visible. The first
      // column of a band is taken whatever its width; otherwise a very wide one would leave last
      // equal to first and the outer loop would not end.
      if (last > first && used + width > kLineWidth + kColumnGap) break;
      widths.push_back(width);
      used += width;
    }
    if (first > 0) out << '\n';
    std::string line(kLabelWidth, ' ');
    for (std::size_t c = first; c < last; ++c)
      line += padded(columns[c].caption, widths[c - first]);
    writeLine(out, line);
    for (int person = 1; person <= kPersonCount; ++person) {
      line = padded(tables.personLabels[person], kLabelWidth);
      for (std::size_t c = first; c < last; ++c) {
        line += padded(columns[c].cells[static_cast<std::size_t>(person - 1)], widths[c - first]);
      }
      writeLine(out, line);
    }
    // The next band starts with the column that did not fit, so no column is lost or repeated.
    first = last;
  }
}

std::string textOf(const Form* form) { return toUtf8(textOrNoForm(form)); }

// A column of the grid: a tense caption over the forms of the six persons.
template <typename FormOf>
GridColumn tenseColumn(const ParadigmTables& tables, const MoodTense& tense, FormOf formOf) {
  GridColumn column{toUtf8(tenseCaption(tables, tense)), {}};
  for (int person = 1; person <= kPersonCount; ++person) {
    column.cells[static_cast<std::size_t>(person - 1)] = textOf(formOf(person));
  }
  return column;
}

void writePresentText(std::ostream& out, const VerbForms& forms, const ParadigmTables& tables) {
  const bool deponent = forms.verb.voice == Voice::Deponent;
  out << '\n' << toUtf8(presentSystemHeading(tables, forms.verb)) << '\n';
  for (const FormVoice voice : {FormVoice::Active, FormVoice::Passive}) {
    // A deponent has passive forms with active meaning, so an active section would have nothing to
    // show.
    if (deponent && voice == FormVoice::Active) continue;
    out << '\n' << (voice == FormVoice::Active ? "Activa" : "Pasiva") << '\n';
    // The tenses a page of the screen shows first, then the imperatives.
    for (const auto& [from, to] : {std::pair{0, 4}, std::pair{5, 6}}) {
      std::vector<GridColumn> columns;
      // Both ends of each range are included: tenses 0 to 4 fill the first grid, 5 and 6 the
      // second.
      for (int tense = from; tense <= to; ++tense) {
        const auto presentTense = static_cast<PresentTense>(tense);
        columns.push_back(tenseColumn(tables, moodTenseOf(presentTense), [&](int person) {
          return forms.paradigm.presentSystem(presentTense, person, voice);
        }));
      }
      // writeGrid puts blank lines between its own bands but none before the first, so the second
      // grid has to set itself apart.
      if (from > 0) out << '\n';
      writeGrid(out, columns, tables);
    }
  }
}

void writePerfectText(std::ostream& out, const VerbForms& forms, const ParadigmTables& tables) {
  const Paradigm& paradigm = forms.paradigm;
  // formOf(tense, person) gives a form of the perfect-system tense 1..5.
  const auto tenseColumns = [&](const auto& formOf) {
    std::vector<GridColumn> columns;
    for (int tense = 1; tense <= kPerfectTenseCount; ++tense) {
      columns.push_back(tenseColumn(tables, perfectMoodTense(tense),
                                    [&](int person) { return formOf(tense, person); }));
    }
    return columns;
  };
  // Forms on the perfect stem may be absent while the periphrasis exists, as with a deponent, so
  // this test skips its own grid and not the rest of the method.
  if (paradigm.has(FormSystem::Perfect, FormStem::Perfect)) {
    out << '\n' << perfectSystemHeading(forms.verb) << "\n\n";
    writeGrid(out, tenseColumns([&](int tense, int person) {
                return paradigm.perfectSystem(tense, person);
              }),
              tables);
  }
  // The slot of tense 1, masculine, person 1 stands for the whole periphrasis: if it is empty no
  // gender is written, and its voice decides the wording of every heading below.
  const Form* panel = paradigm.perfectPeriphrasis(1, FormGender::Masculine, 1);
  if (!panel) return;
  const bool passive = panel->slot.voice == FormLabelVoice::Passive;
  for (const FormGender gender : kGenders) {
    out << "\nPerfecto" << voiceWord(passive ? FormLabelVoice::Passive : FormLabelVoice::None)
        << " (" << genderCaption(gender) << ")\n\n";
    writeGrid(out, tenseColumns([&](int tense, int person) {
                return paradigm.perfectPeriphrasis(tense, gender, person);
              }),
              tables);
  }
}

void writeNominalText(std::ostream& out, const VerbForms& forms, const ParadigmTables& tables) {
  // Verbal nouns and verbal adjectives in two columns, as on the screen.
  constexpr std::size_t kNounColumn = 37;
  // Sixteen more than the noun column, the length of "Sustantivos" and its five blanks in the
  // heading. Changing either constant means respacing that heading.
  constexpr std::size_t kAdjectiveColumn = 53;
  out << '\n' << padded("Formas nominales", kNounColumn) << "Sustantivos     Adjetivos\n";
  for (const FormStem stem : {FormStem::Present, FormStem::Perfect, FormStem::Supine}) {
    const std::vector<const Form*> group = forms.paradigm.nominalForms(stem);
    // A stem without forms loses its heading too, not just its lines.
    if (group.empty()) continue;
    out << "\n    Sobre el tema de " << stemCaption(stem) << ":\n";
    // Moves on for the supine stem alone, since the && below stops before the increment for the
    // others; the blank line comes after the third form.
    int line = 0;
    for (const Form* form : group) {
      const std::string caption =
          "      " + toUtf8(captionOf(tables, form->slot)) + voiceWord(form->slot.voice);
      const std::size_t column = isAdjective(form->slot.nominal) ? kAdjectiveColumn : kNounColumn;
      // The caption is filled to 36 characters and a blank is added after it, so a caption that is
      // too long still stands apart from its form. The outer padding then moves adjectives on to
      // their own column.
      writeLine(out, padded(padded(caption, kNounColumn - 1) + " ", column) + toUtf8(form->text));
      // The participles stand apart from the infinitives below them.
      if (stem == FormStem::Supine && ++line == 3) out << '\n';
    }
  }
}

void writePeriphrasticText(std::ostream& out, const VerbForms& forms,
                           const ParadigmTables& tables) {
  const Paradigm& paradigm = forms.paradigm;
  // The active periphrasis is built on the supine stem and the passive one on the present stem, so
  // a verb can have either without the other.
  const bool active = paradigm.has(FormSystem::Periphrastic, FormStem::Supine);
  const bool passive = paradigm.has(FormSystem::Periphrastic, FormStem::Present);
  if (!active && !passive) return;
  // The screen's columns (24 and 50), wider where a form needs it.
  constexpr std::size_t kCaptionWidth = 23;
  // The distance from column 24 to column 50. A form of 30 characters widens it to 32, gap
  // included, and so moves the passive column for all rows.
  std::size_t activeWidth = 26;
  for (int n = 0; n < kPeriphrasticTenseCount; ++n) {
    const Form* form = paradigm.periphrastic(n, FormLabelVoice::Active);
    if (form) activeWidth = std::max(activeWidth, widthOf(textOf(form)) + kColumnGap);
  }
  out << "\nFormas perifrásticas\n\n";
  std::string line(kCaptionWidth, ' ');
  if (active) line += padded(toUtf8(periphrasisCaption(FormLabelVoice::Active)), activeWidth);
  // The last column needs no padding. Without an active column the passive one moves left into its
  // place, in the heading and in the rows alike.
  if (passive) line += toUtf8(periphrasisCaption(FormLabelVoice::Passive));
  writeLine(out, line);
  for (int n = 0; n < kPeriphrasticTenseCount; ++n) {
    // The blank line splits the rows into the first five tenses and the rest.
    if (n == 5) out << '\n';
    const MoodTense& tense = kPeriphrasticTenses[static_cast<std::size_t>(n)];
    line = padded("      " + toUtf8(tenseCaption(tables, tense)), kCaptionWidth);
    if (active)
      line += padded(textOf(paradigm.periphrastic(n, FormLabelVoice::Active)), activeWidth);
    if (passive) line += textOf(paradigm.periphrastic(n, FormLabelVoice::Passive));
    writeLine(out, line);
  }
}

void writeText(std::ostream& out, const VerbForms& forms, const ParadigmTables& tables) {
  writeLine(out, toUtf8(buildHeader(forms.verb)));
  if (forms.paradigm.has(FormSystem::Present)) writePresentText(out, forms, tables);
  // Called without a test, unlike its neighbours, because it checks its two parts separately;
  // writePeriphrasticText also checks for itself.
  writePerfectText(out, forms, tables);
  if (forms.paradigm.has(FormSystem::Nominal)) writeNominalText(out, forms, tables);
  writePeriphrasticText(out, forms, tables);
}

// An analysis for a person: one line a match under column heads.
void writeAnalysisText(std::ostream& out, const std::string& analysed,
                       const std::vector<Match>& matches, bool namesVerb,
                       const std::vector<VerbForms>& verbs, const ParadigmTables& tables) {
  std::string verbText = namesVerb ? "los ejemplos" : "";
  if (!namesVerb) {
    // Needs at least one verb in the list whenever namesVerb is false.
    const VerbState& verb = verbs.front().verb;
    for (const std::string* part : {&verb.presentForm, &verb.perfectForm, &verb.supineForm}) {
      // A missing part leaves no stray comma: gaudeo without a perfect reads "gaudeo, gavisus".
      if (part->empty()) continue;
      verbText += (verbText.empty() ? "" : ", ") + toUtf8(*part);
    }
  }
  if (matches.empty()) {
    out << "«" << analysed << "» no es ninguna forma de " << verbText << ".\n";
    return;
  }
  std::vector<std::vector<std::string>> rows;
  // Built front to back: gcc 12 at -O3 warns falsely about an insert at the front.
  std::vector<std::string> heads;
  if (namesVerb) heads.emplace_back("Verbo");
  for (const char* head : {"Sistema", "Tiempo", "Voz", "Persona", "Género", "Forma"}) {
    heads.emplace_back(head);
  }
  // The heads go in as the first row, so that they count in the widths and are written by the same
  // loop.
  rows.push_back(heads);
  for (const Match& match : matches) {
    const auto fields = fieldsOf(*match.form, tables);
    std::vector<std::string> row;
    // Has to follow the same condition as the heads. With one cell more or less, the columns would
    // shift, and an extra one would index past the end of widths.
    if (namesVerb) row.push_back(match.verb->name);
    row.insert(row.end(), fields.begin(), fields.end());
    rows.push_back(row);
  }
  std::vector<std::size_t> widths(heads.size(), 0);
  for (const auto& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], widthOf(row[c]));
  }
  out << "«" << analysed << "» en " << verbText << ":\n\n";
  for (const auto& row : rows) {
    std::string line = "  ";
    for (std::size_t c = 0; c < row.size(); ++c) line += padded(row[c], widths[c] + kColumnGap);
    writeLine(out, line);
  }
}

// The pointers lead into the vector passed in, so it must outlive them and not grow or shrink
// meanwhile. Each caller uses them up within the same statement.
std::vector<const Form*> pointersTo(const std::vector<Form>& forms) {
  std::vector<const Form*> pointers;
  pointers.reserve(forms.size());
  for (const Form& form : forms) pointers.push_back(&form);
  return pointers;
}

}  // namespace

void writeForms(std::ostream& out, OutputFormat format, const VerbForms& forms,
                const ParadigmTables& tables) {
  switch (format) {
    case OutputFormat::Text: writeText(out, forms, tables); break;
    case OutputFormat::Csv:
      writeCsv(out, pointersTo(forms.paradigm.forms()), nullptr, tables);
      break;
    case OutputFormat::Json:
      // The braces are written here because the two helpers write members, not a whole object. The
      // verb has to come first, since its member ends in a comma.
      out << "{\n";
      writeJsonVerb(out, forms.verb);
      writeJsonRecords(out, pointersTo(forms.paradigm.forms()), nullptr, tables);
      out << "}\n";
      break;
  }
}

void writeAnalysis(std::ostream& out, OutputFormat format, const std::string& analysed,
                   const std::vector<VerbForms>& verbs, const std::vector<Match>& matches,
                   bool namesVerb, const ParadigmTables& tables) {
  // Filled in step with names, so that one index means the same match in both. Without namesVerb,
  // names stays empty and a null pointer is passed on in its place.
  std::vector<const Form*> records;
  std::vector<std::string> names;
  for (const Match& match : matches) {
    records.push_back(match.form);
    if (namesVerb) names.push_back(match.verb->name);
  }
  switch (format) {
    case OutputFormat::Text:
      writeAnalysisText(out, printableUtf8(analysed, 80), matches, namesVerb, verbs, tables);
      break;
    // With no matches this still writes the header row, and the JSON below still has its list,
    // empty; the sentence saying that nothing was found belongs to the text format.
    case OutputFormat::Csv: writeCsv(out, records, namesVerb ? &names : nullptr, tables); break;
    case OutputFormat::Json:
      out << "{\n";
      // When records name their own verbs, a single verb at the top would be misleading, so it is
      // left out.
      if (!namesVerb) writeJsonVerb(out, verbs.front().verb);
      writeJsonRecords(out, records, namesVerb ? &names : nullptr, tables);
      out << "}\n";
      break;
  }
}

}  // namespace nivoru::forms
