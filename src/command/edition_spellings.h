// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The other spellings under which editions print one verb form: a prefix written as it is
// pronounced or as it is made up (adfirmat, affirmat), the early passive infinitive in -ier
// (dicier), the participle's genitive plural in -um (moderantum), the perfects that drop
// -is- (dixti, promisse) and the old vowels (volt, vortit, lubet). The dictionary holds each
// verb under one spelling, or two as separate verbs, so a word printed under another finds
// no verb until it is tried under the dictionary's.
namespace nivoru::command {

// Which habit an other spelling undoes, so that a reading found through it can say so.
enum class SpellingKind {
  Prefix,                // adf- for aff-, inm- for imm- ..., both ways: the dictionary has either
  PassiveInfinitiveIer,  // amarier, dicier, loquier for amari, dici, loqui
  ParticipleGenitiveUm,  // moderantum, potentum, redeuntum for -antium, -entium, -euntium
  SyncopatedS,           // a perfect in -s- or -x- without its -is-: dixti, accestis, promissem
  OldSpelling,           // volt, voltis, vortit, lubet for vult, vultis, vertit, libet
};

struct OtherSpelling {
  std::string word;  // folded, like the word it was made from
  // What was undone; for a word with both its beginning and its ending changed
  // (conlocarier -> collocari), what was done to the ending.
  SpellingKind kind;
};

// The spellings to try as well for a folded word (a-z only: lower case, i for j, u for v, as
// foldWord gives it): sure rewrites first (a prefix, an old spelling, -ier, -um), then the
// syncopated perfects, which are only guesses for the analysis to confirm or drop, then the words
// with both a beginning and an ending rewritten. Each differs from the word and from the others.
// Empty when no rule applies, and for an empty word, a word with any other byte, or one longer than
// any Latin word. A candidate says only how an edition could have printed a form: whether it is a
// form at all is for the lexicon to say. Meant for a word that is no form as it stands: for one
// that is, a candidate mostly finds the same verb again under the dictionary's other spelling
// (affirmare, adfirmare), and a syncopated guess can find another verb's form in a common word
// (posse as posisse, of pono's old perfect posivi).
std::vector<OtherSpelling> otherSpellings(std::string_view folded);

}  // namespace nivoru::command
