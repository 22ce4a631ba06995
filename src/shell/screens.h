#pragma once

#include "shell/program.h"

// Every screen the main menu starts. Each draws from a cleared screen, runs its own keys and
// returns to the menu.
namespace nivoru {

void showPresentTable(Program& program);
void showPerfectTable(Program& program);
void showNominalForms(Program& program);
void showPeriphrastics(Program& program);
void chooseExampleVerb(Program& program);
void enterVerb(Program& program);
void showInstructions(Program& program);
void configureEndings(Program& program);
void showPresentParadigms(Program& program);

}  // namespace nivoru
