// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/verb_link.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>
#include <variant>

#include "core/link_parts.h"
#include "core/main_menu.h"
#include "screen/screen_layer.h"
#include "screen/text.h"
#include "text/percent_codec.h"

namespace nivoru {
namespace {

constexpr std::size_t kMostShownInProblem = 30;

// A text from the link as a problem quotes it: readable, and never longer than a line allows.
std::string quoted(std::string_view raw) {
  const auto text = percentDecoded(raw);
  std::string shown = text ? *text : std::string(raw);
  if (shown.size() > kMostShownInProblem) shown = shown.substr(0, kMostShownInProblem) + "…";
  return "«" + shown + "»";
}

// A link that names no verb: why, in one line. Built in one place, out of line: the web
// build is a good deal smaller than with a string sum at every refusal.
std::string refused(std::initializer_list<std::string_view> why) {
  std::string problem = "Enlace no válido: ";
  for (const std::string_view piece : why) problem += piece;
  problem += '.';
  return problem;
}

bool isBlank(unsigned char c) { return c == ' ' || c == '\t'; }

// A principal part as the line input would give it back had a person typed it: each
// character as its key, the keys that echo nothing dropped, in double quotes when it holds a
// comma or begins or ends with a blank, which plain typing would cut or drop.
std::optional<Text> typedPart(std::string_view utf8) {
  Text shown;
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t c = decodeUtf8At(utf8, at).value_or(0);
    if (c < 0x20 || c == 0x7F) return std::nullopt;
    const auto key = keyForTypedText(c);
    // Only what the line input echoes becomes the reply: one printable cell per key.
    const auto code = key ? static_cast<unsigned char>(key->back()) : 0;
    if (key && key->size() == 1 && code >= 0x20) shown += static_cast<char>(code);
  }
  const bool needsQuotes = shown.find(',') != Text::npos ||
                           (!shown.empty() && (isBlank(shown.front()) || isBlank(shown.back())));
  // A reply never begins with a double quote, nor holds one besides a comma or edge blanks.
  if (!shown.empty() && shown.front() == '"') return std::nullopt;
  if (needsQuotes && shown.find('"') != Text::npos) return std::nullopt;
  const Text line = needsQuotes ? '"' + shown + '"' : shown;
  if (line.size() > static_cast<std::size_t>(kLongestReply)) return std::nullopt;
  return parseReply(line);
}

struct LinkFields {
  std::optional<std::string> verb;
  std::optional<std::string> example;
  std::optional<std::string> conjugation;
  std::optional<std::string> screen;
};

std::string enterExample(const LinkFields& fields, VerbState& verb, const EndingChoice& endings) {
  if (fields.conjugation) return refused({"un ejemplo no lleva conjugacion"});
  const auto text = percentDecoded(*fields.example);
  if (!text) return refused({quoted(*fields.example), " no está bien escrito"});
  const auto typed = typedPart(*text);
  for (int number = 1; typed && number <= kExampleVerbCount; ++number) {
    if (exampleVerbParts(number).present != *typed) continue;
    setVerb(verb, exampleVerbParts(number), endings);
    return {};
  }
  return refused({quoted(*fields.example), " no es uno de los ejemplos"});
}

// The class of a typed present, as its question would be answered; a problem when the link
// does not answer it, or answers a question the present does not ask.
std::variant<Conjugation, std::string> linkedClass(const LinkFields& fields, const Text& present) {
  const std::string presentShown = toUtf8(present);
  const ClassQuestion question = present.empty() ? ClassQuestion::None : classQuestionOf(present);
  if (question == ClassQuestion::None) {
    // Without a question the class is settled already; a link may still say it.
    const bool settled = !present.empty() && fields.conjugation &&
                         conjugationOfCode(*fields.conjugation) == Conjugation::Second;
    if (fields.conjugation && !settled) {
      if (present.empty()) return refused({"sin presente no hay conjugación"});
      return refused({"«", presentShown, "» no lleva conjugacion"});
    }
    return present.empty() ? Conjugation::None : Conjugation::Second;
  }
  const std::array<Conjugation, 2> choices = classChoices(question);
  const std::string first(conjugationCode(choices[0]));
  const std::string second(conjugationCode(choices[1]));
  if (!fields.conjugation) {
    return refused({"falta la conjugación de «", presentShown, "» (conjugacion=", first,
                    " o conjugacion=", second, ")"});
  }
  const auto chosen = conjugationOfCode(*fields.conjugation);
  if (!chosen || std::find(choices.begin(), choices.end(), *chosen) == choices.end()) {
    return refused({"«", presentShown, "» va con conjugacion=", first, " o conjugacion=", second,
                    ", no con ", quoted(*fields.conjugation)});
  }
  return *chosen;
}

std::string enterTypedVerb(const LinkFields& fields, VerbState& verb, const EndingChoice& endings) {
  const auto text = percentDecoded(*fields.verb);
  if (!text) return refused({quoted(*fields.verb), " no está bien escrito"});
  const auto words = linkParts(*text);
  if (const auto* problem = std::get_if<std::string>(&words)) return refused({*problem});
  std::vector<Text> parts;
  for (const std::string& word : std::get<std::vector<std::string>>(words)) {
    const auto part = typedPart(word);
    if (!part) return refused({quoted(word), " no se puede escribir"});
    parts.push_back(*part);
  }
  if (std::all_of(parts.begin(), parts.end(), [](const Text& part) { return part.empty(); })) {
    return refused(
        {"verbo= no dice ninguna parte del verbo (verbo=amo o "
         "verbo=amo,amavi,amatum)"});
  }
  const Text present = parts.front();
  const bool deponent = !present.empty() && voiceOf(present) == VerbVoice::Deponent;
  if (deponent && parts.size() > 2) {
    return refused({"un deponente lleva dos partes, el presente y el participio"});
  }
  if (parts.size() > 3) return refused({"un verbo lleva como mucho tres partes"});
  parts.resize(3);
  const auto conjugation = linkedClass(fields, present);
  if (const auto* problem = std::get_if<std::string>(&conjugation)) return *problem;
  VerbParts entered{present, parts[1], parts[2], std::get<Conjugation>(conjugation)};
  // A deponent's second part is its participle, asked where the supine would be.
  if (deponent) entered = {present, {}, parts[1], entered.conjugation};
  setVerb(verb, entered, endings);
  return {};
}

// The verb of the link's fields, entered into `verb`; why not, or nothing.
std::string enterFields(const LinkFields& fields, VerbState& verb, const EndingChoice& endings) {
  if (fields.verb && fields.example) return refused({"lleva verbo y ejemplo a la vez"});
  if (fields.example) return enterExample(fields, verb, endings);
  if (fields.verb) return enterTypedVerb(fields, verb, endings);
  if (fields.conjugation || fields.screen) {
    return refused({"no dice qué verbo (verbo=… o ejemplo=…)"});
  }
  return {};
}

LinkedVerb refusedLink(std::string problem) { return {std::move(problem), std::nullopt}; }

}  // namespace

LinkedVerb enterLinkedVerb(std::string_view fragment, Program& program) {
  LinkFields fields;
  std::string_view rest = fragment;
  while (!rest.empty()) {
    const std::size_t end = rest.find('&');
    const std::string_view field = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (field.empty()) continue;
    const std::size_t equals = field.find('=');
    const std::string_view rawName = field.substr(0, equals);
    const std::string value(equals == std::string_view::npos ? "" : field.substr(equals + 1));
    const auto decodedName = percentDecoded(rawName);
    const std::string name = decodedName.value_or(std::string{});
    std::optional<std::string>* slot = nullptr;
    if (name == "verbo") slot = &fields.verb;
    if (name == "ejemplo") slot = &fields.example;
    if (name == "conjugacion" || name == "conjugación") slot = &fields.conjugation;
    if (name == "pantalla") slot = &fields.screen;
    if (slot == nullptr) {
      return refusedLink(
          refused({quoted(rawName), " no es verbo, ejemplo, conjugacion ni pantalla"}));
    }
    if (*slot) return refusedLink(refused({quoted(rawName), " va dos veces"}));
    *slot = value;
  }
  LinkedVerb linked;
  if (fields.screen) {
    linked.screen = verbScreenNamed(*fields.screen);
    if (!linked.screen) {
      return refusedLink(
          refused({quoted(*fields.screen),
                   " no es una pantalla (presente, perfecto, nominales o perifrasis)"}));
    }
  }
  // Entered apart, so that a link refused whole changes nothing.
  VerbState verb = program.verb;
  linked.problem = enterFields(fields, verb, program.endings);
  if (!linked.problem.empty()) return refusedLink(linked.problem);
  if (linked.screen && !isOffered(*linked.screen, verb)) {
    return refusedLink(refused({"con esas partes no hay pantalla ", quoted(*fields.screen)}));
  }
  program.verb = verb;
  return linked;
}

}  // namespace nivoru
