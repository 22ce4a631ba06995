// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/screen_verb.h"

#include <utility>

#include "command/forms_request.h"
#include "command/lexicon_parts.h"
#include "command/word_reading.h"

namespace nivoru::command {
namespace {

std::string trimmed(const std::string& part) {
  const auto first = part.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return part.substr(first, part.find_last_not_of(' ') - first + 1);
}

ScreenVerb refused(std::string problem) {
  return {ScreenVerb::Outcome::Refused, {}, std::move(problem)};
}

// The screens conjugate the regular verbs only.
ScreenVerb irregular(const std::string& name) {
  return refused(name + " es un verbo irregular: sus formas están en Formas, no en las pantallas");
}

}  // namespace

ScreenVerb screenVerbOf(const std::vector<std::string>& given,
                        const std::optional<std::string>& conjugation) {
  std::vector<std::string> parts;
  parts.reserve(given.size());
  // Capitals, macrons and accents are a spelling's, as on the command line: ámo is amo.
  for (const std::string& part : given) {
    std::string plain = withoutMarks(trimmed(part));
    for (char& c : plain) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    parts.push_back(std::move(plain));
  }
  if (parts.empty() || parts.size() > 3 || parts.front().empty()) return {};
  FormsRequest request;
  request.parts = parts;
  request.conjugation = conjugation;
  if (parts.size() > 1) {
    // Parts the lexicon has take its class; others stay for the screens' own question.
    const lexicon::LexiconVerb* entry = entryOfParts(parts[0], parts[1]);
    if (entry == nullptr) return {};
    if (entry->irregular != lexicon::Irregular::None) return irregular(partsText(*entry));
    if (!conjugation) request.conjugation = std::string(conjugationCode(entry->conjugation));
  } else {
    std::optional<Conjugation> asked;
    if (conjugation) asked = conjugationOfCode(*conjugation);
    const PartsFromPresent found = partsFromPresent(parts[0], asked);
    // An impersonal verb is named by its third person, a defective one by its perfect.
    const bool named = impersonalNamed(parts[0]) != nullptr || verbOfPerfect(parts[0]) != nullptr;
    if (found.outcome == PartsFromPresent::Outcome::Unknown && !named) return {};
  }
  const auto resolved = resolveVerbs(request);
  if (const auto* failure = std::get_if<Failure>(&resolved)) return refused(failure->message);
  const NamedVerb& verb = std::get<std::vector<NamedVerb>>(resolved).front();
  if (verb.irregular != IrregularModel::None) return irregular(verb.name);
  return {ScreenVerb::Outcome::Found, verb.parts, {}};
}

}  // namespace nivoru::command
