#pragma once

#include <array>
#include <string>

#include "engine/paradigm_tables.h"

namespace nivoru {

enum class Voice : int { None = 0, Active = 1, Deponent = 2 };

// Conjugation class, the column of the ending table: 1 first (-a), 2 second (-e),
// 3 third (consonant), 4 third mixed (-i), 5 fourth (-i); 0 before any verb.
using Conjugation = int;

struct VerbState {
  std::string presentForm;
  std::string perfectForm;
  std::string supineForm;
  std::string presentStem;
  std::string header;
  Voice voice = Voice::None;
  Conjugation conjugation = 0;
  std::array<std::string, kFormSlotCount + 1> presentForms;  // 1..89
};

// The text without its last n characters; more than its length gives the empty text.
std::string dropLast(const std::string& text, int n);

// Deponent when the present form ends in a lower-case r (a capital R is just a letter).
Voice voiceOf(const std::string& presentForm);

// Number of characters the voice takes off the present form: 1 active, 2 deponent.
inline int voiceLetters(Voice voice) { return static_cast<int>(voice); }

// Fills presentForms from presentStem, conjugation (1..5) and the tables as they are now.
void buildPresentForms(VerbState& verb, const ParadigmTables& tables);

}  // namespace nivoru
