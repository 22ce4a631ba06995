// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/drill_request.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "command/latin_text.h"

namespace nivoru::command {
namespace {

// The names are matched as text in readPracticeOption and selectionOf, so a name changed here must
// change there too. A new option needs its own branch in both: otherwise it lands among the fields
// and is taken for a voice.
constexpr std::array<cli::Option, 7> kPracticeOptions{{
    {"practicar", '\0', "VERBOS",
     "pregunta formas de los VERBOS, cada uno por su presente (capio) o sus partes entre "
     "comillas, separados por comas o como argumentos aparte; las respuestas llegan por la "
     "entrada estándar, una por línea"},
    {"sistema", '\0', "LISTA",
     "con --practicar, solo formas de esos sistemas: presente, perfecto, nominal, "
     "perifrástica (separados por comas)"},
    {"modo", '\0', "LISTA",
     "con --practicar, solo esos modos: indicativo, subjuntivo, imperativo, infinitivo, "
     "participio, gerundio, gerundivo, supino"},
    {"tiempo", '\0', "LISTA",
     "con --practicar, solo esos tiempos: presente, imperfecto, futuro, perfecto, "
     "pluscuamperfecto, futuro-perfecto"},
    {"voz", '\0', "LISTA", "con --practicar, solo esa voz: activa o pasiva"},
    {"solo-fallos", '\0', {}, "con --practicar, solo lo que la última vez se respondió mal"},
    {"semilla", '\0', "N",
     "con --practicar, el sorteo de las preguntas que da N (el mismo siempre); sin ella, "
     "uno nuevo cada vez"},
}};

// The pieces of a list separated by commas, without the blanks around them.
std::vector<std::string> listOf(const std::string& text) {
  // Empty pieces are dropped and blanks inside a piece stay: "capio cepi captum, ,amo" gives
  // "capio cepi captum" and "amo".
  std::vector<std::string> pieces;
  std::size_t start = 0;
  // The test is <= because a comma at the end leaves start equal to the size, where substr is
  // still valid and gives an empty piece. The last piece sets start to size + 1, which ends the
  // loop.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(',', start), text.size());
    const std::string piece = text.substr(start, end - start);
    const std::size_t first = piece.find_first_not_of(' ');
    if (first != std::string::npos) {
      pieces.push_back(piece.substr(first, piece.find_last_not_of(' ') - first + 1));
    }
    start = end + 1;
  }
  return pieces;
}

// Digits only, with no sign or blanks; nullopt means the text is not a number that fits in 64
// bits.
std::optional<std::uint64_t> seedOf(const std::string& text) {
  // The largest value, 18446744073709551615, has 20 digits.
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::uint64_t seed = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    // Tested before multiplying, since unsigned arithmetic would wrap silently. After
    // 1844674407370955161 a final 5 passes, the limit being that same number, but a final 6 lowers
    // the limit to 1844674407370955160 and is refused.
    if (seed > (UINT64_MAX - digit) / 10) return std::nullopt;
    seed = seed * 10 + digit;
  }
  return seed;
}

// What a practice cannot take: each option with the reason in one line.
std::optional<Failure> refusedWithPractice(const FormsRequest& request, bool verbGiven) {
  // The first clash found is the one reported, so the order of these tests decides the message.
  if (request.action == Action::Analysis || verbGiven) {
    return Failure{"--practicar no se combina con --analizar ni con --verbo"};
  }
  if (request.example) {
    return Failure{"--practicar no se combina con --ejemplo: nombra el verbo por su presente"};
  }
  if (request.format != OutputFormat::Text) return Failure{"--formato no va con --practicar"};
  // The items are built with the default endings and then take in the other readings of each slot,
  // so a choice of ending would have nothing to decide.
  if (request.passiveTailRe || request.perfectPluralEre) {
    return Failure{"--re y --ere no van con --practicar: valen las dos terminaciones"};
  }
  if (request.withoutTheoretical) {
    return Failure{"--sin-teoricas no va con --practicar: nunca pregunta las formas teóricas"};
  }
  return std::nullopt;
}

// The parts of a verb as one text gives them, split at blanks.
std::vector<std::string> partsOf(const std::string& verb) {
  // Blanks in a row make empty pieces, which are skipped: "capio  cepi captum" still gives three
  // parts.
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start < verb.size()) {
    const std::size_t end = std::min(verb.find(' ', start), verb.size());
    if (end > start) parts.push_back(verb.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Resolves the verbs one at a time and stops at the first failure, so the result is either all of
// them or the reason for one. The order of first mention is kept, and itemsOf numbers the verbs by
// it.
std::variant<std::vector<NamedVerb>, Failure> practisedVerbs(const FormsRequest& request) {
  std::vector<NamedVerb> verbs;
  for (const std::string& verb : request.practice.verbs) {
    // A fresh request for each verb, carrying just its parts and the conjugation, keeps the
    // practice's other options out of resolveVerbs.
    FormsRequest one;
    one.parts = partsOf(verb);
    one.conjugation = request.conjugation;
    auto found = resolveVerbs(one);
    if (auto* failure = std::get_if<Failure>(&found)) return *failure;
    for (NamedVerb& named : std::get<std::vector<NamedVerb>>(found)) {
      // One text can resolve to several verbs, and two texts to the same one. Verbs with equal
      // parts are kept once, or their forms would be in the draw twice.
      const auto same = [&](const NamedVerb& kept) { return kept.parts == named.parts; };
      if (std::none_of(verbs.begin(), verbs.end(), same)) verbs.push_back(std::move(named));
    }
  }
  return verbs;
}

// --sistema, --modo, --tiempo and --voz; the last of each given wins.
drill::Selection selectionOf(const PracticeRequest& practice) {
  drill::Selection selection;
  for (const auto& [name, value] : practice.fields) {
    std::vector<std::string> values;
    for (const std::string& piece : listOf(value)) {
      // Puts the value in the form unknownSelection and itemsOf compare with: "Futuro-Perfecto"
      // becomes "futuro perfecto". A piece with nothing but hyphens comes out empty and is
      // dropped.
      const std::string chosen = drill::selectionValue(piece);
      if (!chosen.empty()) values.push_back(chosen);
    }
    auto& field = name == "sistema"  ? selection.systems
                  : name == "modo"   ? selection.moods
                  : name == "tiempo" ? selection.tenses
                                     : selection.voices;
    // Assigned, not appended: "--modo subjuntivo --modo indicativo" leaves just indicativo. A list
    // left empty sets no limit on its field.
    field = std::move(values);
  }
  return selection;
}

}  // namespace

// The span points at a table that lasts as long as the program, so callers may keep it.
std::span<const cli::Option> practiceOptions() { return kPracticeOptions; }

// Tells which options may go to readPracticeOption, whose last branch keeps any name it does not
// know as a field.
bool isPracticeOption(std::string_view name) {
  return std::any_of(kPracticeOptions.begin(), kPracticeOptions.end(),
                     [name](const cli::Option& option) { return option.name == name; });
}

// Reads one option without looking at the others, as they may come in any order;
// takePracticeRequest judges the combination afterwards. Nullopt means the option was taken.
std::optional<Failure> readPracticeOption(const cli::ParsedOption& option,
                                          PracticeRequest& practice) {
  if (option.name == "practicar") {
    const std::vector<std::string> verbs = listOf(option.value);
    if (verbs.empty()) return Failure{"--practicar necesita un verbo: --practicar capio"};
    // Added to what is there, so --practicar can be repeated.
    practice.verbs.insert(practice.verbs.end(), verbs.begin(), verbs.end());
  } else if (option.name == "solo-fallos") {
    practice.onlyMistakes = true;
  } else if (option.name == "semilla") {
    practice.seed = seedOf(option.value);
    if (!practice.seed) {
      return Failure{"--semilla necesita un número entero de 0 a 18446744073709551615, no " +
                     quoted(option.value)};
    }
  } else {
    // Kept as typed: whether a value exists depends on the tables, which practiceItems has and
    // this function does not.
    practice.fields.emplace_back(std::string(option.name), option.value);
  }
  return std::nullopt;
}

// To be called once all the options and operands have been read. A request without any practice
// option passes through unchanged.
std::optional<Failure> takePracticeRequest(FormsRequest& request, bool verbGiven) {
  PracticeRequest& practice = request.practice;
  // No verbs means no --practicar, since readPracticeOption refuses an empty list; any other
  // practice option is then out of place.
  if (practice.verbs.empty()) {
    if (practice.onlyMistakes) return Failure{"--solo-fallos va con --practicar"};
    if (practice.seed) return Failure{"--semilla va con --practicar"};
    if (!practice.fields.empty()) {
      return Failure{std::string("--") + practice.fields.front().first + " va con --practicar"};
    }
    return std::nullopt;
  }
  if (auto refused = refusedWithPractice(request, verbGiven)) return refused;
  // In "--practicar capio amo" the second verb arrives as an operand. Operands split at commas
  // only, so "capio cepi captum" in quotes stays one verb.
  for (const std::string& operand : request.parts) {
    const std::vector<std::string> verbs = listOf(operand);
    practice.verbs.insert(practice.verbs.end(), verbs.begin(), verbs.end());
  }
  // The operands are now among the practice's verbs; left here they would also stand as the parts
  // of a single verb.
  request.parts.clear();
  request.action = Action::Practice;
  return std::nullopt;
}

}  // namespace nivoru::command

namespace nivoru::command {

std::variant<std::vector<drill::Item>, Failure> practiceItems(const FormsRequest& request,
                                                              const ParadigmTables& tables) {
  auto verbs = practisedVerbs(request);
  if (auto* failure = std::get_if<Failure>(&verbs)) return *failure;
  const drill::Selection selection = selectionOf(request.practice);
  // Checked before the items are built, so a misspelt value gets the list of choices instead of
  // the message that there is nothing to ask.
  if (std::string unknown = drill::unknownSelection(selection, tables); !unknown.empty()) {
    return Failure{std::move(unknown)};
  }
  std::vector<drill::Item> items =
      drill::itemsOf(std::get<std::vector<NamedVerb>>(verbs), tables, selection);
  // Each value can exist and the combination still have no form, such as the imperfect of the
  // imperative. The options are well formed, so this failure carries its own status.
  if (items.empty()) {
    return Failure{"con esas opciones no hay ninguna forma que preguntar", cli::kFailure};
  }
  return items;
}

}  // namespace nivoru::command
