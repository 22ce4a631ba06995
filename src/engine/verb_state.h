// SPDX-License-Identifier: GPL-2.0-or-later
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

// The third mixed class keeps its -i- in the endings (cap-io), not in the stem.
inline constexpr Conjugation kThirdMixed = 4;

// The present stem: the present form without the voice's letters, and for the third mixed
// class without its -i- as well (amo -> am, utor -> ut, capio -> cap).
std::string presentStemOf(const std::string& presentForm, Voice voice, Conjugation conjugation);

// The principal parts as the screens read them. A verb without a supine (a deponent, or
// gaudeo) has no active perfect either: its perfect participle stands where the supine would,
// because the perfect-system screens read it from there.
struct VerbParts {
  std::string present;
  std::string perfect;
  std::string supine;
  Conjugation conjugation = 0;
};

// Sets the parts and everything that follows from them: voice, present stem, the
// present-system forms (when there is a present form) and the header.
void setVerb(VerbState& verb, const ParadigmTables& tables, const VerbParts& parts);

// The three principal parts joined by three blanks, a to z in capitals.
std::string buildHeader(const VerbState& verb);

// Example verb 1..8 of the examples menu, its parts cut from the fixed-width row.
VerbParts exampleVerbParts(int number);

// Which question a typed present form needs to settle its class: none for an -e- stem
// (second), the i-stem one (third mixed or fourth) or the general one (first or third).
enum class ClassQuestion { None, IStem, General };
ClassQuestion classQuestionOf(const std::string& presentForm);

// Fills presentForms from presentStem, conjugation (1..5) and the tables as they are now.
void buildPresentForms(VerbState& verb, const ParadigmTables& tables);

// The stems and forms the screens cut from the principal parts as they draw; nothing stores
// them. Each rests on a part the caller has checked is there.
std::string perfectStem(const VerbState& verb);        // amavi -> amav
std::string perfectInfinitive(const VerbState& verb);  // amavi -> amavisse
std::string supineStem(const VerbState& verb);         // amatum -> amat, usus -> us
// The future active participle and a blank: amatum -> "amaturus ", usus -> "usurus ".
std::string futureParticiple(const VerbState& verb);
// The gerundive and a blank: "amandus ".
std::string gerundive(const VerbState& verb, const ParadigmTables& tables);
// A present-stem nominal form with its suffix: amandum, i, o, o.
std::string presentNominalForm(const VerbState& verb, const ParadigmTables& tables,
                               NominalSlot slot);

}  // namespace nivoru
