#include "selection/screens.h"
#include "widgets/menu_chooser.h"

namespace nivoru {
namespace {

constexpr int kMenuWidth = 36;

}  // namespace

void chooseExampleVerb(Program& program) {
  program.screen.drawTitleLine();
  program.menuLines[0] = "E J E M P L O S :";
  const auto& rows = exampleVerbs();
  // The menu shows each row without its class digit.
  for (int k = 1; k <= kExampleVerbCount; ++k) program.menuLines[k] = dropLast(rows[k], 1);
  int chosen = 1;
  chooseFromMenu(program, kExampleVerbCount, chosen, kMenuWidth);
  setVerb(program.verb, exampleVerbParts(chosen), program.endings);
}

}  // namespace nivoru
