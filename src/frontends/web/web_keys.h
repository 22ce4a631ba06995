// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "screen/display.h"

namespace nivoru {

// The key a browser's KeyboardEvent.key stands for: a named key ("Enter", "ArrowUp", "F5",
// "Home"…) or one typed character, already shaped by the keyboard layout, dead keys and
// compositions. Named keys become the keys of a PC keyboard, as in the other front ends;
// Shift+Tab is "\0\x0F" there too. Typed characters fold as the program folds them; one that
// code page 437 cannot show is still a key press. A name the program has no use for
// ("Shift", "CapsLock"), and a lone combining mark, give nothing.
//
// `modifiers` holds kWebShift and kWebControl. Ctrl with a letter types its control code, as
// in the window and the terminal (the page leaves Ctrl+C to the browser, which copies).
inline constexpr int kWebShift = 1;
inline constexpr int kWebControl = 2;
std::optional<Key> keyForWebKey(std::string_view name, int modifiers);

}  // namespace nivoru
