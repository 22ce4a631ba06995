// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/analysis_output.h"

#include <algorithm>
#include <array>
#include <utility>

#include "command/forms_fields.h"
#include "command/latin_text.h"
#include "text/codec.h"

namespace nivoru::command {
namespace {

using Fields = std::array<std::string, kFieldCount>;

// Appends a word, after a blank where the text has one before it.
void addWord(std::string& text, const std::string& word) {
  // An empty word adds nothing, not even a blank, so callers can pass empty fields without leaving
  // double blanks.
  if (word.empty()) return;
  if (!text.empty()) text += ' ';
  text += word;
}

// What a slot's meaning fields say, joined.
std::string meaningText(const FormSlot& slot, const Fields& fields) {
  std::string text;
  for (std::size_t f = 1; f <= 3; ++f) addWord(text, fields[f]);  // modo, tiempo, voz
  // Tested here and not left to addWord, since the suffix would make an empty person a word of its
  // own; "3" gives "3.ª persona".
  if (!fields[4].empty()) addWord(text, fields[4] + ".ª persona");
  for (std::size_t f = 5; f <= 8; ++f) addWord(text, fields[f]);  // numero .. variante
  if (slot.syncopated) addWord(text, "sincopada");
  return text;
}

// A reading as a person reads it: its slot's meaning, with what set the form apart.
std::string readingText(const WordReading& reading, std::string meaning) {
  // With "que" taken off, the meaning goes on with "+ -que"; the spelling note comes last and
  // quotes the form's own text, not the word as written.
  if (!reading.enclitic.empty()) addWord(meaning, "+ -" + reading.enclitic);
  if (reading.respelled) addWord(meaning, "(grafía de " + toUtf8(reading.form->text) + ")");
  return meaning;
}

}  // namespace

// The stream, the analyser and the tables are held by reference, so they must outlive the writer.
AnalysisWriter::AnalysisWriter(std::ostream& out, OutputFormat format, const Analyser& analyser,
                               std::string verbText, const ParadigmTables& tables)
    : out_(out),
      format_(format),
      analyser_(analyser),
      verbText_(std::move(verbText)),
      tables_(tables) {}

// The count goes up before the word is written, so count_ == 1 marks the first word in writeCsv
// and writeJson, which open their output then.
void AnalysisWriter::add(AnalysedWord word) {
  ++count_;
  switch (format_) {
    case OutputFormat::Text:
      // A word without readings is written the same either way.
      if (count_ == 1 && !word.readings->empty()) {
        // Only the pointer to the readings is kept, so they must stay in place until the next add
        // or finish.
        waiting_ = std::move(word);
        return;
      }
      // A second word has come, so the held one now needs its line, and it goes out first to keep
      // the order of the text.
      if (waiting_) {
        writeText(*waiting_, true);
        waiting_.reset();
      }
      writeText(word, count_ > 1);
      return;
    case OutputFormat::Csv: writeCsv(word); return;
    case OutputFormat::Json: writeJson(word); return;
    case OutputFormat::Html: return;  // refused with --analizar (requestOf)
  }
}

void AnalysisWriter::finish() {
  // Still waiting means it was the only word, so no line is given.
  if (waiting_) writeText(*waiting_, false);
  waiting_.reset();
  // Closes what writeJson opened with the first word; without words nothing was opened.
  if (format_ == OutputFormat::Json && count_ > 0) out_ << "\n]}\n";
}

void AnalysisWriter::writeText(const AnalysedWord& word, bool withLine) {
  // Only the text format shortens the word; CSV and JSON write it whole.
  const std::string written = printableUtf8(word.written, 80);
  std::string text;
  if (word.readings->empty()) {
    text.append("«").append(written).append("» no es ninguna forma de ").append(verbText_);
    text += ".\n";
    out_ << text;
    return;
  }
  text.append("«").append(written).append("»");
  if (withLine) text += " (línea " + std::to_string(word.line) + ")";
  text += ":\n";
  // The widths are taken over all the readings before any line is built, so that the columns line
  // up.
  std::size_t verbWidth = 0;
  std::size_t captionWidth = 0;
  for (const WordReading& reading : *word.readings) {
    verbWidth = std::max(verbWidth, widthOf(analyser_.verbName(reading.verb)));
    captionWidth = std::max(captionWidth, widthOf(fieldsOf(*reading.form, tables_)[kCaptionField]));
  }
  for (const WordReading& reading : *word.readings) {
    std::string line =
        "  " + padded(analyser_.verbName(reading.verb), verbWidth + kColumnGap) +
        padded(fieldsOf(*reading.form, tables_)[kCaptionField], captionWidth + kColumnGap) +
        readingText(reading, slotText(*reading.form).meaning);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    text += line + '\n';
  }
  out_ << text;
}

void AnalysisWriter::writeCsv(const AnalysedWord& word) {
  std::string text;
  std::vector<std::string> row;
  if (count_ == 1) {
    row = {"palabra", "linea", "verbo", "enclitico"};
    row.insert(row.end(), kFieldNames.begin(), kFieldNames.end());
    appendCsvRow(text, row);
  }
  // A word without a reading keeps its place, with its fields empty.
  if (word.readings->empty()) {
    row.assign(4 + kFieldCount, "");
    row[0] = word.written;
    row[1] = std::to_string(word.line);
    appendCsvRow(text, row);
  }
  for (const WordReading& reading : *word.readings) {
    // The whole row is replaced, so nothing of the header or of the reading before stays in it. A
    // word with three readings gives three rows, each repeating the word and its line.
    row = {word.written, std::to_string(word.line), analyser_.verbName(reading.verb),
           reading.enclitic};
    const auto fields = fieldsOf(*reading.form, tables_);
    row.insert(row.end(), fields.begin(), fields.end());
    appendCsvRow(text, row);
  }
  out_ << text;
}

void AnalysisWriter::writeJson(const AnalysedWord& word) {
  std::string text = count_ == 1 ? "{\"palabras\": [\n  {" : ",\n  {";
  text += "\"palabra\": ";
  appendJsonString(text, word.written);
  text += ", \"linea\": " + std::to_string(word.line) + ", \"lecturas\": [";
  // A word met again has the same readings (the analyser keeps them): they are written once.
  const auto [json, added] = jsonReadings_.try_emplace(word.readings);
  // The key is the address of the readings, so they must not change while the writer lives. The
  // word and its line stay out of the kept text, as they differ at each meeting.
  if (added) {
    std::string& readings = json->second;
    for (std::size_t r = 0; r < word.readings->size(); ++r) {
      const WordReading& reading = (*word.readings)[r];
      readings += r == 0 ? "\n    {\"verbo\": " : ",\n    {\"verbo\": ";
      appendJsonString(readings, analyser_.verbName(reading.verb));
      readings += ", \"enclitico\": ";
      appendJsonString(readings, reading.enclitic);
      readings += ", ";
      const SlotText& slot = slotText(*reading.form);
      readings += slot.membersBeforeForm;
      appendJsonField(readings, kFormField, toUtf8(reading.form->text));
      readings += slot.membersAfterForm;
      // The reading as the text format words it, for a reader that shows it to a person.
      readings += ", \"lectura\": ";
      appendJsonString(readings, readingText(reading, slot.meaning));
      readings += '}';
    }
    // The closing brackets of the list and of the word's object are part of the kept text; an
    // empty list closes on the same line.
    readings += word.readings->empty() ? "]}" : "\n  ]}";
  }
  text += json->second;
  out_ << text;
}

const AnalysisWriter::SlotText& AnalysisWriter::slotText(const Form& form) {
  // The first form met for a slot fills its entry for all later ones, so every field but the
  // form's text must depend on the slot alone.
  const auto [found, added] = slotTexts_.try_emplace(form.slot);
  SlotText& text = found->second;
  if (added) {
    const Fields fields = fieldsOf(form, tables_);
    // The two ranges leave out kFormField, which writeJson puts between them from each reading's
    // own form.
    appendJsonFields(text.membersBeforeForm, fields, 0, kFormField);
    appendJsonFields(text.membersAfterForm, fields, kFormField + 1, kFieldCount);
    text.meaning = meaningText(form.slot, fields);
  }
  return text;
}

}  // namespace nivoru::command
