// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

#include "widgets/program.h"

namespace nivoru {

// Fills program.menuLines with the main menu the verb allows and returns its codes, two
// digits per item ("050607080910" with no verb).
std::string composeMainMenu(Program& program);

// One pass of the main menu: draws it, lets the person choose and runs the chosen screen.
// Returns false when the choice is to leave.
bool runMainMenuPass(Program& program);

// The start-up of a run: the tables loaded, the screen initialised, the palette set.
void startUp(Program& program);

// Start-up and the main menu loop. Returns the exit status when the person leaves.
int runProgram(Program& program);

}  // namespace nivoru
