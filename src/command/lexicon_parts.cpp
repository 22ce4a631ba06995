// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/lexicon_parts.h"

#include <algorithm>
#include <array>
#include <utility>

namespace nivoru::command {
namespace {

using lexicon::frequencyRank;
using lexicon::Irregular;
using lexicon::LexiconVerb;
using lexicon::sameParts;

// One entry is clearly the common one when the dictionary marks it at least two frequency
// letters commoner than every other: A beside C or rarer (pono, posui, positum beside the old
// pono, posivi, postum, D), B beside D. One letter apart (dico "say", A, beside dico
// "dedicate", B) or the same letter, no entry is clearly the one meant, and every entry is a
// choice, however rare (the four of dissero: C, C, D and F).
constexpr int kClearlyCommoner = 2;

// An entry rarer than another of its class that has every part it has and more: appareo's
// impersonal apparet (B), with no perfect or supine, beside appareo, apparui, apparitum (A).
// Its forms are among the commoner one's, so it is no verb of its own to choose. A commoner
// or as common entry with fewer parts is a verb of its own (accido, accidi "happen" beside
// accido, accidi, accisum "cut"): the other's supine is not its.
bool coveredBy(const LexiconVerb* a, const LexiconVerb* b) {
  const auto within = [](const std::string& part, const std::string& other) {
    return part.empty() || part == other;
  };
  return a->present == b->present && a->conjugation == b->conjugation &&
         within(a->perfect, b->perfect) && within(a->supine, b->supine) && !sameParts(*a, *b) &&
         frequencyRank(*a) > frequencyRank(*b);
}

// The part a person types after the present: the perfect, or for a verb without one its
// participle (sequor secutus, gaudeo "" gavisus, fio factus).
const std::string& secondPartOf(const LexiconVerb& verb) {
  return verb.perfect.empty() ? verb.supine : verb.perfect;
}

}  // namespace

PartsFromPresent partsFromPresent(std::string_view present,
                                  std::optional<Conjugation> conjugation) {
  std::vector<const LexiconVerb*> candidates;
  for (const LexiconVerb* verb : lexicon::findByPresent(present)) {
    if (verb->perfectOnly) continue;
    if (conjugation && verb->conjugation != *conjugation) continue;
    candidates.push_back(verb);
  }
  PartsFromPresent result;
  if (candidates.empty()) return result;
  // findByPresent gives them the commonest first, and among equals an irregular verb first.
  if (candidates.front()->irregular != Irregular::None) {
    result.outcome = PartsFromPresent::Outcome::Irregular;
    result.verbs = {candidates.front()};
    return result;
  }
  // An irregular verb rarer than a regular one is no choice: the program does not conjugate it.
  std::vector<const LexiconVerb*> regular;
  for (const LexiconVerb* verb : candidates) {
    if (verb->irregular == Irregular::None) regular.push_back(verb);
  }
  for (const LexiconVerb* verb : regular) {
    const auto repeats = [&](const LexiconVerb* kept) { return sameParts(*kept, *verb); };
    const auto covers = [&](const LexiconVerb* other) { return coveredBy(verb, other); };
    if (std::none_of(result.verbs.begin(), result.verbs.end(), repeats) &&
        std::none_of(regular.begin(), regular.end(), covers)) {
      result.verbs.push_back(verb);
    }
  }
  // The commonest first: it is the verb when the next is far rarer.
  if (result.verbs.size() > 1 &&
      frequencyRank(*result.verbs[1]) - frequencyRank(*result.verbs[0]) >= kClearlyCommoner) {
    // erase, not resize: GCC 12 at -O3 sees an out-of-bounds write in a resize to one.
    result.verbs.erase(result.verbs.begin() + 1, result.verbs.end());
  }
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
    if (i > 0) message += i + 1 == verbs.size() ? " o " : "; ";
    message += partsText(*verbs[i]);
    message += " (";
    const ConjugationClass* conjugation = conjugationClass(verbs[i]->conjugation);
    if (conjugation) message += conjugation->shortOrdinal;
    message += ")";
  }
  return message + ": escribe sus partes o su conjugación";
}

std::string partsText(const LexiconVerb& verb) {
  std::string text;
  for (const std::string* part : {&verb.present, &verb.perfect, &verb.supine}) {
    if (part->empty()) continue;
    if (!text.empty()) text += ", ";
    text += *part;
  }
  return text;
}

// The impersonal verb whose third person singular this is (licet: liceo; pluit: pluo), the
// most frequent where several are; null for none.
const LexiconVerb* impersonalNamed(const std::string& third) {
  struct Ending {
    std::string_view third;
    std::string_view present;
  };
  constexpr std::array<Ending, 4> kEndings = {
      {{"et", "eo"}, {"at", "o"}, {"it", "o"}, {"it", "io"}}};
  const LexiconVerb* best = nullptr;
  for (const Ending& ending : kEndings) {
    if (!third.ends_with(ending.third)) continue;
    const std::string present =
        third.substr(0, third.size() - ending.third.size()) + std::string(ending.present);
    for (const LexiconVerb* verb : lexicon::findByPresent(present)) {
      if (verb->impersonal && (!best || frequencyRank(*verb) < frequencyRank(*best))) best = verb;
    }
  }
  return best;
}

// The defective verb whose perfect this is (memini, odi; coepi, whose present coepio the
// dictionary keeps but texts hardly have), the most frequent where several are; null for
// none. Any other verb is named by its present.
const LexiconVerb* verbOfPerfect(const std::string& perfect) {
  if (perfect.size() < 3 || perfect.back() != 'i') return nullptr;
  const std::string key = lexicon::keyOf(perfect);
  const LexiconVerb* best = nullptr;
  for (const LexiconVerb* verb :
       lexicon::findByStem(lexicon::Stem::Perfect, key.substr(0, key.size() - 1))) {
    if (lexicon::keyOf(verb->perfect) != key || (!verb->perfectOnly && key != "coepi")) continue;
    const auto rank = [](const LexiconVerb* v) {
      return std::pair{!v->perfectOnly, frequencyRank(*v)};
    };
    if (!best || rank(verb) < rank(best)) best = verb;
  }
  return best;
}

// The entry of the lexicon whose present and second part these are, the most frequent
// first; null for none.
const LexiconVerb* entryOfParts(const std::string& present, const std::string& secondPart) {
  if (secondPart.empty()) return nullptr;
  for (const LexiconVerb* entry : lexicon::findByPresent(present)) {
    if (lexicon::keyOf(secondPartOf(*entry)) == lexicon::keyOf(secondPart)) return entry;
  }
  return nullptr;
}

}  // namespace nivoru::command
