// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/main_menu.h"

#include <array>

#include "conjugation/screens.h"
#include "core/verb_link.h"
#include "engine/paradigm.h"
#include "help/screens.h"
#include "selection/screens.h"
#include "widgets/menu_chooser.h"

namespace nivoru {
namespace {

constexpr int kMenuWidth = 26;

template <auto screen>
Task<> opened(Program& program) {
  return openScreen(program, screen);
}

struct ActionItem {
  MenuAction action;
  const char* item;  // UTF-8
  Task<> (*screen)(Program&);
};

// Every item the main menu can hold, in its order.
constexpr std::array<ActionItem, 10> kActions = {{
    {MenuAction::PresentSystem, "Tema de presente", opened<showPresentTable>},
    {MenuAction::PerfectSystem, "Perfecto", opened<showPerfectTable>},
    {MenuAction::NominalForms, "Formas nominales", opened<showNominalForms>},
    {MenuAction::Periphrastics, "Perífrasis", opened<showPeriphrastics>},
    {MenuAction::Examples, "Ejemplos", opened<chooseExampleVerb>},
    {MenuAction::EnterVerb, "Escribir un verbo", opened<enterVerb>},
    {MenuAction::Instructions, "Instrucciones", opened<showInstructions>},
    {MenuAction::Configuration, "Configuración", opened<configureEndings>},
    {MenuAction::PresentParadigms, "Paradigmas de presente", opened<showPresentParadigms>},
    {MenuAction::Leave, "Salir", nullptr},
}};

bool offered(MenuAction action, const VerbState& verb) {
  switch (action) {
    case MenuAction::PresentSystem: return offersPresentSystem(verb);
    case MenuAction::PerfectSystem: return offersPerfectSystem(verb);
    case MenuAction::NominalForms: return offersNominalForms(verb);
    case MenuAction::Periphrastics: return offersPeriphrastics(verb);
    default: return true;
  }
}

}  // namespace

MainMenu composeMainMenu(Program& program) {
  MainMenu main{{"OPCIONES:", {}, kMenuWidth}, {}};
  for (const ActionItem& entry : kActions) {
    if (!offered(entry.action, program.verb)) continue;
    main.menu.items.push_back(cp437(entry.item));
    main.actions.push_back(entry.action);
  }
  return main;
}

Task<bool> runMainMenuPass(Program& program) {
  program.screen.drawTitleLine();
  const MainMenu main = composeMainMenu(program);
  if (program.verbLinkShown) program.verbLinkShown(verbLink(program.verb));
  const int chosen = co_await chooseFromMenu(program.screen, main.menu);
  const MenuAction action = main.actions[static_cast<std::size_t>(chosen - 1)];
  if (action == MenuAction::Leave) co_return false;
  for (const ActionItem& entry : kActions) {
    if (entry.action == action) co_await entry.screen(program);
  }
  co_return true;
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

Task<int> runMainMenu(Program& program) {
  // The pass is awaited in the body: GCC 12 loses a co_await in a loop's condition.
  for (bool more = true; more;) more = co_await runMainMenuPass(program);
  co_return 0;
}

}  // namespace nivoru
