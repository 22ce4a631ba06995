// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/verb_state.h"

// The verbs of Whitaker's Words' dictionary: principal parts and class, and which verbs the
// program does not conjugate. It supplies parts and nothing else: every form is built by the
// engine from them.
namespace nivoru::lexicon {

// The models of the verbs the program does not conjugate; compounds take their model's
// (absum, prosum: sum; aufero: fero; abeo: eo; calefio: fio; comedo: edo).
enum class Irregular { None, Sum, Possum, Fero, Fio, Eo, Volo, Edo, Inquam, Aio };

struct LexiconVerb {
  // In the program's spelling: lower case, i for j, consonantal v. A deponent or
  // semideponent has no perfect and its perfect participle stands as the supine, as the
  // command takes them (sequor, -, secutus; gaudeo, -, gavisus). A part the dictionary
  // lacks is empty; a verb with a perfect only (odi, memini) has no present.
  std::string present;
  std::string perfect;
  std::string supine;
  Conjugation conjugation = Conjugation::None;  // None for an irregular verb
  Irregular irregular = Irregular::None;
  bool deponent = false;
  bool semideponent = false;
  bool impersonal = false;   // used in the third person singular (licet, iuvat)
  bool perfectOnly = false;  // odi, memini, coepi: no present system
  char frequency = 'X';      // the dictionary's: 'A' most frequent .. 'F' very rare, 'X' unknown
  std::size_t number = 0;    // its place in allVerbs()

  // The parts for setVerb.
  VerbParts parts() const { return {present, perfect, supine, conjugation}; }
};

// Whether two entries are one verb as far as its forms go: the same parts, class and model
// (iuvo "help" and iuvo "please").
inline bool sameParts(const LexiconVerb& a, const LexiconVerb& b) {
  return a.parts() == b.parts() && a.irregular == b.irregular;
}

// Every verb, sorted by the present's key (see keyOf).
const std::vector<LexiconVerb>& allVerbs();

// A word as the lexicon compares it: ASCII letters in lower case, j read as i and v as u
// (iuvo, juvo, IUVO and iuuo are one key). Other bytes are kept as they are.
std::string keyOf(std::string_view word);
// The same for one character.
char keyOf(char c);

// How often the dictionary says a verb is used, as a rank: 0 for its 'A' (most frequent) to 5
// for 'F', then 6 for 'X' (unknown) and 7 for the letters of single sources (I, K).
int frequencyRank(const LexiconVerb& verb);

// The order homographs (verbs of one present) come in: the more frequent first; among as
// frequent ones an irregular verb first, the sense a reader means by volo; then the
// dictionary's order.
bool comesBefore(const LexiconVerb& a, const LexiconVerb& b);

// The verbs whose present has the key of `present`: none, one, or several (volo "fly" and
// volo "want"; absorbeo with two perfects), in the order of comesBefore. Until allVerbs() is
// first asked for, the verbs found are made one by one, so that looking up one verb does not
// make seven thousand: a caller tells verbs apart by their number, not their address.
std::vector<const LexiconVerb*> findByPresent(std::string_view present);

// One of the stems the engine cuts from the verb's parts (stemsOf): am, amav, amat. Verbs the
// program does not conjugate have none, an irregular verb no present stem.
enum class Stem { Present, Perfect, Supine };
std::string stemOf(const LexiconVerb& verb, Stem stem);

// The conjugated verbs with that stem (an irregular verb's perfect and supine only: its
// present system is its model's), compared by key (made as findByPresent's are); for
// reading a form from its stem and ending without building every paradigm. A contracted perfect
// form (amasti, audii, norunt) has lost the stem's v: it is found by its beginning with u put back
// (ama + u, audi + u).
std::vector<const LexiconVerb*> findByStem(Stem stem, std::string_view key);
// The same verbs by their places in allVerbs(), for a key already made (keyOf): the analysis
// asks for every beginning of every word.
std::span<const std::size_t> numbersByStem(Stem stem, std::string_view key);

// The model's present as a dictionary names it ("sum", "volo", "inquam"); empty for None.
std::string_view irregularModel(Irregular irregular);

}  // namespace nivoru::lexicon
