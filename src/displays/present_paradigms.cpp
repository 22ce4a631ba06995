// SPDX-License-Identifier: GPL-2.0-or-later
#include <array>

#include "displays/screens.h"
#include "widgets/geometry.h"
#include "widgets/page_stepper.h"

namespace nivoru {
namespace {

// The stem of one model verb per conjugation class, 1..5: amo, moneo, dico, capio, audio.
constexpr std::array<const char*, kConjugationCount + 1> kModelStems = {"",    "am",  "mone",
                                                                        "dic", "cap", "audi"};

// Between pages only columns 5..77 are cleared: no model form reaches beyond column 76.
constexpr PixelRect kUpperCleared = kUpperFormBox.inside().withRight(lastPixelOfColumn(77));
constexpr PixelRect kLowerCleared = kLowerFormBox.inside().withRight(lastPixelOfColumn(77));

void drawFrame(Program& program) {
  ScreenLayer& screen = program.screen;
  screen.drawTitleLine();
  screen.printText("");
  screen.printText("");
  screen.printText(
      cp437("     Primera        Segunda        Tercera        3ª mixta       Cuarta"));
  screen.printText("");
  for (int block = 0; block < 2; ++block) {
    for (int person = 1; person <= kPersonCount; ++person) {
      screen.printText(program.tables.personLabels[person]);
    }
    screen.printText("");
  }
  drawOutline(screen, kUpperFormBox, colour::kOutline);
  drawOutline(screen, kLowerFormBox, colour::kOutline);
}

// A missing form shows as "-" alone; an empty ending shows the bare stem.
Text cellText(const ParadigmTables& tables, int row, int conjugation) {
  const Text& ending = tables.ending(row, conjugation);
  return ending == kNoForm ? Text(kNoForm) : Text(kModelStems[conjugation]) + ending;
}

void drawPage(Program& program, int tense) {
  ScreenLayer& screen = program.screen;
  screen.setColour(colour::kTitle);
  screen.locate(3, 6);
  // The four trailing blanks cover the longest tense name when a shorter one replaces it.
  screen.printText(program.tables.presentTenseName(tense) + " de las cinco conjugaciones    ",
                   TextEnd::Nothing);
  fillRect(screen, kUpperCleared, colour::kBackground);
  fillRect(screen, kLowerCleared, colour::kBackground);
  screen.locate(7, 1);
  for (int voice = 0; voice < 2; ++voice) {
    if (voice == 1) screen.printText("");
    for (int person = 1; person <= kPersonCount; ++person) {
      screen.setColour(colour::kHeading);
      const int row = formSlot(tense, person, voice == 0 ? FormVoice::Active : FormVoice::Passive);
      // The endings are read as the page is drawn, so a switched ending shows at once.
      for (int conjugation = 1; conjugation <= kConjugationCount; ++conjugation) {
        screen.locateColumn(15 * conjugation - 9);
        screen.printText(cellText(program.tables, row, conjugation), TextEnd::Nothing);
      }
      screen.printText("");
    }
  }
}

}  // namespace

void showPresentParadigms(Program& program) {
  drawFrame(program);
  const int firstTense = static_cast<int>(Tense::PresentIndicative);
  const int lastTense = static_cast<int>(Tense::FutureImperative);
  int tense = firstTense;
  do {
    drawPage(program, tense);
  } while (stepPage(program, tense, firstTense, lastTense) != kLeavePages);
}

}  // namespace nivoru
