// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "widgets/program.h"

namespace nivoru {

// The instruction pages, stepped through until the person leaves them.
Task<> showInstructions(Program& program);

}  // namespace nivoru
