// SPDX-License-Identifier: GPL-2.0-or-later
#include <array>
#include <cstddef>
#include <optional>

#include "conjugation/screens.h"
#include "engine/paradigm.h"
#include "widgets/geometry.h"
#include "widgets/page_stepper.h"

namespace nivoru {
namespace {

// Between pages only columns 5..77 are cleared: no model form reaches beyond column 76.
constexpr PixelRect kUpperCleared = kUpperFormBox.inside().withRight(lastPixelOfColumn(77));
constexpr PixelRect kLowerCleared = kLowerFormBox.inside().withRight(lastPixelOfColumn(77));

// The classes' names, each over its column of forms.
Text classNames() {
  Text names;
  for (std::size_t column = 0; column < kConjugationCount; ++column) {
    names.resize(static_cast<std::size_t>(gridColumn(static_cast<int>(column) + 1) - 1), ' ');
    names += cp437(kConjugationClasses[column].paradigmName);
  }
  return names;
}

void drawFrame(ScreenLayer& screen, const ParadigmTables& tables) {
  screen.drawTitleLine();
  screen.printText("");
  screen.printText("");
  screen.printText(classNames());
  screen.printText("");
  for (int block = 0; block < 2; ++block) {
    for (const PersonNumber person : kPersonNumbers) {
      screen.printText(tables.personLabel(person));
    }
    screen.printText("");
  }
  drawOutline(screen, kUpperFormBox, colour::kOutline);
  drawOutline(screen, kLowerFormBox, colour::kOutline);
}

// The present-system forms of the model verb of each class, with the endings chosen now.
std::array<Paradigm, kConjugationCount> modelParadigms(const ParadigmTables& tables,
                                                       const EndingChoice& endings) {
  std::array<Paradigm, kConjugationCount> paradigms;
  for (std::size_t column = 0; column < kConjugationCount; ++column) {
    VerbState model;
    setVerb(model, modelVerbParts(kConjugations[column]), endings);
    paradigms[column] = buildParadigm(model, tables, endings);
  }
  return paradigms;
}

void drawPage(ScreenLayer& screen, const ParadigmTables& tables, const EndingChoice& endings,
              const MoodTense& tense) {
  screen.setColour(colour::kTitle);
  screen.locate(3, 6);
  // The four trailing blanks cover the longest tense name when a shorter one replaces it.
  screen.printText(tables.tenseName(tense) + " de las cinco conjugaciones    ", TextEnd::Nothing);
  fillRect(screen, kUpperCleared, colour::kBackground);
  fillRect(screen, kLowerCleared, colour::kBackground);
  screen.locate(7, 1);
  // Built as the page is drawn, so a switched ending shows at once.
  const auto paradigms = modelParadigms(tables, endings);
  for (const Voice voice : kVoices) {
    if (voice == Voice::Passive) screen.printText("");
    for (const PersonNumber person : kPersonNumbers) {
      screen.setColour(colour::kHeading);
      for (int column = 1; column <= kGridColumns; ++column) {
        const Form* form =
            paradigms[static_cast<std::size_t>(column - 1)].presentSystem(tense, person, voice);
        screen.locateColumn(gridColumn(column));
        screen.printText(textOrNoForm(form), TextEnd::Nothing);
      }
      screen.printText("");
    }
  }
}

}  // namespace

Task<> showPresentParadigms(ScreenLayer& screen, const ParadigmTables& tables,
                            const EndingChoice& endings) {
  drawFrame(screen, tables);
  // The pages are the present-system tenses, by their place in kPresentSystemTenses.
  const int firstTense = 0;
  const int lastTense = static_cast<int>(kPresentSystemTenses.size()) - 1;
  for (std::optional<int> tense = firstTense; tense;
       tense = co_await stepPage(screen, *tense, firstTense, lastTense)) {
    drawPage(screen, tables, endings, kPresentSystemTenses[static_cast<std::size_t>(*tense)]);
  }
}

}  // namespace nivoru
