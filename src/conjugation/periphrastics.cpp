// SPDX-License-Identifier: GPL-2.0-or-later
#include "conjugation/passive_perfect_panel.h"
#include "conjugation/screens.h"
#include "engine/paradigm.h"
#include "widgets/geometry.h"

namespace nivoru {
namespace {

constexpr int kCaptionColumn = 7;
constexpr int kFirstColumn = 24;
constexpr int kSecondColumn = 50;
// The active forms may fill the cells up to the second column but not reach it: a form that
// did would make the tab to it start a new row.
constexpr int kFirstColumnWidth = kSecondColumn - kFirstColumn;
// The header runs on from row 3 as a long text does, but onto row 4 at most: one more row
// would push the last form line to the bottom row, where ending it scrolls the screen.
constexpr int kHeaderIndent = 6;
constexpr int kLongestHeader = 2 * kColumns - kHeaderIndent;

}  // namespace

Task<> showPeriphrastics(ScreenLayer& screen, const ParadigmTables& tables, const VerbState& verb,
                         const EndingChoice& endings) {
  const Paradigm paradigm = buildParadigm(verb, tables, endings);
  // The active periphrases are built on the supine, the passive ones on the present stem.
  const bool hasSupine = paradigm.has(FormSystem::Periphrastic, FormStem::Supine);
  const bool hasPresentStem = paradigm.has(FormSystem::Periphrastic, FormStem::Present);

  screen.drawTitleLine();
  // One text with its indent, so that a header too long for row 3 wraps from there instead of
  // starting on a row of its own; the boxes below are placed from the cursor and follow it.
  screen.setColour(colour::kHeading);
  screen.printText(Text(kHeaderIndent, ' ') + fitToWidth(buildHeader(verb), kLongestHeader),
                   TextEnd::Nothing);
  screen.setColour(colour::kText);
  screen.printText(cp437("     Formas perifrásticas"));
  screen.printText("");

  if (hasSupine) {
    drawPassivePerfectPanel(screen, tables, paradigm, Gender::Masculine, kPersonNumbers[0]);
  }

  screen.printText("");
  screen.printTab(kFirstColumn);
  if (hasSupine) {
    screen.printText(periphrasisCaption(Voice::Active), TextEnd::Nothing);
    screen.printTab(kSecondColumn);
  }
  if (hasPresentStem) screen.printText(periphrasisCaption(Voice::Passive), TextEnd::Nothing);
  // The box closes on the second column after the last caption.
  const int boxRight = 8 * screen.cursorColumn() + 8;
  const int boxTop = 16 * screen.cursorRow() + 6;
  const int passiveWidth = boxRight / 8 + 1 - (hasSupine ? kSecondColumn : kFirstColumn);
  screen.printText("");
  screen.printText("");

  for (const MoodTense& tense : kPeriphrasticTenses) {
    // The perfect-system tenses stand apart from the present-system ones above them.
    if (tense == kPerfectSystemTenses[0]) screen.printText("");
    screen.printTab(kCaptionColumn);
    screen.printText(tables.tenseCaption(tense), TextEnd::Nothing);
    screen.printTab(kFirstColumn);
    screen.setColour(colour::kHeading);
    if (hasSupine) {
      const Text form = textOrNoForm(paradigm.periphrastic(tense, Voice::Active));
      screen.printText(fitToWidth(form, kFirstColumnWidth), TextEnd::Nothing);
      screen.printTab(kSecondColumn);
    }
    if (hasPresentStem) {
      const Text form = textOrNoForm(paradigm.periphrastic(tense, Voice::Passive));
      screen.printText(fitToWidth(form, passiveWidth), TextEnd::Nothing);
    }
    screen.printText("");
    screen.setColour(colour::kText);
  }
  screen.drawBox(kPanelBoxLeft, boxTop, boxRight, boxTop + 196, colour::kOutline);
  co_await screen.nextKey();
}

}  // namespace nivoru
