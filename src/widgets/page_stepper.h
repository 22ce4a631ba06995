// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "widgets/program.h"

namespace nivoru {

inline constexpr int kLeavePages = 99;

// Shows the paging key help, waits for a paging key and returns the next page (wrapping at
// both ends) or kLeavePages for ENTER. current receives the result too.
int stepPage(Program& program, int& current, int first, int last);

}  // namespace nivoru
