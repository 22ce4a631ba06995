// SPDX-License-Identifier: GPL-2.0-or-later
#include <cstddef>
#include <optional>

#include "conjugation/header_row.h"
#include "conjugation/screens.h"
#include "engine/paradigm.h"
#include "widgets/geometry.h"
#include "widgets/page_stepper.h"

namespace nivoru {
namespace {

// Shows one verb's present-system forms as a grid, a row per person and a column per tense.
// showPresentTable builds the paradigm once and draws the frame once; after that drawPage clears
// and refills the captions and forms for each page stepPage returns. Labels and outlines stay on
// screen between pages, so the rows drawPage writes to must match those drawFrame used. The
// deponent flag goes to both for that reason: it moves the passive forms to the upper block.
constexpr int kFirstPage = 1;
constexpr int kLastPage = static_cast<int>(kPresentSystemTenses.size());
constexpr int kCaptionRow = 6;
constexpr int kFirstFormRow = 8;

// The form grids stand one row lower than the perfect table's: the class line comes first.
constexpr PixelRect kActiveBox = kUpperFormBox.rowsDown(1);
constexpr PixelRect kPassiveBox = kLowerFormBox.rowsDown(1);

// Page p shows the p-th present-system tense in its first column (1) and the next ones,
// cyclically.
const MoodTense& tenseInColumn(int page, int column) {
  // Page and column both count from 1, hence the 2 taken off: page 1, column 1 is index 0, and the
  // sum can't go negative before the cast. On the last page, column 2 gives an index equal to the
  // size, which wraps to the first tense.
  return kPresentSystemTenses[static_cast<std::size_t>(page + column - 2) %
                              kPresentSystemTenses.size()];
}

void drawFrame(ScreenLayer& screen, const ParadigmTables& tables, const VerbState& verb,
               bool deponent) {
  screen.drawTitleLine();
  printHeaderRow(screen, buildHeader(verb), 5, kColumns);
  screen.printText("");

  screen.setColour(colour::kText);
  screen.printText("     " + presentSystemHeading(verb), TextEnd::NewLine);
  if (!deponent) drawOutline(screen, kPassiveBox, colour::kOutline);
  drawOutline(screen, kActiveBox, colour::kOutline);
  for (int i = 0; i < 3; ++i) screen.printText("", TextEnd::NewLine);

  // A deponent has only its passive forms, shown where the active ones would stand.
  const int blocks = deponent ? 1 : 2;
  for (int block = 0; block < blocks; ++block) {
    for (const PersonNumber person : kPersonNumbers) {
      screen.printText(tables.personLabel(person), TextEnd::NewLine);
    }
    // The blank row between the blocks has its counterpart in drawPage, which moves down one row
    // before the passive forms.
    screen.printText("", TextEnd::NewLine);
  }
}

// Six rows of forms from the cursor's row, one per person.
void drawFormBlock(ScreenLayer& screen, const Paradigm& paradigm, int page, Voice voice) {
  for (const PersonNumber person : kPersonNumbers) {
    for (int column = 1; column <= kGridColumns; ++column) {
      const Form* form = paradigm.presentSystem(tenseInColumn(page, column), person, voice);
      // The row is read back from the cursor, so nothing printed in this loop may move it down.
      // Hence TextEnd::Nothing, and the cut to the column's width, which also keeps a long form
      // out of the next column.
      screen.locate(screen.cursorRow(), gridColumn(column));
      screen.printText(fitToWidth(textOrNoForm(form), gridCells(column)), TextEnd::Nothing);
    }
    screen.printText("", TextEnd::NewLine);
  }
}

void drawPage(ScreenLayer& screen, const ParadigmTables& tables, const Paradigm& paradigm, int page,
              bool deponent) {
  // Clearing comes before any printing, or the ends of longer forms from the previous page would
  // stay behind shorter ones.
  fillRect(screen, kActiveBox.inside(), colour::kBackground);
  fillRect(screen, kPassiveBox.inside(), colour::kBackground);
  screen.locate(kCaptionRow, 1);
  screen.printText(Text(79, ' '), TextEnd::Nothing);

  screen.setColour(colour::kText);
  for (int column = 1; column <= kGridColumns; ++column) {
    screen.locate(kCaptionRow, gridColumn(column));
    screen.printText(tables.tenseCaption(tenseInColumn(page, column)), TextEnd::Nothing);
  }

  screen.setColour(colour::kHeading);
  if (deponent) {
    // One row higher than usual, because the step below adds one: the passive forms then start on
    // row 8. With an active block, six rows from row 8 leave the cursor on row 14 and the passive
    // forms start on row 15.
    screen.locate(kFirstFormRow - 1, 1);
  } else {
    screen.locate(kFirstFormRow, 1);
    drawFormBlock(screen, paradigm, page, Voice::Active);
  }
  screen.locate(screen.cursorRow() + 1, 1);
  drawFormBlock(screen, paradigm, page, Voice::Passive);
}

}  // namespace

Task<> showPresentTable(ScreenLayer& screen, const ParadigmTables& tables, const VerbState& verb,
                        const EndingChoice& endings) {
  const Paradigm paradigm = buildParadigm(verb, tables, endings);
  const bool deponent = verb.voice == VerbVoice::Deponent;
  drawFrame(screen, tables, verb, deponent);
  for (std::optional<int> page = kFirstPage; page;
       page = co_await stepPage(screen, *page, kFirstPage, kLastPage)) {
    drawPage(screen, tables, paradigm, *page, deponent);
  }
}

}  // namespace nivoru
