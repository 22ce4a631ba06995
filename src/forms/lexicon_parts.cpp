// SPDX-License-Identifier: GPL-2.0-or-later
#include "forms/lexicon_parts.h"

#include <algorithm>
#include <tuple>

namespace nivoru::forms {
namespace {

using lexicon::Irregular;
using lexicon::LexiconVerb;

// The dictionary's frequency letters, commonest first; unknown last.
int rankOf(char frequency) {
  // A letter's position is its rank, so 'A' gives 0 and 'X' gives 6; a character not in the string
  // gives 7 and sorts behind them all.
  constexpr std::string_view kOrder = "ABCDEFX";
  const std::size_t rank = kOrder.find(frequency);
  return static_cast<int>(rank == std::string_view::npos ? kOrder.size() : rank);
}

// Entries more than one frequency step rarer than the commonest are old or odd spellings
// and by-forms, not a choice a reader would make.
constexpr int kFrequencySteps = 1;

std::string_view classLabel(Conjugation conjugation) {
  switch (conjugation) {
    case Conjugation::First: return "1ª";
    case Conjugation::Second: return "2ª";
    case Conjugation::Third: return "3ª";
    case Conjugation::ThirdMixed: return "3ª m.";
    case Conjugation::Fourth: return "4ª";
    case Conjugation::None: break;
  }
  return "";
}

// Frequency is left out of the comparison, so two entries that differ only in how common they are
// count as one choice.
bool sameParts(const LexiconVerb* a, const LexiconVerb* b) {
  return std::tie(a->present, a->perfect, a->supine, a->conjugation) ==
         std::tie(b->present, b->perfect, b->supine, b->conjugation);
}

}  // namespace

PartsFromPresent partsFromPresent(std::string_view present,
                                  std::optional<Conjugation> conjugation) {
  std::vector<const LexiconVerb*> candidates;
  for (const LexiconVerb* verb : lexicon::findByPresent(present)) {
    // Both filters run before the ranking, so a skipped entry can neither set the commonest
    // frequency nor decide that the verb is irregular.
    if (verb->perfectOnly) continue;
    if (conjugation && verb->conjugation != *conjugation) continue;
    candidates.push_back(verb);
  }
  PartsFromPresent result;
  // The outcome is still Unknown here, and leaving now keeps the front() calls below valid.
  if (candidates.empty()) return result;
  // findByPresent gives them the commonest first; among equals, an irregular verb first, as
  // the sense a reader means by volo or eo.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const LexiconVerb* a, const LexiconVerb* b) {
                     // Equal rank and equal regularity compare as neither less, so the stable sort
                     // leaves such entries in the lexicon's order.
                     const int ra = rankOf(a->frequency);
                     const int rb = rankOf(b->frequency);
                     if (ra != rb) return ra < rb;
                     return a->irregular != Irregular::None && b->irregular == Irregular::None;
                   });
  // Only the front entry can decide this: an irregular verb rarer than the commonest regular one
  // is passed over in the loop below instead.
  if (candidates.front()->irregular != Irregular::None) {
    result.outcome = PartsFromPresent::Outcome::Irregular;
    result.verbs = {candidates.front()};
    return result;
  }
  const int commonest = rankOf(candidates.front()->frequency);
  for (const LexiconVerb* verb : candidates) {
    if (verb->irregular != Irregular::None) continue;
    // With the commonest at 'A' (0), a 'B' (1) stays and a 'C' (2) is dropped.
    if (rankOf(verb->frequency) > commonest + kFrequencySteps) continue;
    const bool repeated =
        std::any_of(result.verbs.begin(), result.verbs.end(),
                    [&](const LexiconVerb* kept) { return sameParts(kept, verb); });
    // Candidates come commonest first, so of several entries with the same parts the most frequent
    // is the one kept.
    if (!repeated) result.verbs.push_back(verb);
  }
  // The front candidate is regular here and passes each test in the loop, so the list is never
  // empty and a size other than 1 means at least two choices.
  result.outcome = result.verbs.size() == 1 ? PartsFromPresent::Outcome::Found
                                            : PartsFromPresent::Outcome::Several;
  return result;
}

std::string irregularRefusal(const LexiconVerb& verb) {
  const std::string model(lexicon::irregularModel(verb.irregular));
  const bool defective = verb.irregular == Irregular::Aio || verb.irregular == Irregular::Inquam;
  const std::string kind = defective ? "defectivo" : "irregular";
  if (verb.present == model) return model + " es un verbo " + kind + " y Nivoru no lo conjuga";
  return verb.present + " se conjuga como " + model + ", un verbo " + kind +
         ", y Nivoru no lo conjuga";
}

std::string severalVerbsMessage(std::string_view present,
                                const std::vector<const LexiconVerb*>& verbs) {
  std::string message = std::string(present) + " puede ser ";
  for (std::size_t i = 0; i < verbs.size(); ++i) {
    // Only the last choice is joined with "o": three read "a; b o c", two read "a o b".
    if (i > 0) message += i + 1 == verbs.size() ? " o " : "; ";
    message += partsText(*verbs[i]);
    message += " (";
    message += classLabel(verbs[i]->conjugation);
    message += ")";
  }
  return message + ": escribe sus partes o su conjugación";
}

std::string partsText(const LexiconVerb& verb) {
  std::string text;
  for (const std::string* part : {&verb.present, &verb.perfect, &verb.supine}) {
    // Skipping an empty part also skips its comma, so a verb without one of the three reads as two
    // parts with a single separator.
    if (part->empty()) continue;
    if (!text.empty()) text += ", ";
    text += *part;
  }
  return text;
}

}  // namespace nivoru::forms
