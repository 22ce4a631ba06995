// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/window/window_state.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "screen/surface.h"
#include "storage/state_file.h"

namespace nivoru {
namespace {

// Larger than any desktop, small enough that no sum of sizes overflows.
constexpr int kLargestSide = 32767;
// A state file is three short lines; anything much longer is not one.
constexpr std::size_t kLargestFile = 256;

// The whole text must be one number from 1 to kLargestSide. from_chars skips no blanks and takes
// no plus sign, reports overflow as an error, and stops early on "640x", which leaves last short
// of end.
std::optional<int> sideOf(std::string_view digits) {
  int value = 0;
  const char* end = digits.data() + digits.size();
  const auto [last, error] = std::from_chars(digits.data(), end, value);
  if (digits.empty() || error != std::errc{} || last != end || value < 1 || value > kLargestSide) {
    return std::nullopt;
  }
  return value;
}

// Each name is accepted once: a repeated one finds its optional filled, falls through and returns
// false, as an unknown name does.
bool readLine(std::string_view line, std::optional<int>& width, std::optional<int>& height,
              std::optional<bool>& fullScreen) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return false;
  const std::string_view name = line.substr(0, blank);
  // Only the first blank separates, so a second one becomes part of the value and makes it
  // invalid.
  const std::string_view value = line.substr(blank + 1);
  if (name == "ancho" && !width) return (width = sideOf(value)).has_value();
  if (name == "alto" && !height) return (height = sideOf(value)).has_value();
  if (name == "pantalla-completa" && !fullScreen && (value == "0" || value == "1")) {
    fullScreen = value == "1";
    return true;
  }
  return false;
}

}  // namespace

// The lines may come in any order, but all three must be there. Empty text skips the loop and
// fails the last check.
std::optional<WindowState> parseWindowState(std::string_view text) {
  std::optional<int> width;
  std::optional<int> height;
  std::optional<bool> fullScreen;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;  // cut short
    if (!readLine(text.substr(0, end), width, height, fullScreen)) return std::nullopt;
    text.remove_prefix(end + 1);
  }
  if (!width || !height || !fullScreen) return std::nullopt;
  return WindowState{{*width, *height}, *fullScreen};
}

// The closing newline matters: parseWindowState takes a last line without one as cut short.
std::string formatWindowState(const WindowState& state) {
  return "ancho " + std::to_string(state.size.width) + "\nalto " +
         std::to_string(state.size.height) + "\npantalla-completa " +
         (state.fullScreen ? "1" : "0") + "\n";
}

// The desktop's limit is applied last, so it wins over kSmallestWindow where the two conflict. A
// side of zero or less counts as unknown and sets no limit.
Extent openingSize(const std::optional<WindowState>& remembered, Extent usableDesktop) {
  const int scale = initialScale(usableDesktop);
  Extent size = remembered ? remembered->size : Extent{scale * kScreenWidth, scale * kScreenHeight};
  size.width = std::max(size.width, kSmallestWindow.width);
  size.height = std::max(size.height, kSmallestWindow.height);
  if (usableDesktop.width > 0) size.width = std::min(size.width, usableDesktop.width);
  if (usableDesktop.height > 0) size.height = std::min(size.height, usableDesktop.height);
  return size;
}

std::string windowStatePath(const char* stateHome, const char* home) {
  return storage::statePath(stateHome, home, "ventana");
}

std::optional<WindowState> loadWindowState(const std::string& path) {
  if (path.empty()) return std::nullopt;
  // O_NONBLOCK keeps the open from waiting if the path turns out to be a FIFO without a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  // The extra byte tells a file of exactly kLargestFile bytes from a longer one, without reading
  // the rest.
  char buffer[kLargestFile + 1];
  std::size_t length = 0;
  // A read may return less than asked, so it repeats until end of file, a full buffer or an error
  // other than an interrupted call. Bytes read before an error still go to the parser.
  while (length < sizeof buffer) {
    const ssize_t got = ::read(fd, buffer + length, sizeof buffer - length);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    length += static_cast<std::size_t>(got);
  }
  ::close(fd);
  if (length > kLargestFile) return std::nullopt;
  return parseWindowState(std::string_view(buffer, length));
}

bool saveWindowState(const std::string& path, const WindowState& state) {
  return storage::writeAtomically(path, formatWindowState(state));
}

}  // namespace nivoru
