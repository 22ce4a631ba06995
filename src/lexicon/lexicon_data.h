// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "lexicon/lexicon.h"

// The generated tables behind lexicon.h (lexicon_data.cpp, written by tools/make_lexicon.py).
// They hold numbers and text only, no pointers, so that a run that never asks the lexicon
// anything pays nothing for it, and one that does searches them where they lie.
namespace nivoru::lexicon {

// The kinds a verb record marks, one bit each.
inline constexpr std::uint8_t kDeponent = 1;
inline constexpr std::uint8_t kSemideponent = 2;
inline constexpr std::uint8_t kImpersonal = 4;
inline constexpr std::uint8_t kPerfectOnly = 8;

// One verb. Its parts follow one another in the text, right after the previous verb's (a
// piece ends with a verb's parts): the present whole, then the perfect and the supine
// without the letters they begin with that the part before them has (the present; the
// perfect, or the present where there is none): abdico, avi, tum for abdico abdicavi
// abdicatum. A part it lacks has length 0.
struct VerbRecord {
  std::uint8_t present;  // each part's whole length
  std::uint8_t perfect;
  std::uint8_t supine;
  std::uint8_t perfectShared;  // the present's letters the perfect begins with
  std::uint8_t supineShared;   // the perfect's (or present's) letters the supine begins with
  std::uint8_t
      conjugation;     // its class's number (1..5); 0 for a verb the program does not conjugate
  char model;          // the irregular model: S sum, P possum, F fero, I fio, E eo, V volo,
                       // D edo, Q inquam, A aio; 0 for none
  std::uint8_t kinds;  // kDeponent, kSemideponent, kImpersonal, kPerfectOnly
  char frequency;      // the dictionary's: 'A' most frequent .. 'F' very rare, 'X' unknown

  // How many letters of the text are its own.
  std::size_t stored() const {
    return std::size_t{present} + (perfect - perfectShared) + (supine - supineShared);
  }
};

// The parts' text, in pieces no longer than 64 KiB, the longest string literal a compiler
// must take.
std::span<const std::string_view> textPieces();

// Every verb, sorted by the present's key (see keyOf): the index findByPresent searches.
std::span<const VerbRecord> verbRecords();

}  // namespace nivoru::lexicon
