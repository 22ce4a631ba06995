// SPDX-License-Identifier: GPL-2.0-or-later
#include "lexicon/lexicon.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "lexicon/lexicon_data.h"

namespace nivoru::lexicon {
namespace {

// The line format is tools/make_lexicon.py's: "present perfect supine code", each present
// starting with the count of characters it shares with the previous one.
constexpr std::string_view kSharedCounts = "0123456789abcdefghijklmnopqrstuvwxyz";

// What "=" stands for in a class's perfect and supine, in the shortened form below.
struct RegularParts {
  Conjugation conjugation;
  std::string_view perfect;
  std::string_view supine;
};
constexpr std::array<RegularParts, 3> kRegularParts = {{
    {Conjugation::First, "1avi", "1atum"},
    {Conjugation::Second, "2ui", "2itum"},
    {Conjugation::Fourth, "1vi", "1tum"},
}};

// "-" none; a digit n: the present without its last n characters, then the rest.
void expandPart(std::string& part, std::string_view field, const std::string& present) {
  if (field == "-") return;
  if (!field.empty() && field.front() >= '0' && field.front() <= '9') {
    const auto drop = std::min(static_cast<std::size_t>(field.front() - '0'), present.size());
    part.reserve(present.size() - drop + field.size() - 1);
    part.assign(present, 0, present.size() - drop);
    part.append(field.substr(1));
    return;
  }
  part.assign(field);
}

std::string_view regularPart(Conjugation conjugation, bool perfect) {
  for (const RegularParts& regular : kRegularParts) {
    if (regular.conjugation == conjugation) return perfect ? regular.perfect : regular.supine;
  }
  return "-";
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

// The four blank-separated fields of a line; none for a line of another shape.
std::optional<std::array<std::string_view, 4>> fieldsOf(std::string_view line) {
  std::array<std::string_view, 4> fields;
  std::size_t start = 0;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const std::size_t blank = std::min(line.find(' ', start), line.size());
    if (start > line.size()) return std::nullopt;
    fields[i] = line.substr(start, blank - start);
    start = blank + 1;
  }
  if (start <= line.size()) return std::nullopt;  // a fifth field
  return fields;
}

void applyCode(LexiconVerb& verb, std::string_view code) {
  verb.conjugation = static_cast<Conjugation>(code.front() - '0');
  for (std::size_t i = 1; i < code.size(); ++i) {
    switch (code[i]) {
      case 'd': verb.deponent = true; break;
      case 's': verb.semideponent = true; break;
      case 'i': verb.impersonal = true; break;
      case 'p': verb.perfectOnly = true; break;
      case 'x':
        if (i + 1 < code.size()) verb.irregular = irregularOf(code[++i]);
        break;
      default: verb.frequency = code[i]; break;
    }
  }
}

// One line; previous is the present of the line before, which the present is cut from.
std::optional<LexiconVerb> parseLine(std::string_view line, const std::string& previous) {
  const auto parsed = fieldsOf(line);
  if (!parsed || (*parsed)[0].empty() || (*parsed)[3].empty()) return std::nullopt;
  const auto& fields = *parsed;
  LexiconVerb verb;
  const std::size_t shared = std::min(kSharedCounts.find(fields[0].front()), previous.size());
  verb.present.reserve(shared + fields[0].size() - 1);
  verb.present.assign(previous, 0, shared);
  verb.present.append(fields[0].substr(1));
  applyCode(verb, fields[3]);
  const auto field = [&](std::string_view text, bool perfect) {
    return text == "=" ? regularPart(verb.conjugation, perfect) : text;
  };
  expandPart(verb.perfect, field(fields[1], true), verb.present);
  expandPart(verb.supine, field(fields[2], false), verb.present);
  return verb;
}

std::vector<LexiconVerb> parseTable() {
  std::vector<LexiconVerb> verbs;
  std::size_t size = 0;
  for (const std::string_view data : lexiconParts()) size += data.size();
  verbs.reserve(size / 12);  // about the shortest line
  std::string previous;
  for (const std::string_view data : lexiconParts()) {
    for (std::size_t start = 0; start < data.size();) {
      const std::size_t end = std::min(data.find('\n', start), data.size());
      auto verb = parseLine(data.substr(start, end - start), previous);
      start = end + 1;
      if (!verb) continue;
      verbs.push_back(std::move(*verb));
      previous = verbs.back().present;
    }
  }
  return verbs;
}

int frequencyRank(char frequency) {
  // The dictionary's letters, most frequent first; unknown after the rare ones.
  constexpr std::string_view kOrder = "ABCDEFX";
  const std::size_t rank = kOrder.find(frequency);
  return static_cast<int>(rank == std::string_view::npos ? kOrder.size() : rank);
}

std::vector<const LexiconVerb*> byFrequency(std::vector<const LexiconVerb*> verbs) {
  std::stable_sort(verbs.begin(), verbs.end(), [](const LexiconVerb* a, const LexiconVerb* b) {
    return frequencyRank(a->frequency) < frequencyRank(b->frequency);
  });
  return verbs;
}

using StemIndex = std::vector<std::pair<std::string, const LexiconVerb*>>;

StemIndex buildStemIndex(Stem stem) {
  StemIndex index;
  for (const LexiconVerb& verb : allVerbs()) {
    std::string key = keyOf(stemOf(verb, stem));
    if (!key.empty()) index.emplace_back(std::move(key), &verb);
  }
  std::stable_sort(index.begin(), index.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  return index;
}

const StemIndex& stemIndex(Stem stem) {
  static const std::array<StemIndex, 3> indexes = {
      buildStemIndex(Stem::Present), buildStemIndex(Stem::Perfect), buildStemIndex(Stem::Supine)};
  return indexes[static_cast<std::size_t>(stem)];
}

}  // namespace

const std::vector<LexiconVerb>& allVerbs() {
  static const std::vector<LexiconVerb> verbs = parseTable();
  return verbs;
}

std::string keyOf(std::string_view word) {
  std::string key(word);
  for (char& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == 'j') c = 'i';
    if (c == 'v') c = 'u';
  }
  return key;
}

std::vector<const LexiconVerb*> findByPresent(std::string_view present) {
  const std::string key = keyOf(present);
  const auto& verbs = allVerbs();
  // Sorted by key, so the matches are one run.
  const auto first = std::lower_bound(verbs.begin(), verbs.end(), key,
                                      [](const LexiconVerb& verb, const std::string& wanted) {
                                        return keyOf(verb.present) < wanted;
                                      });
  std::vector<const LexiconVerb*> found;
  for (auto it = first; it != verbs.end() && keyOf(it->present) == key; ++it) {
    found.push_back(&*it);
  }
  if (key.empty()) found.clear();  // the verbs without a present are no match for nothing
  return byFrequency(std::move(found));
}

std::string stemOf(const LexiconVerb& verb, Stem stem) {
  if (verb.irregular != Irregular::None) return {};
  switch (stem) {
    case Stem::Present:
      if (verb.present.empty()) return {};
      return presentStemOf(verb.present, voiceOf(verb.present), verb.conjugation);
    case Stem::Perfect: return verb.perfect.empty() ? std::string() : dropLast(verb.perfect, 1);
    case Stem::Supine: return verb.supine.empty() ? std::string() : dropLast(verb.supine, 2);
  }
  return {};
}

std::vector<const LexiconVerb*> findByStem(Stem stem, std::string_view key) {
  const StemIndex& index = stemIndex(stem);
  const std::string wanted = keyOf(key);
  auto it =
      std::lower_bound(index.begin(), index.end(), wanted,
                       [](const auto& entry, const std::string& k) { return entry.first < k; });
  std::vector<const LexiconVerb*> found;
  for (; it != index.end() && it->first == wanted; ++it) found.push_back(it->second);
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
