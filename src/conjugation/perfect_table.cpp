// SPDX-License-Identifier: GPL-2.0-or-later
#include <array>
#include <cstddef>
#include <optional>

#include "conjugation/header_row.h"
#include "conjugation/passive_perfect_panel.h"
#include "conjugation/screens.h"
#include "engine/paradigm.h"
#include "widgets/geometry.h"

namespace nivoru {
namespace {

constexpr int kPanelRows = 10;  // the panel's eight rows and the two above the footer

// The captions stand one column left of their forms.
constexpr int captionColumn(int column) { return gridColumn(column) - 1; }

const MoodTense& tenseInColumn(int column) {
  return kPerfectSystemTenses[static_cast<std::size_t>(column - 1)];
}

// A header that fills the rest of row 3 exactly is printed whole: the cursor is left waiting
// at the end of the row, so the heading goes to row 4 and the panel row follows it. A longer
// one is cut to end by column 79, so that the cursor stays on row 3 (the panel row is counted
// from it) and the header only moves the heading to row 4, as any of 30 or more characters.
constexpr int kHeaderIndent = 5;
constexpr int kLongHeaderLastColumn = 79;

int headerLastColumn(const Text& header) {
  const bool fillsTheRow = header.size() == static_cast<std::size_t>(kColumns - kHeaderIndent);
  return fillsTheRow ? kColumns : kLongHeaderLastColumn;
}

// The active perfect-system grid, from the cursor's row: heading, captions, person labels,
// forms and the grid box.
void drawPerfectGrid(ScreenLayer& screen, const ParadigmTables& tables, const VerbState& verb,
                     const Paradigm& paradigm) {
  // After a header of 30 or more characters the tab continues on the next row.
  screen.printTab(35);
  screen.printText("     " + perfectSystemHeading(verb), TextEnd::NewLine);
  screen.printText("", TextEnd::NewLine);

  // The tenses in the grid's columns 1..5.
  for (int column = 1; column <= kGridColumns; ++column) {
    screen.locate(screen.cursorRow(), captionColumn(column));
    screen.printText(tables.tenseCaption(tenseInColumn(column)), TextEnd::Nothing);
  }
  screen.printText("", TextEnd::NewLine);
  screen.printText("", TextEnd::NewLine);

  for (const PersonNumber person : kPersonNumbers) {
    screen.printText(tables.personLabel(person), TextEnd::NewLine);
  }
  // Fixed pixels, wherever a long header has put the rows.
  drawOutline(screen, kUpperFormBox, colour::kOutline);

  screen.setColour(colour::kHeading);
  screen.locate(screen.cursorRow() - static_cast<int>(kPersonNumbers.size()), 1);
  for (const PersonNumber person : kPersonNumbers) {
    for (int column = 1; column <= kGridColumns; ++column) {
      screen.locate(screen.cursorRow(), gridColumn(column));
      const Form* form = paradigm.perfectSystem(tenseInColumn(column), person);
      screen.printText(fitToWidth(textOrNoForm(form), gridCells(column)), TextEnd::Nothing);
    }
    screen.printText("", TextEnd::NewLine);
  }
  screen.printText("", TextEnd::NewLine);
}

void drawPanelFooter(ScreenLayer& screen) {
  screen.setColour(colour::kTitle);
  screen.printText("", TextEnd::NewLine);
  screen.printText("", TextEnd::NewLine);
  screen.printText("", TextEnd::NextZone);
  screen.printText(cp437("Género M-F-N:  ◄  ►   Personas: ↑  ↓    Salir: <ENTER>"),
                   TextEnd::NewLine);
}

// The value before or after one in a list, round from one end to the other.
template <typename T, std::size_t N>
T previous(const std::array<T, N>& list, const T& value) {
  const std::size_t at = indexIn(list, value);
  return list[at == 0 ? N - 1 : at - 1];
}
template <typename T, std::size_t N>
T next(const std::array<T, N>& list, const T& value) {
  return list[(indexIn(list, value) + 1) % N];
}

}  // namespace

std::optional<PanelChoice> panelStep(PanelChoice choice, const Key& key) {
  switch (keyCode(key)) {
    case keycode::kLeft: choice.gender = previous(kGenders, choice.gender); break;
    case keycode::kRight: choice.gender = next(kGenders, choice.gender); break;
    case keycode::kUp: choice.person = previous(kPersonNumbers, choice.person); break;
    case keycode::kDown: choice.person = next(kPersonNumbers, choice.person); break;
    case keycode::kEnter: return std::nullopt;
    default: break;
  }
  return choice;
}

Task<> showPerfectTable(ScreenLayer& screen, const ParadigmTables& tables, const VerbState& verb,
                        const EndingChoice& endings) {
  const Paradigm paradigm = buildParadigm(verb, tables, endings);

  screen.drawTitleLine();
  const Text header = buildHeader(verb);
  printHeaderRow(screen, header, kHeaderIndent, headerLastColumn(header));
  screen.setColour(colour::kText);
  if (!verb.perfectForm.empty()) drawPerfectGrid(screen, tables, verb, paradigm);

  const int panelRow = screen.cursorRow() + 1;
  if (verb.supineForm.empty()) {
    co_await screen.nextKey();
    co_return;
  }

  for (std::optional<PanelChoice> choice = PanelChoice(); choice;
       choice = panelStep(*choice, co_await screen.nextKey())) {
    // Blanks over the whole panel area: nothing of a longer earlier line can stay behind.
    for (int row = panelRow; row < panelRow + kPanelRows; ++row) {
      screen.locate(row, 1);
      screen.printText(Text(kColumns, ' '), TextEnd::Nothing);
    }
    screen.locate(panelRow, 1);
    drawPassivePerfectPanel(screen, tables, paradigm, choice->gender, choice->person);
    drawPanelFooter(screen);
  }
}

}  // namespace nivoru
