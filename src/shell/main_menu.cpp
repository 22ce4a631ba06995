#include "shell/main_menu.h"

#include <array>

#include "displays/screens.h"
#include "engine/form_list.h"
#include "help/screens.h"
#include "selection/screens.h"
#include "shell/verb_link.h"
#include "widgets/menu_chooser.h"

namespace nivoru {
namespace {

constexpr int kMenuWidth = 26;
constexpr int kLeaveCode = 10;

struct Action {
  const char* item;  // UTF-8
  void (*screen)(Program&);
};

// Indexed by action code; code 10 leaves.
const std::array<Action, 11>& actions() {
  static const std::array<Action, 11> kActions = {{
      {"", nullptr},
      {"Tema de presente", showPresentTable},
      {"Perfecto", showPerfectTable},
      {"Formas nominales", showNominalForms},
      {"Perífrasis", showPeriphrastics},
      {"Ejemplos", chooseExampleVerb},
      {"Escribir un verbo", enterVerb},
      {"Instrucciones", showInstructions},
      {"Configuración", configureEndings},
      {"Paradigmas de presente", showPresentParadigms},
      {"Salir", nullptr},
  }};
  return kActions;
}

bool offered(int code, const VerbState& verb) {
  switch (code) {
    case 1: return offersPresentSystem(verb);
    case 2: return offersPerfectSystem(verb);
    case 3: return offersNominalForms(verb);
    case 4: return offersPeriphrastics(verb);
    default: return true;
  }
}

}  // namespace

std::string composeMainMenu(Program& program) {
  program.verb.header = buildHeader(program.verb);
  program.menuLines[0] = "OPCIONES:";
  std::string codes;
  int next = 1;
  for (int code = 1; code <= kLeaveCode; ++code) {
    if (!offered(code, program.verb)) continue;
    program.menuLines[next++] = cp437(actions()[code].item);
    codes += static_cast<char>('0' + code / 10);
    codes += static_cast<char>('0' + code % 10);
  }
  return codes;
}

bool runMainMenuPass(Program& program) {
  program.screen.drawTitleLine();
  const std::string menuCodes = composeMainMenu(program);
  program.screen.showVerbLink(verbLink(program.verb));
  const int count = static_cast<int>(menuCodes.size() / 2);
  int current = 1;
  const int chosen = chooseFromMenu(program, count, current, kMenuWidth);
  const int code = (menuCodes[2 * chosen - 2] - '0') * 10 + (menuCodes[2 * chosen - 1] - '0');
  if (code == kLeaveCode) return false;
  actions()[code].screen(program);
  return true;
}

void startUp(Program& program) {
  program.tables = loadParadigmTables();
  ScreenLayer& screen = program.screen;
  screen.initScreen();
  // Dark blue background, then the text, title, heading and form colours.
  constexpr std::array<long, 5> kColours = {1179648, 3418154, 1581335, 2239265, 2503722};
  for (int attribute = 0; attribute < 5; ++attribute) {
    screen.setPalette(attribute, kColours[attribute]);
  }
}

int runProgram(Program& program) {
  startUp(program);
  while (runMainMenuPass(program)) {
  }
  return 0;
}

}  // namespace nivoru
