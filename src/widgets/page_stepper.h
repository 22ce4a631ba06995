// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>

#include "screen/screen_layer.h"

namespace nivoru {

// What one key does on page `current` of first..last: nothing, a turn to the page it leads
// to (wrapping at both ends), or leaving (ENTER).
struct PageTurn {
  enum class Kind { None, Turn, Leave } kind;
  int page;
  bool operator==(const PageTurn&) const = default;
};
PageTurn pageTurnOf(int current, int first, int last, const Key& key);

// Shows the paging key help, waits for a paging key and returns the page it leads to from
// current, or nothing when the person leaves with ENTER.
Task<std::optional<int>> stepPage(ScreenLayer& screen, int current, int first, int last);

}  // namespace nivoru
