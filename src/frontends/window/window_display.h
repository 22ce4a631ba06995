#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

#include "screen/display.h"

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

// The SDL2 front end: the surface in a resizable window, scaled by whole numbers and
// letterboxed; keys from the window's keyboard. It draws only when a frame changed or the
// window asks for it, and while it waits for a key it sleeps in SDL_WaitEvent.
class WindowDisplay : public Display {
 public:
  // Opens the window, hidden until the first frame. Throws WindowUnavailable.
  WindowDisplay();
  ~WindowDisplay() override;
  WindowDisplay(const WindowDisplay&) = delete;
  WindowDisplay& operator=(const WindowDisplay&) = delete;

  void present(const Surface& surface, const Palette& palette) override;
  std::optional<Key> pollKey() override;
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
  void upload();
  void render();
  void handle(const SDL_Event& event);
  Key takeKey();

  VideoSession video_;
  std::unique_ptr<SDL_Window, SdlDeleter> window_;
  std::unique_ptr<SDL_Renderer, SdlDeleter> renderer_;
  std::unique_ptr<SDL_Texture, SdlDeleter> texture_;
  std::vector<std::uint32_t> frame_;
  std::deque<Key> keys_;
  bool shown_ = false;
  bool needsRender_ = false;
};

}  // namespace nivoru
