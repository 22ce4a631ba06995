// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "widgets/program.h"

// The screens that choose the verb and the endings the conjugation screens show.
namespace nivoru {

Task<> chooseExampleVerb(Program& program);
Task<> enterVerb(Program& program);
Task<> configureEndings(Program& program);

}  // namespace nivoru
