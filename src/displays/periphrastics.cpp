// SPDX-License-Identifier: GPL-2.0-or-later
#include "displays/passive_perfect_panel.h"
#include "displays/screens.h"

namespace nivoru {
namespace {

constexpr int kCaptionColumn = 7;
constexpr int kFirstColumn = 24;
constexpr int kSecondColumn = 50;
// The active forms may fill the cells up to the second column but not reach it: a form that
// did would make the tab to it start a new row.
constexpr int kFirstColumnWidth = kSecondColumn - kFirstColumn;
constexpr int kTenseLines = 10;
// The header runs on from row 3 as a long text does, but onto row 4 at most: one more row
// would push the last form line to the bottom row, where ending it scrolls the screen.
constexpr int kHeaderIndent = 6;
constexpr int kLongestHeader = 2 * kColumns - kHeaderIndent;

// Lines 1..5 are the present-system tenses 0..4, lines 6..10 the perfect-system tenses 1..5.
const Text& tenseCaption(const ParadigmTables& tables, int line) {
  return line <= 5 ? tables.presentTenseCaption(line - 1) : tables.perfectTenseCaption(line - 5);
}
// The first person singular of sum in that tense.
int auxiliaryIndex(int line) {
  return line <= 5 ? auxiliarySlot(line, 1) : perfectAuxiliarySlot(line - 5);
}

}  // namespace

void showPeriphrastics(Program& program) {
  ScreenLayer& screen = program.screen;
  const VerbState& verb = program.verb;
  const ParadigmTables& tables = program.tables;
  const bool hasSupine = !verb.supineForm.empty();
  const bool hasPresentStem = !verb.presentStem.empty();

  screen.drawTitleLine();
  // One text with its indent, so that a header too long for row 3 wraps from there instead of
  // starting on a row of its own; the boxes below are placed from the cursor and follow it.
  screen.setColour(colour::kHeading);
  screen.printText(Text(kHeaderIndent, ' ') + fitToWidth(verb.header, kLongestHeader),
                   TextEnd::Nothing);
  screen.setColour(colour::kText);
  screen.printText(cp437("     Formas perifrásticas"));
  screen.printText("");

  if (hasSupine) drawPassivePerfectPanel(program, kMasculine, 1);

  screen.printText("");
  screen.printTab(kFirstColumn);
  Text activeStem;
  Text passiveStem;
  if (hasSupine) {
    screen.printText(cp437("Perífrasis activas"), TextEnd::Nothing);
    screen.printTab(kSecondColumn);
    activeStem = futureParticiple(verb);
  }
  if (hasPresentStem) {
    screen.printText(cp437("Perífrasis pasivas"), TextEnd::Nothing);
    passiveStem = gerundive(verb, tables);
  }
  // The box closes on the second column after the last caption.
  const int boxRight = 8 * screen.cursorColumn() + 8;
  const int boxTop = 16 * screen.cursorRow() + 6;
  const int passiveWidth = boxRight / 8 + 1 - (hasSupine ? kSecondColumn : kFirstColumn);
  screen.printText("");
  screen.printText("");

  for (int line = 1; line <= kTenseLines; ++line) {
    if (line == 6) screen.printText("");
    screen.printTab(kCaptionColumn);
    screen.printText(tenseCaption(tables, line), TextEnd::Nothing);
    screen.printTab(kFirstColumn);
    screen.setColour(colour::kHeading);
    const Text& auxiliary = tables.auxiliaryForms[auxiliaryIndex(line)];
    if (hasSupine) {
      screen.printText(fitToWidth(activeStem + auxiliary, kFirstColumnWidth), TextEnd::Nothing);
      screen.printTab(kSecondColumn);
    }
    if (hasPresentStem) {
      screen.printText(fitToWidth(passiveStem + auxiliary, passiveWidth), TextEnd::Nothing);
    }
    screen.printText("");
    screen.setColour(colour::kText);
  }
  screen.drawBox(172, boxTop, boxRight, boxTop + 196, colour::kOutline);
  screen.waitForAnyKey();
}

}  // namespace nivoru
