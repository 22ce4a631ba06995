#pragma once

#include <string>

#include "shell/program.h"

namespace nivoru {

// The three principal parts joined by three blanks, a to z in capitals.
Text buildHeader(const VerbState& verb);

// Fills program.menuLines with the main menu the verb allows and returns its codes, two
// digits per item ("050607080910" with no verb).
std::string composeMainMenu(Program& program);

// One pass of the main menu: draws it, lets the person choose and runs the chosen screen.
// Returns false when the choice is to leave.
bool runMainMenuPass(Program& program);

}  // namespace nivoru
