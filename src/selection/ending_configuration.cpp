// SPDX-License-Identifier: GPL-2.0-or-later
#include <optional>

#include "engine/ending_choice.h"
#include "selection/screens.h"
#include "widgets/geometry.h"

namespace nivoru {
namespace {

void drawConfigurationPage(ScreenLayer& screen, const EndingChoice& endings,
                           const ParadigmTables& tables) {
  auto at = [&screen](int row, int column, int colour, const Text& text) {
    screen.locate(row, column);
    screen.setColour(colour);
    screen.printText(text, TextEnd::Nothing);
  };
  screen.drawTitleLine();
  at(5, 25, colour::kHeading, "C O N F I G U R A C I O N");
  at(8, 1, colour::kText, "    Hay dos terminaciones que tienen formas alternativas:");
  at(10, 43, colour::kText, " Ahora es:    Puede ser:");
  at(12, 1, colour::kText, cp437("   1.  2ª singular pasiva (tema de presente)"));
  at(12, 45, colour::kForm, "   -r" + passiveTailText(tables, endings.passiveTail));
  at(12, 57, colour::kForm, "-ris, -re");
  at(13, 1, colour::kText, cp437("   2.  3ª plural del perfecto de indicativo "));
  at(13, 45, colour::kForm, "   -" + perfectPluralText(tables, endings.perfectPlural));
  at(13, 57, colour::kForm, "-erunt, -ere");
  at(16, 1, colour::kText, cp437("   Para cambiar una terminación, teclea su número."));
  at(17, 1, colour::kText, "   Para salir, pulsa ENTER");
  at(18, 1, colour::kText,
     cp437("   Los cambios no tendrán efecto hasta que haya un nuevo verbo."));
  drawOutline(screen, kPageFrame, colour::kHeading);
}

}  // namespace

std::optional<EndingChoice> configurationStep(EndingChoice endings, const Key& key) {
  const char code = key.front();
  // Only a digit counts; ENTER, letters and extended keys (which give their zero) leave.
  const int value = code >= '0' && code <= '9' ? code - '0' : 0;
  if (value == 0) return std::nullopt;
  if (value == 1) endings.switchPassiveTail();
  if (value == 2) endings.switchPerfectPlural();
  return endings;
}

Task<> configureEndings(ScreenLayer& screen, EndingChoice& endings, const ParadigmTables& tables) {
  for (std::optional<EndingChoice> next = endings; next;
       next = configurationStep(endings, co_await screen.nextKey())) {
    endings = *next;
    drawConfigurationPage(screen, endings, tables);
  }
  screen.clearScreen();
}

}  // namespace nivoru
