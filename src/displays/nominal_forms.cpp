// SPDX-License-Identifier: GPL-2.0-or-later
#include <utility>

#include "displays/header_row.h"
#include "displays/screens.h"

namespace nivoru {
namespace {

constexpr int kNounColumn = 38;
constexpr int kAdjectiveColumn = 54;
// The boxes' right line is x = 562, in column 71: a form may use the cells up to column 70.
constexpr int kBoxLeft = 282;
constexpr int kBoxRight = 562;
constexpr int kLastFormColumn = 70;

struct ShapeWords {
  Text active;
  Text passive;
  void exchange() { std::swap(active, passive); }
};

// One line of a group: the caption and its voice word on the left, the form in its column.
void printFormLine(ScreenLayer& screen, const Text& caption, const Text& voiceWord, int column,
                   const Text& form) {
  screen.setColour(colour::kText);
  screen.printText("      " + caption + voiceWord, TextEnd::Nothing);
  screen.printTab(column);
  screen.setColour(colour::kForm);
  screen.printText(fitToWidth(form, kLastFormColumn - column + 1));
}

// The heading of the perfect and supine groups: an empty row above it and one below.
void printLowerGroupHeading(ScreenLayer& screen, const Text& heading) {
  screen.setColour(colour::kHeading);
  screen.printText(kCarriageReturn, TextEnd::Nothing);
  screen.printText(heading, TextEnd::Nothing);
  screen.printText(kCarriageReturn);
}

// y_ref, the lower line of the last box, is kept by the screen layer as the last point.
void drawGroupBox(ScreenLayer& screen, int topOffset, int height) {
  const int top = screen.lastPointY() + topOffset;
  screen.drawBox(kBoxLeft, top, kBoxRight, top + height, colour::kOutline);
}

void showPresentGroup(Program& program, ShapeWords& words) {
  ScreenLayer& screen = program.screen;
  const VerbState& verb = program.verb;
  const ParadigmTables& tables = program.tables;
  screen.setColour(colour::kHeading);
  screen.printText("    Sobre el tema de presente:", TextEnd::Nothing);
  screen.printText(kCarriageReturn);

  words = {" activo", " pasivo"};
  if (verb.voice == Voice::Deponent) words.exchange();

  struct Line {
    NominalSlot slot;
    const Text* voiceWord;
    int column;
  };
  const Text none;
  const Line lines[] = {
      {NominalSlot::InfinitiveActive, &words.active, kNounColumn},
      {NominalSlot::InfinitivePassive, &words.passive, kNounColumn},
      {NominalSlot::Gerund, &none, kNounColumn},
      {NominalSlot::PresentParticiple, &none, kAdjectiveColumn},
      {NominalSlot::Gerundive, &none, kAdjectiveColumn},
  };
  int number = 1;
  for (const Line& line : lines) {
    const CaptionAndSuffix& entry = tables.presentNominalForms[number++];
    const Text form = presentNominalForm(verb, tables, line.slot) + entry.suffix;
    printFormLine(screen, entry.caption, *line.voiceWord, line.column, form);
  }
  drawGroupBox(screen, 16, 96);
}

void showPerfectGroup(Program& program) {
  ScreenLayer& screen = program.screen;
  printLowerGroupHeading(screen, "    Sobre el tema de perfecto:");
  printFormLine(screen, "Infinitivo perfecto", "", kNounColumn, perfectInfinitive(program.verb));
  drawGroupBox(screen, 32, 30);
}

void showSupineGroup(Program& program, ShapeWords& words) {
  ScreenLayer& screen = program.screen;
  const VerbState& verb = program.verb;
  printLowerGroupHeading(screen, "    Sobre el tema de supino:");

  // A semideponent builds its perfect with the participle, which is then active in meaning.
  if (verb.perfectForm.empty() && verb.voice == Voice::Active) words.exchange();
  // A one-letter supine leaves an empty stem; the lines then show the bare suffixes.
  const Text stem = supineStem(verb);

  struct Line {
    const Text* voiceWord;
    int column;
  };
  const Text none;
  const Line lines[] = {
      {&none, kNounColumn},                // supine
      {&words.passive, kAdjectiveColumn},  // perfect participle
      {&none, kAdjectiveColumn},           // future active participle
      {&words.passive, kNounColumn},       // perfect infinitive
      {&none, kNounColumn},                // future active infinitive
      {&none, kNounColumn},                // future perfect active infinitive
      {&none, kNounColumn},                // future passive infinitive
  };
  int number = 1;
  for (const Line& line : lines) {
    const CaptionAndSuffix& entry = program.tables.perfectNominalForms[number];
    printFormLine(screen, entry.caption, *line.voiceWord, line.column, stem + entry.suffix);
    // The participles stand apart from the infinitives below them.
    if (number == 3) screen.printText("");
    ++number;
  }
  drawGroupBox(screen, 32, 154);
}

}  // namespace

void showNominalForms(Program& program) {
  ScreenLayer& screen = program.screen;
  const VerbState& verb = program.verb;
  screen.drawTitleLine();
  // The header may fill row 3 but no more, so that every row below stays where the boxes
  // expect it.
  printHeaderRow(screen, verb.header, 6, kColumns);
  screen.printText("");
  screen.setColour(colour::kText);
  screen.printTab(kNounColumn);
  screen.printText("Sustantivos     Adjetivos");

  // The first box hangs from this invisible point; each box then hangs from the one above.
  screen.plotPoint(kBoxLeft, 72);
  ShapeWords words;
  if (!verb.presentForm.empty()) showPresentGroup(program, words);
  if (!verb.perfectForm.empty()) showPerfectGroup(program);
  if (!verb.supineForm.empty()) showSupineGroup(program, words);
  screen.waitForAnyKey();
}

}  // namespace nivoru
