// SPDX-License-Identifier: GPL-2.0-or-later
#include "selection/screens.h"
#include "widgets/menu_chooser.h"

namespace nivoru {
namespace {

constexpr int kMenuWidth = 36;

}  // namespace

Task<> chooseExampleVerb(ScreenLayer& screen, VerbState& verb, const EndingChoice& endings) {
  screen.drawTitleLine();
  Menu menu{"E J E M P L O S :", {}, kMenuWidth};
  const auto& rows = exampleVerbs();
  // The menu shows each row without its class digit.
  for (int k = 1; k <= kExampleVerbCount; ++k) menu.items.push_back(dropLast(rows[k], 1));
  const int chosen = co_await chooseFromMenu(screen, menu);
  setVerb(verb, exampleVerbParts(chosen), endings);
}

}  // namespace nivoru
