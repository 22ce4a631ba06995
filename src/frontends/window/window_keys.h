// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <SDL_keycode.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "screen/display.h"

// The window's keyboard events as the program's keys. Pure functions, so they are tested
// without a window.
namespace nivoru {

// The key a pressed key stands for by itself: the arrows and the editing keys (also on the
// keypad with Num Lock off), both ENTER keys, ESC, Backspace, Tab, F1..F12 and Ctrl+letter.
// Letters, digits and blanks give nothing here, because they arrive as typed text, already
// shaped by the keyboard layout.
std::optional<Key> keyForKeyPress(SDL_Keycode keycode, std::uint16_t modifiers);

// Ctrl+C, which leaves the program as it would in a terminal.
bool isInterrupt(SDL_Keycode keycode, std::uint16_t modifiers);

// F11 and Alt+Enter, which put the window in full screen and take it out again.
bool isFullScreenToggle(SDL_Keycode keycode, std::uint16_t modifiers);

// Typed UTF-8 text as one key per character, in code page 437; a character that has no
// code page 437 form is still a key press (keys::kUnshowable). Controls and combining marks
// give none.
std::vector<Key> keysForTypedText(std::string_view utf8);

}  // namespace nivoru
