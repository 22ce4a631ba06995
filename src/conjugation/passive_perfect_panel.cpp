// SPDX-License-Identifier: GPL-2.0-or-later
#include "conjugation/passive_perfect_panel.h"

#include "widgets/geometry.h"

namespace nivoru {
namespace {

constexpr int kCaptionColumn = 7;
constexpr int kFormColumn = 24;
// Columns 24..51: the box's right line runs through column 52.
constexpr int kFormCells = 28;
constexpr int kBoxRight = 409;
constexpr int kBoxHeight = 96;

}  // namespace

void drawPassivePerfectPanel(ScreenLayer& screen, const ParadigmTables& tables,
                             const Paradigm& paradigm, Gender gender, PersonNumber person) {
  // The periphrases are passive beside an active perfect; a deponent's are its perfect.
  const Form* first = paradigm.perfectPeriphrasis(kPerfectSystemTenses[0], gender, person);
  const bool passive = first && first->slot.voice == Voice::Passive;
  // The trailing blanks cover the rest of a longer caption drawn earlier on this row.
  screen.setColour(colour::kText);
  screen.printTab(kFormColumn);
  screen.printText("Perfecto", TextEnd::Nothing);
  if (passive) screen.printText(" pasivo", TextEnd::Nothing);
  screen.printText(" (", TextEnd::Nothing);
  screen.printText(tables.personLabel(person), TextEnd::Nothing);
  screen.printText(Text(" ") + genderCaption(gender), TextEnd::Nothing);
  screen.printText(")   ", TextEnd::NewLine);
  screen.printText("", TextEnd::NewLine);

  // The box's top line runs through the middle of the empty row just printed.
  const int boxTop = 16 * screen.cursorRow() - 24;

  for (const MoodTense& tense : kPerfectSystemTenses) {
    screen.setColour(colour::kText);
    screen.printTab(kCaptionColumn);
    screen.printText(tables.tenseCaption(tense), TextEnd::Nothing);
    screen.setColour(colour::kHeading);
    screen.printTab(kFormColumn);
    // A long typed participle is cut inside the box; the blanks after it still cover up to
    // three cells of a longer line drawn earlier.
    const Form* form = paradigm.perfectPeriphrasis(tense, gender, person);
    screen.printText(fitToWidth(textOrNoForm(form), kFormCells), TextEnd::Nothing);
    screen.printText("   ", TextEnd::NewLine);
  }
  screen.setColour(colour::kText);
  screen.printText("", TextEnd::NewLine);

  // Drawn after the text so that the blanks of the lines do not cut it.
  screen.drawBox(kPanelBoxLeft, boxTop, kBoxRight, boxTop + kBoxHeight, colour::kOutline);
}

}  // namespace nivoru
