// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/drill_command.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <variant>
#include <vector>

#include "cli/command_line.h"
#include "command/drill_request.h"
#include "command/drill_round.h"
#include "command/drill_state.h"

namespace nivoru::command {
namespace {

// An answer longer than this is cut as it is read: a line of any length costs no memory.
constexpr std::size_t kLongestLine = 4096;

// The next line of in, without its line end; false at the end. What out holds goes first, so
// that the prompt is there before the program waits.
bool readAnswer(std::istream& in, std::ostream& out, std::string& line) {
  out.flush();
  line.clear();
  std::streambuf* const input = in.rdbuf();
  if (input == nullptr) return false;
  using Traits = std::char_traits<char>;
  bool any = false;
  for (Traits::int_type c = input->sbumpc(); !Traits::eq_int_type(c, Traits::eof());
       c = input->sbumpc()) {
    any = true;
    if (Traits::to_char_type(c) == '\n') break;
    if (line.size() < kLongestLine) line += Traits::to_char_type(c);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

bool blank(const std::string& line) {
  return line.find_first_not_of(" \t\r\v\f") == std::string::npos;
}

std::string listOfForms(const std::vector<std::string>& forms) {
  std::string text;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    if (i > 0) text += i + 1 == forms.size() ? " o " : ", ";
    text += forms[i];
  }
  return text;
}

std::string header(const std::vector<drill::Item>& items, std::size_t length) {
  std::vector<std::string> verbs;
  for (const drill::Item& item : items) {
    if (std::find(verbs.begin(), verbs.end(), item.verbName) == verbs.end()) {
      verbs.push_back(item.verbName);
    }
  }
  std::string text = "Práctica: ";
  for (std::size_t i = 0; i < verbs.size(); ++i) {
    if (i > 0) text += "; ";
    text += verbs[i];
  }
  text += ". " + std::to_string(length) + (length == 1 ? " pregunta" : " preguntas");
  return text + "; responde cada una en una línea (una línea vacía termina).";
}

std::uint64_t seedOf(const PracticeRequest& practice) {
  if (practice.seed) return *practice.seed;
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The boxes of the state file, or none to keep where there is no home to keep them in.
drill::LoadedBoxes boxesOf(const std::string& path) {
  if (!path.empty()) return drill::loadBoxes(path);
  drill::LoadedBoxes none;
  none.writable = false;
  none.problem = "sin HOME ni XDG_STATE_HOME las cajas de práctica no se guardan";
  return none;
}

// Asks each prompt of the round until its end, the end of the input or an empty line.
void runRound(drill::Session& session, std::istream& in, std::ostream& out) {
  std::string line;
  while (!session.finished()) {
    const drill::Item& item = session.current();
    out << '\n' << session.position() + 1 << ". " << item.prompt << '\n';
    if (!readAnswer(in, out, line) || blank(line)) {
      session.stop();
      break;
    }
    const drill::Verdict verdict = session.answer(line);
    const std::string lines = verdictText(verdict, item);
    std::string_view text = lines;
    // Each line of the verdict under the prompt, indented.
    for (std::size_t end; !text.empty(); text.remove_prefix(end + 1)) {
      end = text.find('\n');
      out << "   " << text.substr(0, end) << '\n';
      if (end == std::string_view::npos) break;
    }
  }
}

}  // namespace

std::string differenceText(const drill::Difference& difference) {
  const bool ending = difference.part == drill::Part::Ending;
  const bool stem = difference.part == drill::Part::Stem;
  // An ending is shown with the hyphen before it, a stem with the hyphen after it.
  const auto shown = [&](const std::string& text) {
    return "«" + std::string(ending ? "-" : "") + text + (stem ? "-" : "") + "»";
  };
  const std::string part = drill::partName(difference.part);
  if (difference.written.empty()) return "Falta " + part + " " + shown(difference.right);
  if (difference.right.empty()) return "Sobra " + shown(difference.written) + " en " + part;
  return "Falla " + part + ": " + shown(difference.written) + " por " + shown(difference.right);
}

std::string verdictText(const drill::Verdict& verdict, const drill::Item& item) {
  if (verdict.right) {
    if (verdict.forms.size() < 2) return "Bien.";
    return "Bien: " + listOfForms(verdict.forms) + ".";
  }
  std::string text = "No: " + listOfForms(verdict.forms) + ".";
  for (std::size_t i = 0; i < verdict.differences.size(); ++i) {
    std::string sentence = differenceText(verdict.differences[i]);
    if (i > 0) sentence[0] = static_cast<char>(sentence[0] - 'A' + 'a');
    text += i == 0 ? " " : "; ";
    text += sentence;
  }
  if (!verdict.differences.empty()) text += '.';
  return text + "\nRepásalo en «" + item.caption + "» (pantalla " + item.screen + ").";
}

int practise(const FormsRequest& request, const ParadigmTables& tables, std::istream& in,
             std::ostream& out, std::ostream& err) {
  auto items = practiceItems(request, tables);
  if (const auto* failure = std::get_if<Failure>(&items)) {
    return cli::reportError(kProgramName, failure->message, err, failure->status);
  }
  const std::string path = drill::boxesPath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  drill::LoadedBoxes loaded = boxesOf(path);
  if (!loaded.problem.empty()) cli::reportError(kProgramName, loaded.problem, err, 0);
  auto& all = std::get<std::vector<drill::Item>>(items);
  drill::Session session(std::move(all), std::move(loaded.boxes), seedOf(request.practice),
                         request.practice.onlyMistakes);
  if (session.length() == 0) {
    out << "No hay fallos que repasar: ninguna de estas formas se respondió mal la última vez.\n";
    return cli::kSuccess;
  }
  out << header(session.items(), session.length()) << '\n';
  runRound(session, in, out);
  const drill::Summary summary = session.summary();
  out << '\n' << drill::summaryText(summary) << '\n';
  if (summary.asked == 0 || !loaded.writable) return cli::kSuccess;
  const std::string problem = drill::saveBoxes(path, session.boxes());
  if (problem.empty()) return cli::kSuccess;
  return cli::reportError(kProgramName, problem, err, cli::kFailure);
}

}  // namespace nivoru::command
