// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/text_analysis.h"

#include <optional>
#include <string>
#include <utility>

#include "cli/command_line.h"
#include "command/analysis.h"
#include "command/analysis_output.h"
#include "command/forms_output.h"
#include "command/latin_text.h"
#include "command/output_sink.h"
#include "command/word_reading.h"
#include "engine/verb_state.h"
#include "text/codec.h"

namespace nivoru::command {
namespace {

// A text that is not UTF-8 is most likely Latin-1 or Windows-1252: it is read as that rather
// than as a word of U+FFFD at every accent, and err says so once.
class Encoding {
 public:
  explicit Encoding(std::ostream& err) : err_(err) {}

  // A whole text, or one word given after it.
  std::string utf8(std::string text) {
    if (wellFormedUtf8(text)) return text;
    return converted(text);
  }
  // A line of standard input. From the first line that is not UTF-8 on, the text is
  // Latin-1, and so are the lines after it that would pass for UTF-8 (Ã© is Ã and ©); the
  // lines before it have been read already.
  std::string utf8OfLine(std::string line) {
    if (!latin1Text_ && wellFormedUtf8(line)) return line;
    latin1Text_ = true;
    return converted(line);
  }

 private:
  std::string converted(const std::string& text) {
    if (!said_) {
      cli::reportError(kProgramName,
                       "aviso: el texto no es UTF-8; se lee como Latin-1 (Windows-1252)", err_, 0);
    }
    said_ = true;
    return latin1AsUtf8(text);
  }

  std::ostream& err_;
  bool latin1Text_ = false;
  bool said_ = false;
};

bool keepLexiconAnalyser = false;
// Past this many words learnt, a kept analyser starts afresh: its memory stays bounded.
constexpr std::size_t kMostWordsKept = 100000;

// The analyser over the whole lexicon for one run, or kept from run to run (see
// keepAnalyserBetweenRuns) while the tables are the same.
Analyser& lexiconAnalyser(const ParadigmTables& tables, std::optional<Analyser>& ownAnalyser) {
  if (!keepLexiconAnalyser) return ownAnalyser.emplace(tables);
  static std::optional<ParadigmTables> kept;
  static std::optional<Analyser> analyser;
  if (!kept || !(*kept == tables) || analyser->wordsLearnt() > kMostWordsKept) {
    analyser.reset();
    kept = tables;
    analyser.emplace(*kept);
  }
  return *analyser;
}

// The words as they come: each analysed and handed to the writer at once. The analyser is
// made with the first word, so that a command without words costs nothing more.
class WordStream {
 public:
  WordStream(const FormsRequest& request, const std::vector<NamedVerb>& named,
             const EndingChoice& endings, const ParadigmTables& tables, std::ostream& out)
      : request_(request), tables_(tables), out_(out) {
    for (const NamedVerb& verb : named) {
      VerbState state;
      setVerb(state, verb.parts, endings);
      verbText_ = verbName(state);
      given_.emplace_back(verbText_, verb.entry());
    }
  }

  void add(TextWord word) {
    if (!analyser_) {
      if (given_.empty()) {
        analyser_ = &lexiconAnalyser(tables_, ownAnalyser_);
      } else {
        analyser_ = &ownAnalyser_.emplace(given_, tables_);
      }
      writer_.emplace(out_, request_.format, *analyser_, verbText_, tables_);
    }
    const auto& readings = analyser_->readingsOf(word.written);
    found_ = found_ || !readings.empty();
    lastLine_ = word.line;
    writer_->add({std::move(word.written), word.line, &readings});
  }

  bool any() const { return writer_.has_value(); }
  bool found() const { return found_; }
  // The line of the last word, for the words given after the text.
  std::size_t lastLine() const { return any() ? lastLine_ : 1; }
  void finish() {
    if (writer_) writer_->finish();
  }

 private:
  const FormsRequest& request_;
  const ParadigmTables& tables_;
  std::ostream& out_;
  std::string verbText_ = "los verbos del léxico";
  std::vector<std::pair<std::string, VerbEntry>> given_;
  std::optional<Analyser> ownAnalyser_;
  Analyser* analyser_ = nullptr;
  std::optional<AnalysisWriter> writer_;
  bool found_ = false;
  std::size_t lastLine_ = 1;
};

}  // namespace

void keepAnalyserBetweenRuns(bool keep) { keepLexiconAnalyser = keep; }

int analyseText(const FormsRequest& request, const std::vector<NamedVerb>& named,
                const EndingChoice& endings, const ParadigmTables& tables, std::istream& in,
                std::ostream& out, std::ostream& err) {
  Encoding encoding(err);
  WordStream words(request, named, endings, tables, out);
  if (request.analysed == "-") {
    std::string line;
    for (std::size_t number = 1; nextLine(in, out, line); ++number) {
      for (TextWord& word : splitText(encoding.utf8OfLine(std::move(line)))) {
        word.line = number;
        words.add(std::move(word));
      }
    }
  }
  // The words given on the command line are split first: a text with no word in it is a
  // usage error of one line, with no word about its encoding before it.
  std::vector<std::string> given;
  if (request.analysed != "-") given.push_back(request.analysed);
  given.insert(given.end(), request.words.begin(), request.words.end());
  bool anyGiven = false;
  for (const std::string& text : given) {
    anyGiven = anyGiven || !splitText(wellFormedUtf8(text) ? text : latin1AsUtf8(text)).empty();
  }
  for (std::size_t i = 0; anyGiven && i < given.size(); ++i) {
    for (TextWord& word : splitText(encoding.utf8(given[i]))) {
      if (request.analysed == "-" || i > 0) word.line = words.lastLine();
      words.add(std::move(word));
    }
  }
  if (!words.any()) {
    if (request.analysed == "-") {
      return cli::reportError(kProgramName,
                              "la entrada estándar no trae ninguna palabra que analizar", err,
                              cli::kFailure);
    }
    return cli::reportError(
        kProgramName,
        "--analizar necesita una palabra latina o un texto (- para la entrada estándar)", err,
        cli::kBadUsage);
  }
  words.finish();
  return words.found() ? cli::kSuccess : cli::kFailure;
}

}  // namespace nivoru::command
