// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/program.h"
#include "widgets/menu_chooser.h"

namespace nivoru {

// What an item of the main menu does, in the order the items come.
enum class MenuAction {
  PresentSystem,
  PerfectSystem,
  NominalForms,
  Periphrastics,
  Examples,
  EnterVerb,
  Instructions,
  Configuration,
  PresentParadigms,
  Leave,
};

// The main menu the verb allows: its items, and the action of each (actions[0] is item 1's).
struct MainMenu {
  Menu menu;
  std::vector<MenuAction> actions;
};

// The main menu for the verb set now.
MainMenu composeMainMenu(Program& program);

// One pass of the main menu: draws it, lets the person choose and runs the chosen screen.
// Returns false when the choice is to leave.
Task<bool> runMainMenuPass(Program& program);

// The start-up of a run: the tables loaded, the screen initialised, the palette set.
void startUp(Program& program);

// The main menu, pass after pass, until the person leaves: the exit status. A screen given
// first (one the verb offers, as a link asks) shows before the menu.
Task<int> runMainMenu(Program& program, std::optional<MenuAction> first = std::nullopt);

// Whether the main menu offers an action for the verb entered (the verb's screens need their
// parts).
bool isOffered(MenuAction action, const VerbState& verb);

// The screen of a verb a link names ("presente", "perfecto", "nominales", "perifrasis").
std::optional<MenuAction> verbScreenNamed(std::string_view name);

}  // namespace nivoru
