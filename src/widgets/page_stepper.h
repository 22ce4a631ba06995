// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>

#include "widgets/program.h"

namespace nivoru {

// Shows the paging key help, waits for a paging key and returns the page it leads to from
// current (wrapping at both ends), or nothing when the person leaves with ENTER.
Task<std::optional<int>> stepPage(Program& program, int current, int first, int last);

}  // namespace nivoru
