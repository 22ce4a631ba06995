// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/conjugation.h"
#include "engine/paradigm.h"
#include "engine/paradigm_tables.h"
#include "engine/readings.h"
#include "engine/verb_forms.h"
#include "engine/verb_state.h"

// The readings of the words of a text: which forms of which verbs each word can be. Each
// verb's paradigm is built once by the engine (engine/readings.h), and a word is compared
// with the forms that may begin as it does; without a verb given, the verbs are those of the
// lexicon whose stems begin the word.
namespace nivoru::command {

struct WordReading {
  std::size_t verb = 0;  // see Analyser::verbName
  const Form* form = nullptr;
  std::string enclitic;    // "que", "ne", "ve" or empty
  bool respelled = false;  // read as an edition's other spelling of the form (inminet)
};

class Analyser {
 public:
  // Over the verbs given, each with its name (UTF-8).
  Analyser(const std::vector<std::pair<std::string, VerbEntry>>& verbs,
           const ParadigmTables& tables);
  // Over every verb of the lexicon.
  explicit Analyser(const ParadigmTables& tables);

  // The readings of one word as written (UTF-8), whole and with an enclitic taken off; none
  // for a word that is no Latin word.
  const std::vector<WordReading>& readingsOf(const std::string& written);
  const std::string& verbName(std::size_t verb) const { return verbs_[verb].name; }
  // How many words it has kept the readings of.
  std::size_t wordsLearnt() const { return words_.size(); }

  // A verb a word may be a form of, with the finite systems its form may be in: those of the
  // stems that found it.
  struct Candidate {
    std::size_t verb;
    FiniteSystems systems;
  };

 private:
  struct VerbIndex {
    std::string name;
    std::optional<VerbReadings> readings;  // made when a word first may be one of its forms
    // The forms words were found to be, where the readings of those words point.
    std::deque<Form> found;
  };

  VerbIndex& built(std::size_t verb, FiniteSystems systems);
  void addReadings(Candidate asked, const std::string& word, const std::string& enclitic,
                   std::vector<WordReading>& readings);
  std::vector<Candidate> candidatesOf(const std::string& word) const;
  void addByStems(const std::string& word, std::vector<Candidate>& verbs) const;
  static void addBeyondStems(const std::string& word, std::vector<Candidate>& verbs);

  // The endings a stem of each kind takes in any class (amav + isti; ama + sti for a
  // contracted perfect): a verb whose stem begins a word is a candidate only when the rest of
  // the word is one of them.
  enum EndingKind { kPresent, kPerfect, kSupine, kContracted, kEndingKinds };
  // The present stem's endings of each class and voice, where the other stems' are the same
  // in every class: active ones by Conjugation, deponent ones after them.
  static std::size_t presentEndingsOf(Conjugation conjugation, bool deponent) {
    return static_cast<std::size_t>(conjugation) + (deponent ? kConjugationCount + 1 : 0);
  }
  // Every ending, read from its last letter: the endings a word may have are found in one
  // walk back from its end, each with the kinds (one bit each) and the present stem's
  // classes (a bit each after them) that take it.
  class EndingTree {
   public:
    using Kinds = std::uint32_t;
    static Kinds kindBit(EndingKind kind) { return Kinds{1} << kind; }
    static Kinds presentBit(std::size_t endings) { return Kinds{1} << (kEndingKinds + endings); }
    void add(std::string_view ending, Kinds kinds);
    // found(start, kinds) for each ending of word that has kinds, the shortest first (the
    // empty one, at the word's end); the walk stops at the first letter no ending has.
    template <typename Found>
    void forEachEnding(std::string_view word, Found found) const;

   private:
    struct Node {
      Kinds kinds = 0;
      std::vector<std::pair<char, std::uint32_t>> next;  // the letter before, and its node
    };
    std::optional<std::uint32_t> before(std::uint32_t node, char letter) const;
    std::vector<Node> nodes_{1};
  };
  void learnEndings();

  // Texts looked up by a piece of a word, without making a text of it.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  using TextSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;
  // A model's forms on each part (FormStem's order), as they follow a compound's prefix
  // (sum, est, fui; esse, fore), and for a test before the set's their first two letters,
  // one bit for each pair: a word is tried against every irregular verb without a prefix.
  struct ModelForms {
    static std::size_t pairOf(std::string_view form);
    std::array<TextSet, 3> forms;
    std::array<std::bitset<27 * 27>, 3> pairs;
    void add(std::size_t stem, std::string_view form);
    bool has(std::size_t stem, std::string_view form) const {
      return pairs[stem].test(pairOf(form)) && forms[stem].contains(form);
    }
  };
  const ModelForms& modelFormsOf(IrregularModel model);

  const ParadigmTables& tables_;
  bool lexicon_ = false;
  EndingTree endings_;
  std::vector<VerbEntry> entries_;
  // The lexicon's irregular verbs, by their prefix on each part (ab- of absum, a- of afui and
  // afuturus; none for sum itself), each with its model's forms: a word is a candidate when
  // it is one of them after the prefix. Their forms built on their own perfect and supine
  // (abfuit, allatus) are found by those stems too.
  struct IrregularStart {
    std::size_t verb;
    std::size_t stem;  // FormStem's order
    const ModelForms* forms;
  };
  std::unordered_map<std::string, std::vector<IrregularStart>, TextHash, std::equal_to<>>
      irregularByStart_;
  std::size_t longestIrregularStart_ = 0;
  std::unordered_map<int, ModelForms> modelForms_;
  std::vector<VerbIndex> verbs_;
  std::unordered_map<std::string, std::vector<WordReading>> words_;
};

}  // namespace nivoru::command
