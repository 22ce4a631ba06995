// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/edition_spellings.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace nivoru::command {
namespace {

// Longer than any Latin word with its enclitic: whatever is longer is no word to respell.
constexpr std::size_t kLongestWord = 64;

// A prefix as it is made up and as it is pronounced; editions print either, and so does the
// dictionary, so each is tried for the other. Only the first pair that fits is tried, and the
// longer ones come first: adspicit is aspicit (ad before sp loses its d), not asspicit.
constexpr std::pair<std::string_view, std::string_view> kPrefixes[] = {
    {"adsp", "asp"},  {"adsc", "asc"},    {"adst", "ast"},    {"adgn", "agn"},   {"exsp", "exp"},
    {"exst", "ext"},  {"exsc", "exc"},    {"exse", "exe"},    {"exsi", "exi"},   {"exso", "exo"},
    {"exsu", "exu"},  {"transd", "trad"}, {"transm", "tram"}, {"conne", "cone"}, {"conni", "coni"},
    {"inm", "imm"},   {"inl", "ill"},     {"inp", "imp"},     {"inr", "irr"},    {"inb", "imb"},
    {"conl", "coll"}, {"conm", "comm"},   {"conr", "corr"},   {"conb", "comb"},  {"conp", "comp"},
    {"adc", "acc"},   {"adf", "aff"},     {"adg", "agg"},     {"adl", "all"},    {"adn", "ann"},
    {"adp", "app"},   {"adr", "arr"},     {"ads", "ass"},     {"adt", "att"},    {"adq", "acq"},
    {"obp", "opp"},   {"obf", "off"},     {"obc", "occ"},     {"obt", "opt"},    {"obs", "ops"},
    {"subm", "summ"}, {"subp", "supp"},   {"subf", "suff"},   {"subc", "succ"},  {"subg", "sugg"},
    {"subr", "surr"}, {"exf", "eff"},     {"disf", "diff"},
};

// Old vowels, one way only: the classical spelling is the one to look up. vol- before t, n, g
// or s is vul- (volt, voltis, volnerat, revolsus), vort- and vors- are vert- and vers- wherever
// they stand (advortit, divorsus); lub- is lib- only at the start (lubet, lubens), since inside
// a word it is no verb's (salubris, glubit).
struct OldSpelling {
  std::string_view old;
  std::string_view classical;
  bool atStart;
};
constexpr OldSpelling kOldSpellings[] = {
    {"lub", "lib", true},    {"uolt", "uult", false}, {"uoln", "uuln", false},
    {"uolg", "uulg", false}, {"uols", "uuls", false}, {"uort", "uert", false},
    {"uors", "uers", false},
};

// The present participle's genitive plural without its i (moderantum, potentum, redeuntum).
// A noun or a supine that ends the same way (argentum, inuentum) becomes no form at all, and
// the lexicon finds nothing for it.
constexpr std::string_view kParticipleGenitives[] = {"antum", "entum", "iuntum", "euntum"};

// A perfect stem in -s- or -x- drops the -is- that follows it: dixisti dixti, promisisse
// promisse, promisissem promissem. After -x- the s of -isse goes with it (dixe), and a stem in
// -ss- loses one s as well (accessistis accestis), so each tail is tried for a stem in -s-
// and in -ss-.
struct SyncopatedTail {
  std::string_view afterS;  // what is written after the stem's s
  std::string_view afterX;  // what is written after the stem's x
  std::string_view full;    // the ending as the stem takes it in full
};
constexpr SyncopatedTail kSyncopatedTails[] = {
    {"ti", "ti", "isti"},         {"tis", "tis", "istis"},      {"se", "e", "isse"},
    {"sem", "em", "issem"},       {"ses", "es", "isses"},       {"set", "et", "isset"},
    {"semus", "emus", "issemus"}, {"setis", "etis", "issetis"}, {"sent", "ent", "issent"},
};

std::string joined(std::string_view first, std::string_view second) {
  std::string word;
  word.reserve(first.size() + second.size());
  word.append(first).append(second);
  return word;
}

// Collects the candidates of one word: never the word itself, never one twice.
class Candidates {
 public:
  explicit Candidates(std::string_view word) : word_(word) {}

  void add(std::string candidate, SpellingKind kind) {
    if (candidate == word_) return;
    const auto same = [&](const OtherSpelling& o) { return o.word == candidate; };
    if (std::any_of(found_.begin(), found_.end(), same)) return;
    found_.push_back({std::move(candidate), kind});
  }

  std::vector<OtherSpelling> take() { return std::move(found_); }

 private:
  std::string_view word_;
  std::vector<OtherSpelling> found_;
};

// The beginnings: a prefix either way, then the old spellings. `ending` names the rewrite
// already made to the word's ending, if one was.
void addBeginnings(std::string_view word, std::optional<SpellingKind> ending, Candidates& out) {
  const auto fits = [&](std::string_view prefix) {
    return word.size() > prefix.size() && word.starts_with(prefix);
  };
  for (const auto& [made, spoken] : kPrefixes) {
    const bool asMade = fits(made);
    if (!asMade && !fits(spoken)) continue;
    const std::string_view from = asMade ? made : spoken;
    const std::string_view to = asMade ? spoken : made;
    out.add(joined(to, word.substr(from.size())), ending.value_or(SpellingKind::Prefix));
    break;
  }
  for (const OldSpelling& rule : kOldSpellings) {
    if (rule.atStart) {
      if (word.starts_with(rule.old)) {
        out.add(joined(rule.classical, word.substr(rule.old.size())),
                ending.value_or(SpellingKind::OldSpelling));
      }
      continue;
    }
    std::string changed;
    std::size_t copied = 0;
    for (std::size_t at = word.find(rule.old); at != std::string_view::npos;
         at = word.find(rule.old, copied)) {
      changed.append(word.substr(copied, at - copied)).append(rule.classical);
      copied = at + rule.old.size();
    }
    if (copied == 0) continue;
    changed.append(word.substr(copied));
    out.add(std::move(changed), ending.value_or(SpellingKind::OldSpelling));
  }
}

// The endings: -ier, the participle's -um, then the syncopated perfects.
std::vector<OtherSpelling> endings(std::string_view word) {
  Candidates out(word);
  // amarier amari, dicier dici, loquier loqui: the infinitive's -i with -er after it.
  constexpr std::string_view kIer = "ier";
  if (word.size() >= kIer.size() + 2 && word.ends_with(kIer)) {
    out.add(joined(word.substr(0, word.size() - kIer.size()), "i"),
            SpellingKind::PassiveInfinitiveIer);
  }
  for (const std::string_view tail : kParticipleGenitives) {
    if (word.ends_with(tail)) {
      const std::string_view stem = word.substr(0, word.size() - 2);  // without -um
      out.add(joined(stem, "ium"), SpellingKind::ParticipleGenitiveUm);
    }
  }
  for (const SyncopatedTail& tail : kSyncopatedTails) {
    // At least one letter before the stem's last consonant.
    if (word.size() >= tail.afterX.size() + 2 && word.ends_with(tail.afterX) &&
        word[word.size() - tail.afterX.size() - 1] == 'x') {
      out.add(joined(word.substr(0, word.size() - tail.afterX.size()), tail.full),
              SpellingKind::SyncopatedS);
    }
    if (word.size() >= tail.afterS.size() + 2 && word.ends_with(tail.afterS) &&
        word[word.size() - tail.afterS.size() - 1] == 's') {
      const std::string_view stem = word.substr(0, word.size() - tail.afterS.size());
      out.add(joined(stem, tail.full), SpellingKind::SyncopatedS);
      out.add(joined(joined(stem, "s"), tail.full), SpellingKind::SyncopatedS);
    }
  }
  return out.take();
}

}  // namespace

std::vector<OtherSpelling> otherSpellings(std::string_view folded) {
  if (folded.empty() || folded.size() > kLongestWord) return {};
  const auto letter = [](char c) { return c >= 'a' && c <= 'z'; };
  if (!std::all_of(folded.begin(), folded.end(), letter)) return {};
  Candidates out(folded);
  addBeginnings(folded, std::nullopt, out);
  const std::vector<OtherSpelling> endingSpellings = endings(folded);
  // The sure endings, then the guesses: endings() lists the syncopated perfects last.
  for (const OtherSpelling& e : endingSpellings) out.add(e.word, e.kind);
  for (const OtherSpelling& e : endingSpellings) addBeginnings(e.word, e.kind, out);
  return out.take();
}

}  // namespace nivoru::command
