// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>

// The files the program keeps from one run to the next (the window's size, the drill's
// boxes): where they go, and how they are written so that a run cut short never leaves half
// of one.
namespace nivoru::storage {

// $XDG_STATE_HOME/nivoru/NAME where that variable is an absolute path, else
// $HOME/.local/state/nivoru/NAME; empty with neither.
std::string statePath(const char* stateHome, const char* home, std::string_view name);

// Makes text the file's whole content at once: its missing folders made (0700, as a state
// folder should be), a temporary file beside it written and synced, renamed over it, and the
// folder synced. False where any step fails; the file that was there stays as it was.
bool writeAtomically(const std::string& path, std::string_view text);

}  // namespace nivoru::storage
