// SPDX-License-Identifier: GPL-2.0-or-later
#include "conjugation/header_row.h"
#include "conjugation/screens.h"
#include "engine/paradigm.h"

namespace nivoru {
namespace {

constexpr int kNounColumn = 38;
constexpr int kAdjectiveColumn = 54;
// The boxes' right line is x = 562, in column 71: a form may use the cells up to column 70.
constexpr int kBoxLeft = 282;
constexpr int kBoxRight = 562;
constexpr int kLastFormColumn = 70;

// One line of a group: the caption and its voice word on the left, the form in its column.
void printFormLine(ScreenLayer& screen, const Text& caption, const Text& voiceWord, int column,
                   const Text& form) {
  screen.setColour(colour::kText);
  screen.printText("      " + caption + voiceWord, TextEnd::Nothing);
  screen.printTab(column);
  screen.setColour(colour::kForm);
  screen.printText(fitToWidth(form, kLastFormColumn - column + 1));
}

Text groupHeading(FormStem stem) { return Text("    Sobre el tema de ") + stemCaption(stem) + ":"; }

// The heading of the perfect and supine groups: an empty row above it and one below.
void printLowerGroupHeading(ScreenLayer& screen, FormStem stem) {
  screen.setColour(colour::kHeading);
  screen.printText(kCarriageReturn, TextEnd::Nothing);
  screen.printText(groupHeading(stem), TextEnd::Nothing);
  screen.printText(kCarriageReturn);
}

// y_ref, the lower line of the last box, is kept by the screen layer as the last point.
void drawGroupBox(ScreenLayer& screen, int topOffset, int height) {
  const int top = screen.lastPointY() + topOffset;
  screen.drawBox(kBoxLeft, top, kBoxRight, top + height, colour::kOutline);
}

// The forms of one group, each line its caption with the voice word and its form in the
// column of nouns or of adjectives.
void printGroup(ScreenLayer& screen, const ParadigmTables& tables,
                const std::vector<const Form*>& forms) {
  int number = 1;
  for (const Form* form : forms) {
    const int column = isAdjective(*form->slot.nominal) ? kAdjectiveColumn : kNounColumn;
    printFormLine(screen, captionOf(tables, form->slot), voiceWord(form->slot.voice), column,
                  form->text);
    // The participles of the supine group stand apart from the infinitives below them.
    if (form->slot.stem == FormStem::Supine && number == 3) screen.printText("");
    ++number;
  }
}

void showPresentGroup(ScreenLayer& screen, const ParadigmTables& tables,
                      const std::vector<const Form*>& forms) {
  screen.setColour(colour::kHeading);
  screen.printText(groupHeading(FormStem::Present), TextEnd::Nothing);
  screen.printText(kCarriageReturn);
  printGroup(screen, tables, forms);
  drawGroupBox(screen, 16, 96);
}

void showPerfectGroup(ScreenLayer& screen, const ParadigmTables& tables,
                      const std::vector<const Form*>& forms) {
  printLowerGroupHeading(screen, FormStem::Perfect);
  printGroup(screen, tables, forms);
  drawGroupBox(screen, 32, 30);
}

void showSupineGroup(ScreenLayer& screen, const ParadigmTables& tables,
                     const std::vector<const Form*>& forms) {
  printLowerGroupHeading(screen, FormStem::Supine);
  printGroup(screen, tables, forms);
  drawGroupBox(screen, 32, 154);
}

}  // namespace

Task<> showNominalForms(ScreenLayer& screen, const ParadigmTables& tables, const VerbState& verb,
                        const EndingChoice& endings) {
  const Paradigm paradigm = buildParadigm(verb, tables, endings);
  screen.drawTitleLine();
  // The header may fill row 3 but no more, so that every row below stays where the boxes
  // expect it.
  printHeaderRow(screen, buildHeader(verb), 6, kColumns);
  screen.printText("");
  screen.setColour(colour::kText);
  screen.printTab(kNounColumn);
  screen.printText("Sustantivos     Adjetivos");

  // The first box hangs from this invisible point; each box then hangs from the one above.
  screen.plotPoint(kBoxLeft, 72);
  // A group shows when its part was given; a part given always has every form of its group.
  const auto present = paradigm.nominalForms(FormStem::Present);
  const auto perfect = paradigm.nominalForms(FormStem::Perfect);
  const auto supine = paradigm.nominalForms(FormStem::Supine);
  if (!present.empty()) showPresentGroup(screen, tables, present);
  if (!perfect.empty()) showPerfectGroup(screen, tables, perfect);
  if (!supine.empty()) showSupineGroup(screen, tables, supine);
  co_await screen.nextKey();
}

}  // namespace nivoru
