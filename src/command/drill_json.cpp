// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/drill_json.h"

#include <variant>

#include "cli/command_line.h"
#include "command/drill_command.h"
#include "command/drill_request.h"
#include "command/forms_fields.h"
#include "command/forms_request.h"

namespace nivoru::command::drill {
namespace {

// An empty list gives "[]". The pieces are joined as they come, so every text has to go through
// jsonString first.
std::string jsonList(const std::vector<std::string>& texts) {
  std::string list = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) list += ", ";
    list += jsonString(texts[i]);
  }
  list += ']';
  return list;
}

// A JSON object, member by member.
class Object {
 public:
  // The text is one character long, the opening brace, until the first member is in, and that is
  // how the comma is left out there. The name is written without escaping, so it must be a plain
  // literal, and the value must already be JSON: add("bien", "true") gives {"bien": true.
  Object& add(const char* name, const std::string& json) {
    text_ += text_.size() == 1 ? "\"" : ", \"";
    text_ += name;
    text_ += "\": ";
    text_ += json;
    return *this;
  }
  Object& add(const char* name, std::size_t number) { return add(name, std::to_string(number)); }
  // The closing brace goes on a copy, so the object itself stays open.
  std::string text() const { return text_ + '}'; }

 private:
  std::string text_ = "{";
};

// Callers tell a failure from a normal reply by its "error" member.
std::string failureJson(const Failure& failure) {
  return Object()
      .add("error", jsonString(failure.message))
      .add("estado", std::to_string(failure.status))
      .text();
}

// The request the arguments make, as nivoru-forms reads them; it must be a practice.
std::variant<FormsRequest, Failure> practiceRequest(const std::vector<std::string>& arguments) {
  // Parsing with formsOptions() keeps the page's arguments to the same options as the terminal's.
  const cli::CommandLine line = cli::parseCommandLine(arguments, formsOptions());
  if (!line.error.empty()) return Failure{line.error};
  auto request = requestOf(line);
  if (const auto* failure = std::get_if<Failure>(&request)) return *failure;
  // takePracticeRequest sets this action once --practicar has named a verb; a valid request for
  // something else stops here.
  if (std::get<FormsRequest>(request).action != Action::Practice) {
    return Failure{"falta --practicar con los verbos que practicar"};
  }
  return request;
}

}  // namespace

// Needs a session that is not finished, since it reads the current item. Positions count from 0,
// so the first of ten prompts is written as "numero" 1, "de" 10.
std::string promptJson(const Session& session) {
  const Item& item = session.current();
  return Object()
      .add("numero", session.position() + 1)
      .add("de", session.length())
      .add("verbo", jsonString(item.verbName))
      .add("pregunta", jsonString(item.prompt))
      .add("caja", std::to_string(session.boxes().boxOf(item)))
      .text();
}

// The box comes from the caller, which reads it after the answer has been counted. The sentence in
// "texto" is the terminal's own, from verdictText.
std::string verdictJson(const Verdict& verdict, const Item& item, int box) {
  std::string differences = "[";
  for (std::size_t i = 0; i < verdict.differences.size(); ++i) {
    const Difference& difference = verdict.differences[i];
    if (i > 0) differences += ", ";
    // Already JSON, so it goes in as it is; jsonString would turn the object into a quoted text.
    differences += Object()
                       .add("parte", jsonString(partName(difference.part)))
                       .add("escrito", jsonString(difference.written))
                       .add("correcto", jsonString(difference.right))
                       .text();
  }
  differences += ']';
  return Object()
      .add("bien", verdict.right ? "true" : "false")
      .add("respuesta", jsonString(verdict.answer))
      .add("formas", jsonList(verdict.forms))
      .add("diferencias", differences)
      .add("texto", jsonString(verdictText(verdict, item)))
      .add("leyenda", jsonString(item.caption))
      .add("pantalla", jsonString(item.screen))
      .add("caja", std::to_string(box))
      .text();
}

std::string summaryJson(const Summary& summary) {
  return Object()
      .add("preguntas", summary.asked)
      .add("bien", summary.right)
      .add("repasa", jsonList(summary.review))
      .add("texto", jsonString(summaryText(summary)))
      .text();
}

std::string startPracticeJson(std::optional<Session>& session,
                              const std::vector<std::string>& arguments,
                              const std::string& boxesText, std::uint64_t seed) {
  // The old round goes first, so after any failure below there is no session, and
  // answerPracticeJson reports that instead of carrying on with the earlier round.
  session.reset();
  auto request = practiceRequest(arguments);
  if (const auto* failure = std::get_if<Failure>(&request)) return failureJson(*failure);
  const FormsRequest& practice = std::get<FormsRequest>(request);
  // Needed just to build the items; the session is given the items and the boxes, not the tables.
  const ParadigmTables tables = loadParadigmTables();
  auto items = practiceItems(practice, tables);
  if (const auto* failure = std::get_if<Failure>(&items)) return failureJson(*failure);
  std::size_t badLine = 0;
  // An empty text is a first use and starts with new boxes and no warning; a text that cannot be
  // parsed leaves the optional empty.
  std::optional<Boxes> boxes = boxesText.empty() ? Boxes() : Boxes::parse(boxesText, badLine);
  std::string warning;
  if (!boxes) {
    warning = "las cajas de práctica estaban dañadas";
    // The line is named only when parse has set it: with badLine 3 the warning reads "las cajas de
    // práctica estaban dañadas (línea 3): se empieza de nuevo".
    if (badLine > 0) warning += " (línea " + std::to_string(badLine) + ")";
    warning += ": se empieza de nuevo";
    boxes.emplace();
  }
  // A seed from --semilla wins over the caller's, even when it is 0, because the optional tells
  // "given" from "absent".
  session.emplace(std::move(std::get<std::vector<Item>>(items)), std::move(*boxes),
                  practice.practice.seed.value_or(seed), practice.practice.onlyMistakes);
  // A round can be finished before its first prompt. Exactly one of "pregunta" and "resumen" is
  // then null, and promptJson is not called without a current item.
  const bool finished = session->finished();
  return Object()
      .add("pregunta", finished ? "null" : promptJson(*session))
      .add("resumen", finished ? summaryJson(session->summary()) : "null")
      .add("aviso", jsonString(warning))
      .text();
}

std::string answerPracticeJson(std::optional<Session>& session, const std::string& answer) {
  if (!session || session->finished()) {
    return failureJson({"no hay ninguna ronda empezada: empieza una con --practicar", 2});
  }
  std::string verdict = "null";
  // Blanks alone count as no answer: both "" and " \n" stop the round, and "veredicto" stays null.
  if (answer.find_first_not_of(" \t\r\n\v\f") == std::string::npos) {
    session->stop();
  } else {
    // The item is taken before answer(), which moves the round on; afterwards current() would be
    // the next prompt, or there would be none. Its box is read after answer(), so the verdict
    // shows where the item has ended up.
    const Item& item = session->current();
    const Verdict checked = session->answer(answer);
    verdict = verdictJson(checked, item, session->boxes().boxOf(item));
  }
  // Asked again here because either branch above may have ended the round. The boxes go out with
  // each reply, so the page can keep them even if the round is left halfway.
  const bool finished = session->finished();
  return Object()
      .add("veredicto", verdict)
      .add("pregunta", finished ? "null" : promptJson(*session))
      .add("resumen", finished ? summaryJson(session->summary()) : "null")
      .add("cajas", jsonString(session->boxes().text()))
      .text();
}

}  // namespace nivoru::command::drill
