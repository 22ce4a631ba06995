// SPDX-License-Identifier: GPL-2.0-or-later
#include <array>

#include "displays/header_row.h"
#include "displays/screens.h"
#include "widgets/geometry.h"
#include "widgets/page_stepper.h"

namespace nivoru {
namespace {

constexpr int kFirstPage = 1;
constexpr int kLastPage = kPresentTenseCount;
constexpr int kColumnCount = 5;
constexpr int kCaptionRow = 6;
constexpr int kFirstFormRow = 8;

// The form grids stand one row lower than the perfect table's: the class line comes first.
constexpr PixelRect kActiveBox = kUpperFormBox.rowsDown(1);
constexpr PixelRect kPassiveBox = kLowerFormBox.rowsDown(1);

constexpr int columnStart(int column) { return 6 + 15 * column; }

// The first four columns are 15 cells wide. The fifth starts in column 66: the box's right
// line runs through column 79 and the area cleared between pages ends in column 78.
constexpr std::array<int, kColumnCount> kColumnCells = {15, 15, 15, 15, 13};

// Page p shows tense p - 1 in its first column and the next ones, cyclically.
int tenseInColumn(int page, int column) { return (page - 1 + column) % kPresentTenseCount; }

void drawFrame(Program& program, bool deponent) {
  ScreenLayer& screen = program.screen;
  const ParadigmTables& tables = program.tables;
  const VerbState& verb = program.verb;

  screen.drawTitleLine();
  printHeaderRow(screen, verb.header, 5, kColumns);
  screen.printText("");

  screen.setColour(colour::kText);
  screen.printText("     Tema de presente en ", TextEnd::Nothing);
  screen.printText(tables.conjugationNames[verb.conjugation], TextEnd::Nothing);
  screen.printText("), formas ", TextEnd::Nothing);
  if (deponent) {
    screen.printText("pasivas.", TextEnd::NewLine);
  } else {
    screen.printText("activas y pasivas.", TextEnd::NewLine);
    drawOutline(screen, kPassiveBox, colour::kOutline);
  }
  drawOutline(screen, kActiveBox, colour::kOutline);
  for (int i = 0; i < 3; ++i) screen.printText("", TextEnd::NewLine);

  // A deponent has only its passive forms, shown where the active ones would stand.
  const int blocks = deponent ? 1 : 2;
  for (int block = 0; block < blocks; ++block) {
    for (int person = 1; person <= kPersonCount; ++person) {
      screen.printText(tables.personLabels[person], TextEnd::NewLine);
    }
    screen.printText("", TextEnd::NewLine);
  }
}

// Six rows of forms from the cursor's row, one per person.
void drawFormBlock(Program& program, int page, FormVoice voice) {
  ScreenLayer& screen = program.screen;
  for (int person = 1; person <= kPersonCount; ++person) {
    for (int column = 0; column < kColumnCount; ++column) {
      const Text& form =
          program.verb.presentForms[formSlot(tenseInColumn(page, column), person, voice)];
      screen.locate(screen.cursorRow(), columnStart(column));
      screen.printText(fitToWidth(form, kColumnCells[column]), TextEnd::Nothing);
    }
    screen.printText("", TextEnd::NewLine);
  }
}

void drawPage(Program& program, int page, bool deponent) {
  ScreenLayer& screen = program.screen;
  fillRect(screen, kActiveBox.inside(), colour::kBackground);
  fillRect(screen, kPassiveBox.inside(), colour::kBackground);
  screen.locate(kCaptionRow, 1);
  screen.printText(Text(79, ' '), TextEnd::Nothing);

  screen.setColour(colour::kText);
  for (int column = 0; column < kColumnCount; ++column) {
    screen.locate(kCaptionRow, columnStart(column));
    screen.printText(program.tables.presentTenseCaption(tenseInColumn(page, column)),
                     TextEnd::Nothing);
  }

  screen.setColour(colour::kHeading);
  if (deponent) {
    screen.locate(kFirstFormRow - 1, 1);
  } else {
    screen.locate(kFirstFormRow, 1);
    drawFormBlock(program, page, FormVoice::Active);
  }
  screen.locate(screen.cursorRow() + 1, 1);
  drawFormBlock(program, page, FormVoice::Passive);
}

}  // namespace

void showPresentTable(Program& program) {
  const bool deponent = program.verb.voice == Voice::Deponent;
  drawFrame(program, deponent);
  int page = kFirstPage;
  while (page != kLeavePages) {
    drawPage(program, page, deponent);
    stepPage(program, page, kFirstPage, kLastPage);
  }
}

}  // namespace nivoru
