// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "command/forms_request.h"
#include "engine/paradigm_tables.h"

// Practising the forms of verbs: what is asked of a verb (one slot of its paradigm, named in
// Spanish) and how an answer is judged, as a teacher would. No input or output here: the
// terminal and the page run the same checker.
namespace nivoru::command::drill {

// One spelling that answers a slot, and its words as the analysis compares them.
struct RightForm {
  enum class Shape {
    Word,      // capiebamus, capere
    Compound,  // a participle and a form of sum: capti essent, captum esse, capturus sum
    Citation,  // a nominal form as the screen cites it: capturus, a, um
  };
  std::string text;                // UTF-8
  std::vector<std::string> words;  // folded (word_reading.h)
  Shape shape = Shape::Word;
  bool listed = true;  // shown as a right form (the cases a citation names are only accepted)
};

// One thing to ask: a slot of one verb's paradigm, with every spelling that answers it (both
// endings of a pair, the contracted perfects, the older and the less usual forms), never a
// theoretical one.
struct Item {
  std::size_t verb = 0;  // among the verbs practised
  std::string verbName;  // "capio, cepi, captum"
  std::string present;   // what the prompt names the verb by: "capio"
  std::string key;       // the slot's fields, as CSV writes them: with verbName, its box
  std::string prompt;    // "capio — 3.ª persona plural, pluscuamperfecto de subjuntivo, ..."
  std::string review;    // "pluscuamperfecto de subjuntivo pasivo"
  std::string caption;   // the screen's caption: "Plusc. subj."
  std::string screen;    // the screen that shows it, as a link names it: "perfecto"
  std::vector<RightForm> forms;    // the usual form first
  std::vector<std::string> stems;  // the verb's stems, folded: where an ending starts
  unsigned share = 6;  // its part of a draw: 6, or 2 for each of the three genders of a person
};

// What to ask, as the CSV's fields name it (sistema, modo, tiempo, voz): for each field the
// values chosen, without accents, in lower case; none chosen is all of them.
struct Selection {
  std::vector<std::string> systems;
  std::vector<std::string> moods;
  std::vector<std::string> tenses;
  std::vector<std::string> voices;
};

// A value of an option as Selection keeps it: "Perifrástica" and "futuro-perfecto" give
// "perifrastica" and "futuro perfecto".
std::string selectionValue(const std::string& typed);

// The first value of the selection no form of any verb has, as an error line; empty when
// there is none.
std::string unknownSelection(const Selection& selection, const ParadigmTables& tables);

// Everything the selection asks of the verbs, in the order of their paradigms.
std::vector<Item> itemsOf(const std::vector<NamedVerb>& verbs, const ParadigmTables& tables,
                          const Selection& selection);

// Where a wrong answer differs from the right form nearest to it.
enum class Part { Ending, Stem, StemAndEnding, Auxiliary, Form };
// "la terminación", "el tema", "el tema y la terminación", "el auxiliar", "la forma".
const char* partName(Part part);

struct Difference {
  Part part = Part::Form;
  std::string written;  // the part of the answer (UTF-8, printable), empty where it is missing
  std::string right;    // the same part of the right form, empty where the answer has more
};

struct Verdict {
  bool right = false;
  std::string answer;                   // the answer as written, printable, blanks trimmed
  std::vector<std::string> forms;       // the right forms to show, the usual first
  std::vector<Difference> differences;  // for a wrong answer: at most two
};

// The verdict on an answer of any bytes (UTF-8, or else Latin-1): right when its words are
// those of one of the item's forms, whatever the blanks between them, the capitals, the
// macrons and accents, and i/j, u/v.
Verdict check(const Item& item, const std::string& answer);

}  // namespace nivoru::command::drill
