// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "screen/display.h"
#include "screen/surface.h"

namespace nivoru {

// The colour attribute of every cell's character, row after row: what a front end keeps of
// the frame it last presented, to colour the text cursor it draws later.
using CellColours = std::array<std::uint8_t, std::size_t(kRows) * kColumns>;
CellColours cellColoursOf(const Surface& surface);

// The attribute a text cursor at `cell` is drawn in, or nothing for a cell off the grid: that
// of the cell before it in reading order (the prompt or the last character typed), as a
// text-mode cursor takes the colour of what it stands by, and the highlight where that is the
// background, so that the cursor never vanishes.
std::optional<int> textCursorColour(const CellColours& colours, std::optional<CellPosition> cell);

}  // namespace nivoru
