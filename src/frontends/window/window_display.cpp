// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/window/window_display.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "frontends/window/window_keys.h"
#include "frontends/window/window_scale.h"

namespace nivoru {
namespace {

constexpr std::uint32_t kBorderColour = 0xFF000000;
// The VGA text cursor: scan lines 13 and 14 of the 16 in a cell.
constexpr int kCursorTop = 13;

// The desktop video drivers worth trying, in SDL's own order of preference: only those whose
// display server is named in the environment. Trying the others is not only slow: a Wayland
// client library without a server prints an error of its own.
std::string desktopDrivers() {
  const auto named = [](const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
  };
  std::string drivers;
  if (named("DISPLAY")) drivers = "x11";
  if (named("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
  return drivers;
}

// Only a desktop's video counts as a display. Without this check SDL could fall through to
// KMS/DRM and take over the console or the machine's monitor.
bool desktopVideoDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver != nullptr &&
         (std::strcmp(driver, "x11") == 0 || std::strcmp(driver, "wayland") == 0);
}

// The frame index of the cursor's pixel i (0..15, the two lines from the left) in a cell.
std::size_t cursorPixel(CellPosition cell, std::size_t i) {
  const std::size_t x = std::size_t(cell.column - 1) * kCellWidth + i % kCellWidth;
  const std::size_t y = std::size_t(cell.row - 1) * kCellHeight + kCursorTop + i / kCellWidth;
  return y * kScreenWidth + x;
}

}  // namespace

ArgbPalette argbPalette(const Palette& palette) {
  ArgbPalette colours = rgb24Palette(palette);
  for (std::uint32_t& colour : colours) colour |= 0xFF000000u;
  return colours;
}

void convertFrame(const Surface& surface, const Palette& palette,
                  std::vector<std::uint32_t>& pixels) {
  const ArgbPalette colours = argbPalette(palette);
  const std::vector<std::uint8_t>& attributes = surface.pixels();
  pixels.resize(attributes.size());
  for (std::size_t i = 0; i < attributes.size(); ++i) pixels[i] = colours[attributes[i] & 0x0F];
}

void WindowDisplay::SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void WindowDisplay::SdlDeleter::operator()(SDL_Renderer* renderer) const {
  SDL_DestroyRenderer(renderer);
}
void WindowDisplay::SdlDeleter::operator()(SDL_Texture* texture) const {
  SDL_DestroyTexture(texture);
}

WindowDisplay::VideoSession::VideoSession() {
  const std::string drivers = desktopDrivers();
  if (drivers.empty()) throw WindowUnavailable("no display");
  // A driver named in SDL_VIDEODRIVER still wins over this hint.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  // SIGINT and SIGTERM keep their usual meaning instead of turning into a closed window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL's defaults suit games; a window that mostly waits for the next key should neither keep
  // the screen saver away nor switch off the desktop's compositing.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw WindowUnavailable(SDL_GetError());
  if (!desktopVideoDriver()) {
    SDL_Quit();
    throw WindowUnavailable("no desktop video driver");
  }
}

WindowDisplay::VideoSession::~VideoSession() { SDL_Quit(); }

WindowDisplay::WindowDisplay()
    : statePath_(windowStatePath(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"))),
      savedState_(loadWindowState(statePath_)),
      frame_(std::size_t(kScreenWidth) * kScreenHeight, kBorderColour) {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = SDL_Rect{0, 0, 0, 0};
  state_ = {openingSize(savedState_, {usable.w, usable.h}), savedState_ && savedState_->fullScreen};
  // Every texture is drawn at its own size or repeated by whole numbers: no filtering by SDL.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI |
                       (state_.fullScreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0u);
  window_.reset(SDL_CreateWindow("Nivoru", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 state_.size.width, state_.size.height, flags));
  if (!window_) throw WindowUnavailable(SDL_GetError());
  watch_.start(window_.get());
  SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.width, kSmallestWindow.height);
  // A 640 x 480 picture redrawn only after a key needs no GPU: SDL's software renderer
  // blitting straight to the window starts faster and takes a fraction of the memory of a
  // GPU driver. Any other renderer will do where that one cannot start.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (!renderer_) throw WindowUnavailable(SDL_GetError());
  // Without a texture there is no window to speak of: the terminal takes over.
  try {
    createTexture();
  } catch (const std::runtime_error& error) {
    throw WindowUnavailable(error.what());
  }
  SDL_StartTextInput();
}

WindowDisplay::~WindowDisplay() {
  // Kept only when it changed, and quietly: a state folder that cannot be written costs the
  // next start its size, nothing more.
  if (state_ != savedState_) saveWindowState(statePath_, state_);
}

void WindowDisplay::createTexture() {
  texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight));
  if (!texture_) throw std::runtime_error(SDL_GetError());
  upload();
}

void WindowDisplay::drawCursor(CellPosition cell, std::uint32_t colour) {
  for (std::size_t i = 0; i < underCursor_.size(); ++i) {
    std::uint32_t& pixel = frame_[cursorPixel(cell, i)];
    underCursor_[i] = pixel;
    pixel = colour;
  }
  drawnCursor_ = cell;
}

void WindowDisplay::eraseCursor() {
  if (!drawnCursor_) return;
  for (std::size_t i = 0; i < underCursor_.size(); ++i) {
    frame_[cursorPixel(*drawnCursor_, i)] = underCursor_[i];
  }
  drawnCursor_.reset();
}

void WindowDisplay::drawWantedCursor() {
  if (const auto attribute = textCursorColour(cellAttributes_, cursor_)) {
    drawCursor(*cursor_, cellPalette_[static_cast<std::size_t>(*attribute)]);
  }
}

void WindowDisplay::placeCursor() {
  if (cursor_ == drawnCursor_) return;
  eraseCursor();
  drawWantedCursor();
  upload();
  needsRender_ = true;
}

void WindowDisplay::leaveIfDestroyed() const {
  // Destroyed by another program: it leaves as quietly as for a close request.
  if (watch_.gone()) throw QuitRequested(0, "the window was destroyed");
}

void WindowDisplay::upload() {
  SDL_UpdateTexture(texture_.get(), nullptr, frame_.data(),
                    kScreenWidth * static_cast<int>(sizeof(std::uint32_t)));
  scaledStale_ = true;
}

SDL_Texture* WindowDisplay::scaledTexture(const Placement& place) {
  if (!scaled_ || scaledPlace_.width != place.width || scaledPlace_.height != place.height ||
      scaledPlace_.prescale != place.prescale) {
    scaled_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, place.width, place.height));
    scaledPlace_ = place;
    scaledStale_ = true;
    if (!scaled_) return nullptr;
  }
  if (scaledStale_) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(scaled_.get(), nullptr, &pixels, &pitch) != 0) return nullptr;
    const int rowPixels = pitch / static_cast<int>(sizeof(std::uint32_t));
    scaleFrame(
        frame_, place,
        {static_cast<std::uint32_t*>(pixels), std::size_t(rowPixels) * std::size_t(place.height)},
        rowPixels);
    SDL_UnlockTexture(scaled_.get());
    scaledStale_ = false;
  }
  return scaled_.get();
}

void WindowDisplay::render() {
  // The drawable's size, which with high DPI is larger than the window's.
  Extent output;
  SDL_GetRendererOutputSize(renderer_.get(), &output.width, &output.height);
  const Placement place = placeSurface(output);
  const SDL_Rect target{place.x, place.y, place.width, place.height};
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0xFF);
  SDL_RenderClear(renderer_.get());
  if (place.width > 0 && place.height > 0) {
    SDL_Texture* picture = place.smoothed() ? scaledTexture(place) : nullptr;
    // Without a texture of its own the picture is at least there, filtered as SDL does.
    SDL_RenderCopy(renderer_.get(), picture != nullptr ? picture : texture_.get(), nullptr,
                   &target);
  }
  SDL_RenderPresent(renderer_.get());
  needsRender_ = false;
}

bool WindowDisplay::fullScreen() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void WindowDisplay::toggleFullScreen() {
  const bool leaving = fullScreen();
  // The size to come back to, and to open at next time.
  if (!leaving) SDL_GetWindowSize(window_.get(), &state_.size.width, &state_.size.height);
  if (SDL_SetWindowFullscreen(window_.get(),
                              leaving ? 0u : Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP}) == 0) {
    state_.fullScreen = !leaving;
  }
  needsRender_ = true;
}

void WindowDisplay::present(const Surface& surface, const Palette& palette) {
  convertFrame(surface, palette, frame_);
  drawnCursor_.reset();
  cellPalette_ = argbPalette(palette);
  cellAttributes_ = cellColoursOf(surface);
  drawWantedCursor();
  upload();
  // The window appears with its first frame, so it never shows an empty picture.
  if (!shown_) {
    SDL_ShowWindow(window_.get());
    shown_ = true;
  }
  render();
}

void WindowDisplay::handle(const SDL_Event& event) {
  watch_.note(event);
  leaveIfDestroyed();
  switch (event.type) {
    case SDL_QUIT: throw QuitRequested(0, "the window was closed");
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: throw QuitRequested(0, "the window was closed");
        case SDL_WINDOWEVENT_EXPOSED: needsRender_ = true; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          if (!fullScreen()) state_.size = {event.window.data1, event.window.data2};
          needsRender_ = true;
          break;
        default: break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
      upload();
      needsRender_ = true;
      break;
    case SDL_RENDER_DEVICE_RESET:
      scaled_.reset();
      createTexture();
      needsRender_ = true;
      break;
    case SDL_KEYDOWN:
      if (isInterrupt(event.key.keysym.sym, event.key.keysym.mod)) {
        throw QuitRequested(kInterruptStatus, "interrupted");
      }
      // The window's own keys never reach the program; held down, they toggle once.
      if (isFullScreenToggle(event.key.keysym.sym, event.key.keysym.mod)) {
        if (event.key.repeat == 0) toggleFullScreen();
        break;
      }
      if (auto key = keyForKeyPress(event.key.keysym.sym, event.key.keysym.mod)) {
        keys_.push_back(std::move(*key));
      }
      break;
    case SDL_TEXTINPUT:
      for (Key& key : keysForTypedText(event.text.text)) keys_.push_back(std::move(key));
      break;
    default: break;
  }
}

Key WindowDisplay::takeKey() {
  Key key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

Key WindowDisplay::waitKey() {
  placeCursor();
  while (keys_.empty()) {
    leaveIfDestroyed();
    SDL_Event event;
    // Everything already queued is handled first, so a burst of expose and resize events
    // costs one redraw.
    if (SDL_PollEvent(&event) == 0) {
      if (needsRender_) render();
      if (SDL_WaitEvent(&event) == 0) throw std::runtime_error(SDL_GetError());
    }
    handle(event);
  }
  return takeKey();
}

}  // namespace nivoru
