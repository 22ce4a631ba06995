// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "widgets/program.h"

// The conjugation screens the main menu starts. Each draws from a cleared screen, runs its
// own keys and returns to the menu.
namespace nivoru {

Task<> showPresentTable(Program& program);
Task<> showPerfectTable(Program& program);
Task<> showNominalForms(Program& program);
Task<> showPeriphrastics(Program& program);
Task<> showPresentParadigms(Program& program);

}  // namespace nivoru
