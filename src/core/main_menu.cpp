// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/main_menu.h"

#include <algorithm>
#include <array>

#include "conjugation/screens.h"
#include "core/verb_link.h"
#include "engine/paradigm.h"
#include "help/screens.h"
#include "selection/screens.h"
#include "widgets/menu_chooser.h"

namespace nivoru {
namespace {

// Builds the main menu from one table, lets the person choose and runs the chosen screen, pass
// after pass, until Leave. Each row of kActions ties an action to its label, its screen and its
// name in links, so menu, launching and links all read the same data. The menu is composed anew on
// each pass, because a screen may have changed the verb and with it the items isOffered lets
// through.
constexpr int kMenuWidth = 26;

// Taking the screen as a template argument gives each one a plain function of the same type, so
// screens with different parameters fit in one table.
template <auto screen>
Task<> opened(Program& program) {
  return openScreen(program, screen);
}

// Leave has no screen: runMainMenuPass returns before runAction could call the null pointer.
struct ActionItem {
  MenuAction action;
  const char* item;  // UTF-8
  Task<> (*screen)(Program&);
  const char* linkName;  // the screen's name in a link, for the screens of a verb
};

// Every item the main menu can hold, in its order.
constexpr std::array<ActionItem, 10> kActions = {{
    {MenuAction::PresentSystem, "Tema de presente", opened<showPresentTable>, "presente"},
    {MenuAction::PerfectSystem, "Perfecto", opened<showPerfectTable>, "perfecto"},
    {MenuAction::NominalForms, "Formas nominales", opened<showNominalForms>, "nominales"},
    {MenuAction::Periphrastics, "Perífrasis", opened<showPeriphrastics>, "perifrasis"},
    {MenuAction::Examples, "Ejemplos", opened<chooseExampleVerb>, nullptr},
    {MenuAction::EnterVerb, "Escribir un verbo", opened<enterVerb>, nullptr},
    {MenuAction::Instructions, "Instrucciones", opened<showInstructions>, nullptr},
    {MenuAction::Configuration, "Configuración", opened<configureEndings>, nullptr},
    {MenuAction::PresentParadigms, "Paradigmas de presente", opened<showPresentParadigms>, nullptr},
    {MenuAction::Leave, "Salir", nullptr, nullptr},
}};

// Relies on each MenuAction having a row in kActions, since the result is dereferenced directly; a
// new action needs its row there.
const ActionItem& itemOf(MenuAction action) {
  return *std::find_if(kActions.begin(), kActions.end(),
                       [action](const ActionItem& entry) { return entry.action == action; });
}

// Runs the screen of an action, telling the page its link while it shows.
Task<> runAction(Program& program, MenuAction action) {
  const ActionItem& entry = itemOf(action);
  if (program.verbLinkShown && entry.linkName != nullptr) {
    // The screen's name is added to the verb's link, as in "&pantalla=presente"; the next menu
    // pass reports the link without it.
    program.verbLinkShown(verbLink(program.verb) + "&pantalla=" + entry.linkName);
  }
  co_await entry.screen(program);
}

}  // namespace

bool isOffered(MenuAction action, const VerbState& verb) {
  switch (action) {
    case MenuAction::PresentSystem: return offersPresentSystem(verb);
    case MenuAction::PerfectSystem: return offersPerfectSystem(verb);
    case MenuAction::NominalForms: return offersNominalForms(verb);
    case MenuAction::Periphrastics: return offersPeriphrastics(verb);
    default: return true;
  }
}

std::optional<MenuAction> verbScreenNamed(std::string_view name) {
  for (const ActionItem& entry : kActions) {
    // The null test has to come first: comparing a string_view with a null pointer would read
    // through it.
    if (entry.linkName != nullptr && name == entry.linkName) return entry.action;
  }
  return std::nullopt;
}

MainMenu composeMainMenu(Program& program) {
  MainMenu main{{"OPCIONES:", {}, kMenuWidth}, {}};
  for (const ActionItem& entry : kActions) {
    if (!isOffered(entry.action, program.verb)) continue;
    // Item and action are added together, so both lists keep the same positions when an item is
    // skipped.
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
  // Choices count from 1 over the items shown, not over kActions: when none of the four verb
  // screens is offered, choice 1 is Examples.
  const MenuAction action = main.actions[static_cast<std::size_t>(chosen - 1)];
  if (action == MenuAction::Leave) co_return false;
  co_await runAction(program, action);
  co_return true;
}

void startUp(Program& program) {
  program.tables = loadParadigmTables();
  ScreenLayer& screen = program.screen;
  screen.initScreen();
  // Dark blue background, then the text, title, heading and form colours.
  constexpr std::array<long, 5> kColours = {1179648, 3418154, 1581335, 2239265, 2503722};
  // The position in kColours is the palette attribute it sets, so the order of the values matters.
  for (int attribute = 0; attribute < 5; ++attribute) {
    screen.setPalette(attribute, kColours[attribute]);
  }
}

Task<int> runMainMenu(Program& program, std::optional<MenuAction> first) {
  if (first) co_await runAction(program, *first);
  // The pass is awaited in the body: GCC 12 loses a co_await in a loop's condition.
  for (bool more = true; more;) more = co_await runMainMenuPass(program);
  co_return 0;
}

}  // namespace nivoru
