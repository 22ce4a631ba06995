// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/window/window_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(NIVORU_X11) && defined(SDL_VIDEO_DRIVER_X11)
#define NIVORU_WATCH_X11 1
#endif

namespace nivoru {

#ifdef NIVORU_WATCH_X11
namespace {

// Xlib calls its failure handler without any context of ours, so the watch keeps its state
// here; there is one window per program.
struct Watched {
  ::Window window = 0;
  bool gone = false;
  XErrorHandler previous = nullptr;
};
Watched watched;

int onFailedRequest(::Display* display, XErrorEvent* error) {
  // Once the window is gone, every later failure is a consequence of it.
  if (watched.gone || (watched.window != 0 && error->resourceid == watched.window)) {
    watched.gone = true;
    return 0;
  }
  return watched.previous != nullptr ? watched.previous(display, error) : 0;
}

}  // namespace

WindowWatch::WindowWatch() { watched.previous = XSetErrorHandler(onFailedRequest); }

WindowWatch::~WindowWatch() {
  XSetErrorHandler(watched.previous);
  watched = Watched{};
}

void WindowWatch::start(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (watched.window != 0 || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11) {
    return;
  }
  watched.window = info.info.x11.window;
  watched.gone = false;
  // The DestroyNotify of an idle window comes only as a window-system event; without it
  // nothing would wake the wait for a key.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void WindowWatch::note(const SDL_Event& event) {
  if (watched.window == 0 || event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
      event.syswm.msg->subsystem != SDL_SYSWM_X11) {
    return;
  }
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type == DestroyNotify && x.xdestroywindow.window == watched.window) watched.gone = true;
}

bool WindowWatch::gone() const { return watched.gone; }

#else

WindowWatch::WindowWatch() = default;
WindowWatch::~WindowWatch() = default;
void WindowWatch::start(SDL_Window*) {}
void WindowWatch::note(const SDL_Event&) {}
bool WindowWatch::gone() const { return false; }

#endif

}  // namespace nivoru
