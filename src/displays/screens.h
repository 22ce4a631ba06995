// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "widgets/program.h"

// The conjugation screens the main menu starts. Each draws from a cleared screen, runs its
// own keys and returns to the menu.
namespace nivoru {

void showPresentTable(Program& program);
void showPerfectTable(Program& program);
void showNominalForms(Program& program);
void showPeriphrastics(Program& program);
void showPresentParadigms(Program& program);

}  // namespace nivoru
