// SPDX-License-Identifier: GPL-2.0-or-later
#include "lexicon/lexicon.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include "lexicon/lexicon_data.h"

namespace nivoru::lexicon {
namespace {

// Where each record's parts begin in the text: one after the other, each piece ending with a
// verb's. Worked out on the first look rather than stored, which would take a tenth more data.
std::vector<const char*> recordStarts() {
  const auto pieces = textPieces();
  std::vector<const char*> starts;
  starts.reserve(verbRecords().size());
  std::size_t piece = 0;
  std::size_t offset = 0;
  for (const VerbRecord& record : verbRecords()) {
    if (offset == pieces[piece].size() && piece + 1 < pieces.size()) {
      ++piece;
      offset = 0;
    }
    starts.push_back(pieces[piece].data() + offset);
    offset += record.stored();
  }
  return starts;
}

// A record's own text: its present, and the perfect's and supine's letters after those they
// share.
std::string_view storedText(const VerbRecord& record) {
  static const std::vector<const char*> starts = recordStarts();
  const auto number = static_cast<std::size_t>(&record - verbRecords().data());
  return {starts[number], record.stored()};
}

std::string_view presentOf(const VerbRecord& record) {
  return storedText(record).substr(0, record.present);
}

Irregular irregularOf(char model) {
  switch (model) {
    case 'S': return Irregular::Sum;
    case 'P': return Irregular::Possum;
    case 'F': return Irregular::Fero;
    case 'I': return Irregular::Fio;
    case 'E': return Irregular::Eo;
    case 'V': return Irregular::Volo;
    case 'D': return Irregular::Edo;
    case 'Q': return Irregular::Inquam;
    case 'A': return Irregular::Aio;
    default: return Irregular::None;
  }
}

// Made in place, one pass over the vector's fresh memory.
void fill(LexiconVerb& verb, const VerbRecord& record, std::size_t number) {
  const std::string_view text = storedText(record);
  const std::size_t perfectOwn = record.perfect - record.perfectShared;
  verb.present = text.substr(0, record.present);
  verb.perfect = verb.present.substr(0, record.perfectShared);
  verb.perfect += text.substr(record.present, perfectOwn);
  verb.supine = (verb.perfect.empty() ? verb.present : verb.perfect).substr(0, record.supineShared);
  verb.supine += text.substr(record.present + perfectOwn);
  verb.conjugation = conjugationOfNumber(record.conjugation).value_or(Conjugation::None);
  verb.irregular = irregularOf(record.model);
  verb.deponent = (record.kinds & kDeponent) != 0;
  verb.semideponent = (record.kinds & kSemideponent) != 0;
  verb.impersonal = (record.kinds & kImpersonal) != 0;
  verb.perfectOnly = (record.kinds & kPerfectOnly) != 0;
  verb.frequency = record.frequency;
  verb.number = number;
}

std::vector<LexiconVerb> expandVerbs() {
  const auto records = verbRecords();
  std::vector<LexiconVerb> verbs;
  verbs.reserve(records.size());
  for (std::size_t n = 0; n < records.size(); ++n) fill(verbs.emplace_back(), records[n], n);
  return verbs;
}

bool everyVerbMade = false;

// Verb number n: allVerbs()'s once it is made, and before that one made alone and kept.
const LexiconVerb* verbNumbered(std::size_t n) {
  if (everyVerbMade) return &allVerbs()[n];
  static std::map<std::size_t, LexiconVerb> made;
  const auto [it, added] = made.try_emplace(n);
  if (added) fill(it->second, verbRecords()[n], n);
  return &it->second;
}

// Compares a text read as a key with a key, byte by byte as std::string compares, so that a
// table sorted by key is searched without a key made for every entry it passes.
int compareAsKey(std::string_view text, std::string_view key) {
  const std::size_t common = std::min(text.size(), key.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto a = static_cast<unsigned char>(keyOf(text[i]));
    const auto b = static_cast<unsigned char>(key[i]);
    if (a != b) return a < b ? -1 : 1;
  }
  if (text.size() == key.size()) return 0;
  return text.size() < key.size() ? -1 : 1;
}

// The verbs' stems by key, for the searches by stem: the keys sorted, then by verb, and each
// key's verb beside it.
struct StemIndex {
  std::vector<std::string> keys;
  std::vector<std::uint64_t> leading;  // each key's leadingLetters, searched first
  std::vector<std::size_t> verbs;      // places in allVerbs()
};
using StemIndexes = std::array<StemIndex, 3>;

// A key's first eight letters as one number that sorts as they do: sorting twenty thousand
// stems by their texts took longer than all the rest of a first analysis.
std::uint64_t leadingLetters(std::string_view key) {
  std::uint64_t packed = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    packed = packed << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0U);
  }
  return packed;
}

StemIndex sortedIndex(std::vector<std::pair<std::string, std::size_t>> stems) {
  std::vector<std::pair<std::uint64_t, std::uint32_t>> order;
  order.reserve(stems.size());
  for (std::size_t i = 0; i < stems.size(); ++i) {
    order.emplace_back(leadingLetters(stems[i].first), static_cast<std::uint32_t>(i));
  }
  std::sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return stems[a.second] < stems[b.second];
  });
  StemIndex index;
  index.keys.reserve(stems.size());
  index.leading.reserve(stems.size());
  index.verbs.reserve(stems.size());
  for (const auto& [leading, i] : order) {
    index.keys.push_back(std::move(stems[i].first));
    index.leading.push_back(leading);
    index.verbs.push_back(stems[i].second);
  }
  return index;
}

// The stems of every verb the program conjugates, each cut from its parts as the engine cuts
// it (an irregular verb's perfect and supine). Made on the first search by stem: only the
// analysis needs them, and making them takes less than the data they would take in the
// program.
StemIndexes makeStemIndexes() {
  std::array<std::vector<std::pair<std::string, std::size_t>>, 3> stems;
  const auto& verbs = allVerbs();
  for (std::size_t v = 0; v < verbs.size(); ++v) {
    // An irregular verb's present system is its model's table, its other parts' forms are
    // built as any verb's (eo, ivi, itum).
    const bool irregular = verbs[v].irregular != Irregular::None;
    const Stems cut = stemsOf(verbs[v].parts());
    const std::array<const std::string*, 3> stem = {&cut.present, &cut.perfect, &cut.supine};
    const std::array<const std::string*, 3> part = {&verbs[v].present, &verbs[v].perfect,
                                                    &verbs[v].supine};
    for (std::size_t which = irregular ? 1 : 0; which < stem.size(); ++which) {
      if (!part[which]->empty() && !stem[which]->empty()) {
        stems[which].emplace_back(keyOf(*stem[which]), v);
      }
    }
  }
  StemIndexes indexes;
  for (std::size_t which = 0; which < stems.size(); ++which) {
    indexes[which] = sortedIndex(std::move(stems[which]));
  }
  return indexes;
}

const StemIndexes& stemIndexes() {
  static const StemIndexes indexes = makeStemIndexes();
  return indexes;
}

}  // namespace

int frequencyRank(const LexiconVerb& verb) {
  // The dictionary's letters, most frequent first; unknown after the rare ones.
  constexpr std::string_view kOrder = "ABCDEFX";
  const std::size_t rank = kOrder.find(verb.frequency);
  return static_cast<int>(rank == std::string_view::npos ? kOrder.size() : rank);
}

bool comesBefore(const LexiconVerb& a, const LexiconVerb& b) {
  const auto order = [](const LexiconVerb& v) {
    return std::tuple{frequencyRank(v), v.irregular == Irregular::None, v.number};
  };
  return order(a) < order(b);
}

const std::vector<LexiconVerb>& allVerbs() {
  static const std::vector<LexiconVerb> verbs = expandVerbs();
  everyVerbMade = true;
  return verbs;
}

char keyOf(char c) {
  if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (c == 'j') return 'i';
  if (c == 'v') return 'u';
  return c;
}

std::string keyOf(std::string_view word) {
  std::string key(word);
  for (char& c : key) c = keyOf(c);
  return key;
}

std::vector<const LexiconVerb*> findByPresent(std::string_view present) {
  const std::string key = keyOf(present);
  if (key.empty()) return {};  // the verbs without a present are no match for nothing
  const auto records = verbRecords();
  // Sorted by key, so the matches are one run.
  auto it = std::lower_bound(records.begin(), records.end(), key,
                             [](const VerbRecord& record, const std::string& wanted) {
                               return compareAsKey(presentOf(record), wanted) < 0;
                             });
  std::vector<const LexiconVerb*> found;
  for (; it != records.end() && compareAsKey(presentOf(*it), key) == 0; ++it) {
    found.push_back(verbNumbered(static_cast<std::size_t>(it - records.begin())));
  }
  std::sort(found.begin(), found.end(),
            [](const LexiconVerb* a, const LexiconVerb* b) { return comesBefore(*a, *b); });
  return found;
}

std::string stemOf(const LexiconVerb& verb, Stem stem) {
  if (verb.irregular != Irregular::None && stem == Stem::Present) return {};
  Stems stems = stemsOf(verb.parts());
  switch (stem) {
    case Stem::Present: return std::move(stems.present);
    case Stem::Perfect: return std::move(stems.perfect);
    case Stem::Supine: return std::move(stems.supine);
  }
  return {};
}

std::span<const std::size_t> numbersByStem(Stem stem, std::string_view key) {
  const StemIndex& index = stemIndexes()[static_cast<std::size_t>(stem)];
  // By numbers first: comparing texts letter by letter is slow in the page.
  const auto [low, high] =
      std::equal_range(index.leading.begin(), index.leading.end(), leadingLetters(key));
  auto first = index.keys.begin() + (low - index.leading.begin());
  auto last = index.keys.begin() + (high - index.leading.begin());
  // Up to seven letters the number is the key; longer keys may share their first eight.
  if (key.size() >= 8) {
    std::tie(first, last) = std::equal_range(
        first, last, key, [](std::string_view a, std::string_view b) { return a < b; });
  }
  return std::span(index.verbs)
      .subspan(static_cast<std::size_t>(first - index.keys.begin()),
               static_cast<std::size_t>(last - first));
}

std::vector<const LexiconVerb*> findByStem(Stem stem, std::string_view key) {
  std::vector<const LexiconVerb*> found;
  for (const std::size_t verb : numbersByStem(stem, keyOf(key))) found.push_back(&allVerbs()[verb]);
  return found;
}

std::string_view irregularModel(Irregular irregular) {
  switch (irregular) {
    case Irregular::None: return {};
    case Irregular::Sum: return "sum";
    case Irregular::Possum: return "possum";
    case Irregular::Fero: return "fero";
    case Irregular::Fio: return "fio";
    case Irregular::Eo: return "eo";
    case Irregular::Volo: return "volo";
    case Irregular::Edo: return "edo";
    case Irregular::Inquam: return "inquam";
    case Irregular::Aio: return "aio";
  }
  return {};
}

}  // namespace nivoru::lexicon
