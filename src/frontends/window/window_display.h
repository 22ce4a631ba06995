// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontends/window/window_geometry.h"
#include "frontends/window/window_state.h"
#include "frontends/window/window_watch.h"
#include "screen/display.h"
#include "screen/text_cursor.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace nivoru {

// No window can be opened here: there is no display, or SDL's video does not start.
class WindowUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The 16 attributes as ARGB8888 colours, opaque, each level widened as a VGA DAC shows it.
using ArgbPalette = std::array<std::uint32_t, 16>;
ArgbPalette argbPalette(const Palette& palette);

// The surface as 640 x 480 ARGB8888 pixels, row after row, in the palette's colours.
void convertFrame(const Surface& surface, const Palette& palette,
                  std::vector<std::uint32_t>& pixels);

// The SDL2 front end: the surface in a resizable window, as large as it fits (placeSurface)
// and letterboxed; keys from the window's keyboard, F11 and Alt+Enter for full screen. It
// draws only when a frame changed or the window asks for it, and while it waits for a key it
// sleeps in SDL_WaitEvent. While a reply is typed it draws a steady underline cursor over its
// own copy of the frame. The window opens at the size and in the full screen it was left in.
class WindowDisplay : public Display {
 public:
  // Opens the window, hidden until the first frame. Throws WindowUnavailable.
  WindowDisplay();
  ~WindowDisplay() override;
  WindowDisplay(const WindowDisplay&) = delete;
  WindowDisplay& operator=(const WindowDisplay&) = delete;

  void setTextCursor(std::optional<CellPosition> cell) override { cursor_ = cell; }
  void present(const Surface& surface, const Palette& palette) override;
  Key waitKey() override;

 private:
  struct SdlDeleter {
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
  };
  // Starts SDL's video on construction and stops it last, after every SDL object is gone.
  class VideoSession {
   public:
    VideoSession();
    ~VideoSession();
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;
  };

  void createTexture();
  // The frame drawn at a smoothed placement's size, drawn again only when the frame or the
  // size changed; null where no texture of that size can be made.
  SDL_Texture* scaledTexture(const Placement& place);
  void upload();
  void render();
  // Moves the drawn cursor to where the screen layer last asked for it, if it is elsewhere.
  void placeCursor();
  void drawWantedCursor();
  void drawCursor(CellPosition cell, std::uint32_t colour);
  void eraseCursor();
  void leaveIfDestroyed() const;
  void toggleFullScreen();
  bool fullScreen() const;
  void handle(const SDL_Event& event);
  Key takeKey();

  WindowWatch watch_;  // before SDL's video starts and after it stops: see WindowWatch
  VideoSession video_;
  std::unique_ptr<SDL_Window, SdlDeleter> window_;
  std::unique_ptr<SDL_Renderer, SdlDeleter> renderer_;
  std::unique_ptr<SDL_Texture, SdlDeleter> texture_;
  std::unique_ptr<SDL_Texture, SdlDeleter> scaled_;
  Placement scaledPlace_;
  bool scaledStale_ = true;
  std::string statePath_;
  std::optional<WindowState> savedState_;  // as the file had it
  WindowState state_;                      // as it is now, to be kept for the next start
  std::vector<std::uint32_t> frame_;
  std::deque<Key> keys_;
  // The colour attribute of each cell's character in the frame last presented, and the
  // palette it was shown in: the cursor takes its colour from them.
  CellColours cellAttributes_{};
  ArgbPalette cellPalette_{};
  std::optional<CellPosition> cursor_;                       // where the screen layer wants it
  std::optional<CellPosition> drawnCursor_;                  // where frame_ shows it
  std::array<std::uint32_t, 2 * kCellWidth> underCursor_{};  // the pixels it covers
  bool shown_ = false;
  bool needsRender_ = false;
};

}  // namespace nivoru
