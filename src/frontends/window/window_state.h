// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frontends/window/window_geometry.h"

// What the window keeps from one run to the next: its size (out of full screen) and whether it
// was in full screen. A small text file of its own, so that a damaged one costs no more than
// the default window.
namespace nivoru {

struct WindowState {
  Extent size;
  bool fullScreen = false;
  friend bool operator==(const WindowState&, const WindowState&) = default;
};

// "ancho N", "alto N" and "pantalla-completa 0|1", one a line; anything else is no state.
std::optional<WindowState> parseWindowState(std::string_view text);
std::string formatWindowState(const WindowState& state);

// The size a window opens at: the one remembered, else the default scale's, never smaller
// than kSmallestWindow and never larger than the desktop's usable area (when that is known).
Extent openingSize(const std::optional<WindowState>& remembered, Extent usableDesktop);

// $XDG_STATE_HOME/nivoru/ventana, else ~/.local/state/nivoru/ventana; empty without either.
std::string windowStatePath(const char* stateHome, const char* home);

// A missing, unreadable or damaged file is no state.
std::optional<WindowState> loadWindowState(const std::string& path);
// Writes a file beside it and renames it over the old one, so that a reader sees the old
// state or the new one, never part of one. False when it could not.
bool saveWindowState(const std::string& path, const WindowState& state);

}  // namespace nivoru
