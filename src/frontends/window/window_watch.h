// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

struct SDL_Window;
union SDL_Event;

namespace nivoru {

// Notices the window being destroyed by another program (xdotool windowclose, a crashed
// window manager). Under X11 every request on a destroyed window fails, and Xlib's default
// answer to a failed request is to print an error and exit with status 1. While a watch is
// on, failures that name the window are taken as its end instead, and the program leaves as
// it does for a close request. Elsewhere (Wayland, no X11 at build time) it does nothing.
class WindowWatch {
 public:
  // Takes over Xlib's handling of failed requests. Made before SDL's video starts, so that SDL
  // passes failures on to it, and ended after SDL's video stops: SDL puts back the handler it
  // found when it closes its connections, and their last failures arrive then.
  WindowWatch();
  ~WindowWatch();
  WindowWatch(const WindowWatch&) = delete;
  WindowWatch& operator=(const WindowWatch&) = delete;

  // Starts watching the window; at most one window is watched at a time.
  void start(SDL_Window* window);
  // Looks at one event for the window's destruction.
  void note(const SDL_Event& event);
  bool gone() const;
};

}  // namespace nivoru
