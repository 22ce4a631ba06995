// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>

#include "command/drill_round.h"

// The file the boxes are kept in between rounds, and nothing else the drill writes. Every
// problem is one Spanish line for standard error; none stops a round.
namespace nivoru::command::drill {

// $XDG_STATE_HOME/nivoru/practica, or ~/.local/state/nivoru/practica where XDG_STATE_HOME is
// unset, empty or not absolute; empty without a home either.
std::string boxesPath(const char* stateHome, const char* home);

struct LoadedBoxes {
  Boxes boxes;
  std::string problem;   // one line, or empty
  bool writable = true;  // false where saving could lose what the file holds
};

// The boxes of the file; none where there is no file yet. A damaged file is renamed
// path.danado (path.danado.2 where that is taken ...) and the boxes start afresh.
LoadedBoxes loadBoxes(const std::string& path);

// Writes the boxes atomically: the missing folders made, a temporary file in the same folder
// written and synced, then renamed over the old file. Returns the problem, or empty.
std::string saveBoxes(const std::string& path, const Boxes& boxes);

}  // namespace nivoru::command::drill
