#include "engine/verb_state.h"

#include <cstddef>

namespace nivoru {

std::string dropLast(const std::string& text, int n) {
  // A one-letter "r" or a one-letter supine asks for more than there is; an empty stem lets
  // the program carry on with the bare endings.
  if (n <= 0) return text;
  const auto count = static_cast<std::size_t>(n);
  if (count >= text.size()) return std::string();
  return text.substr(0, text.size() - count);
}

Voice voiceOf(const std::string& presentForm) {
  if (presentForm.empty()) return Voice::None;
  // Only the lower-case passive ending -r marks a deponent; a capital R is just a letter.
  return presentForm.back() == 'r' ? Voice::Deponent : Voice::Active;
}

std::string presentStemOf(const std::string& presentForm, Voice voice, Conjugation conjugation) {
  return dropLast(presentForm, voiceLetters(voice) + (conjugation == kThirdMixed ? 1 : 0));
}

void buildPresentForms(VerbState& verb, const ParadigmTables& tables) {
  if (verb.conjugation < 1 || verb.conjugation > kConjugationCount) return;
  for (int row = 1; row <= kFormSlotCount; ++row) {
    const std::string& ending = tables.ending(row, verb.conjugation);
    // A missing form is shown as "-" by itself, never glued to the stem.
    verb.presentForms[row] = ending == kNoForm ? std::string(kNoForm) : verb.presentStem + ending;
  }
}

std::string perfectStem(const VerbState& verb) { return dropLast(verb.perfectForm, 1); }

std::string perfectInfinitive(const VerbState& verb) { return verb.perfectForm + "sse"; }

std::string supineStem(const VerbState& verb) { return dropLast(verb.supineForm, 2); }

std::string futureParticiple(const VerbState& verb) {
  // The supine and a deponent's participle alike lose their last letter: amatu-, usu-.
  return dropLast(verb.supineForm, 1) + "rus ";
}

std::string gerundive(const VerbState& verb, const ParadigmTables& tables) {
  return presentNominalForm(verb, tables, NominalSlot::Gerundive) + " ";
}

std::string presentNominalForm(const VerbState& verb, const ParadigmTables& tables,
                               NominalSlot slot) {
  return verb.presentStem + tables.ending(formSlot(slot), verb.conjugation);
}

}  // namespace nivoru
