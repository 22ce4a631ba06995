// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "engine/verb_state.h"
#include "screen/screen_layer.h"

namespace nivoru {

// The classification menu is as wide as the typed present form plus this, which leaves room
// for the widest tail and the margin before the right edge of the box.
inline constexpr int kClassificationMenuMargin = 26;
// The widest menu whose pointers and box still fit on the 80-column screen. A longer present
// form is cut (ending in ») in the items, so that the tail that names the class stays whole.
inline constexpr int kWidestClassificationMenu = 69;

// The class of a typed present form (not empty), asking the person with a two-item menu when
// the stem's last letter does not settle it. The menu's rows are cleared afterwards.
Task<Conjugation> classifyPresentStem(ScreenLayer& screen, Text presentForm);

}  // namespace nivoru
