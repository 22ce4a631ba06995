// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

#include "engine/ending_choice.h"
#include "engine/paradigm_tables.h"

namespace nivoru {

// The verb's voice class, from its present form: active (with a passive beside it) or
// deponent (passive forms, active in meaning); None without a present form.
enum class VerbVoice { None, Active, Deponent };

// The current verb: its principal parts and what follows from them. Only setVerb makes one.
struct VerbState {
  std::string presentForm;
  std::string perfectForm;
  std::string supineForm;
  std::string presentStem;
  VerbVoice voice = VerbVoice::None;
  Conjugation conjugation = Conjugation::None;
  // The endings chosen when the verb was set. The present-system forms keep them, as the
  // configuration page warns; every other form follows the choice as it is now.
  EndingChoice presentEndings;
};

// The text without its last n characters; more than its length gives the empty text.
std::string dropLast(const std::string& text, int n);

// Deponent when the present form ends in a lower-case r (a capital R is just a letter).
VerbVoice voiceOf(const std::string& presentForm);

// Number of characters the voice takes off the present form: 1 active, 2 deponent.
int voiceLetters(VerbVoice voice);

// The present stem: the present form without the voice's letters, and for the third mixed
// class without its -i- as well (amo -> am, utor -> ut, capio -> cap).
std::string presentStemOf(const std::string& presentForm, VerbVoice voice, Conjugation conjugation);

// The principal parts as the screens read them. A verb without a supine (a deponent, or
// gaudeo) has no active perfect either: its perfect participle stands where the supine would,
// because the perfect-system screens read it from there.
struct VerbParts {
  std::string present;
  std::string perfect;
  std::string supine;
  Conjugation conjugation = Conjugation::None;

  bool operator==(const VerbParts&) const = default;
};

// The verb of these parts. Its present-system forms will keep the endings chosen now.
void setVerb(VerbState& verb, const VerbParts& parts, const EndingChoice& endings);

// The header the screens show: the three principal parts joined by three blanks, a to z in
// capitals.
std::string buildHeader(const VerbState& verb);

// Example verb 1..8 of the examples menu, its parts cut from the fixed-width row.
VerbParts exampleVerbParts(int number);

// The present form of the model verb of a class that the five paradigms show: amo, moneo,
// dico, capio, audio.
VerbParts modelVerbParts(Conjugation conjugation);

// Which question a typed present form needs to settle its class (see ClassQuestion).
ClassQuestion classQuestionOf(const std::string& presentForm);

// A present-system form as the verb was set: the stem and the ending of its class, or "-"
// alone for a slot without a form. Empty without a class.
std::string presentSystemForm(const VerbState& verb, const ParadigmTables& tables,
                              const MoodTense& tense, Voice voice, PersonNumber person);

// The stems the forms are built on, cut from the principal parts: the present stem by the
// stem rule above (am, mone, duc, cap, audi, sequ), the perfect stem (amav) and the supine
// stem (amat, secut). A part not given has none. The lexicon's stem indexes, the analysis and
// the forms are all cut so.
struct Stems {
  std::string present;
  std::string perfect;
  std::string supine;
};
Stems stemsOf(const VerbParts& parts);

// The stems and forms cut from the verb's parts as stemsOf cuts them; nothing stores them.
// Each rests on a part the caller has checked is there.
std::string perfectStem(const VerbState& verb);        // amavi -> amav
std::string perfectInfinitive(const VerbState& verb);  // amavi -> amavisse
std::string supineStem(const VerbState& verb);         // amatum -> amat, usus -> us
// The future active participle and a blank: amatum -> "amaturus ", usus -> "usurus ".
std::string futureParticiple(const VerbState& verb);
// The gerundive and a blank: "amandus ".
std::string gerundive(const VerbState& verb, const ParadigmTables& tables);
// A present-stem nominal form without its suffix: amandum (of amandum, i, o, o), and the
// infinitive in either voice (amare, amari). Empty without a class.
std::string presentNominalForm(const VerbState& verb, const ParadigmTables& tables,
                               NominalKind kind, Voice voice = Voice::Active);

}  // namespace nivoru
