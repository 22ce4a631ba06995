// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "command/analysis.h"
#include "command/forms_request.h"
#include "engine/paradigm_tables.h"

// The analysis of a text in the three formats, written word by word as the text is read.
namespace nivoru::command {

// A word of a text with its readings (kept by the Analyser).
struct AnalysedWord {
  std::string written;  // UTF-8
  std::size_t line = 1;
  const std::vector<WordReading>* readings = nullptr;
};

// Each word in order with its readings. The CSV header and the JSON list open with the first
// word, so that a text without words writes nothing. The text gives a word's line only when
// there are several words: the first word with readings waits until a second one comes or
// the text ends. verbText names the verbs searched, for the text's "no es ninguna forma de".
class AnalysisWriter {
 public:
  AnalysisWriter(std::ostream& out, OutputFormat format, const Analyser& analyser,
                 std::string verbText, const ParadigmTables& tables);
  void add(AnalysedWord word);
  // After the last word: the first word if it still waits, and what closes the list.
  void finish();

 private:
  void writeText(const AnalysedWord& word, bool withLine);
  void writeCsv(const AnalysedWord& word);
  void writeJson(const AnalysedWord& word);
  // What a reading's slot alone gives its JSON and its text, made once a slot: a text's
  // readings fall in a few hundred, and their members are most of the output.
  struct SlotText {
    std::string membersBeforeForm;  // "sistema" to "leyenda"
    std::string membersAfterForm;   // "unimorph", after the form
    std::string meaning;            // the text format's words for it
  };
  const SlotText& slotText(const Form& form);

  std::ostream& out_;
  OutputFormat format_;
  const Analyser& analyser_;
  std::string verbText_;
  const ParadigmTables& tables_;
  std::size_t count_ = 0;
  std::optional<AnalysedWord> waiting_;
  // Each word's readings as JSON, by the readings the analyser keeps for it.
  std::unordered_map<const std::vector<WordReading>*, std::string> jsonReadings_;
  std::map<FormSlot, SlotText> slotTexts_;
};

}  // namespace nivoru::command
