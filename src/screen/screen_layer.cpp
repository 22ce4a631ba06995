// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/screen_layer.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace nivoru {
namespace {

constexpr int kLastScrollRow = 29;
constexpr int kPendingWrap = kColumns + 1;
constexpr int kLastZoneStart = 57;
constexpr int kZoneWidth = 14;

std::uint8_t attribute(int colour) { return static_cast<std::uint8_t>(colour & 0x0F); }

std::uint8_t level(long value) {
  return static_cast<std::uint8_t>(std::min<long>(value & 0xFF, 63));
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<Text> parseReply(const Text& line) {
  std::size_t start = 0;
  while (start < line.size() && isBlank(line[start])) ++start;
  Text result;
  std::size_t rest = line.size();
  if (start < line.size() && line[start] == '"') {
    const std::size_t close = line.find('"', start + 1);
    if (close == Text::npos) {
      result = line.substr(start + 1);
    } else {
      result = line.substr(start + 1, close - start - 1);
      rest = close + 1;
    }
  } else {
    const std::size_t comma = line.find(',', start);
    result = line.substr(start, comma == Text::npos ? Text::npos : comma - start);
    while (!result.empty() && isBlank(result.back())) result.pop_back();
    if (comma != Text::npos) rest = comma;
  }
  for (std::size_t i = rest; i < line.size(); ++i) {
    if (!isBlank(line[i])) return std::nullopt;
  }
  return result;
}

void ScreenLayer::initScreen() {
  palette_ = defaultPalette();
  clearScreen();
  colour_ = 15;
}

void ScreenLayer::setPalette(int attributeNumber, long value) {
  if (attributeNumber < 0 || attributeNumber > 15 || value < 0) return;
  palette_[attributeNumber] = Rgb{level(value), level(value >> 8), level(value >> 16)};
}

void ScreenLayer::clearScreen() {
  surface_.clear();
  row_ = 1;
  column_ = 1;
  lastX_ = kScreenWidth / 2;
  lastY_ = kScreenHeight / 2;
}

void ScreenLayer::locate(int row, int column) {
  row_ = std::clamp(row, 1, kRows);
  locateColumn(column);
}

void ScreenLayer::locateColumn(int column) { column_ = std::clamp(column, 1, kColumns); }

void ScreenLayer::setColour(int colour) {
  if (colour >= 0 && colour <= 15) colour_ = colour;
}

void ScreenLayer::newLine() {
  if (row_ >= kLastScrollRow) {
    surface_.scrollUp(1, kLastScrollRow);
    ++scrolls_;
    row_ = kLastScrollRow;
  } else {
    ++row_;
  }
  column_ = 1;
}

void ScreenLayer::putCharacter(std::uint8_t character) {
  if (character == '\r') {
    newLine();
    return;
  }
  if (column_ == kPendingWrap) newLine();
  surface_.drawCharacter(row_, column_, character, attribute(colour_));
  column_ = column_ < kColumns ? column_ + 1 : kPendingWrap;
}

void ScreenLayer::putBlank() { putCharacter(' '); }

void ScreenLayer::printText(const Text& text, TextEnd end) {
  const int length = static_cast<int>(std::min<std::size_t>(text.size(), 1 << 20));
  if (length > kPendingWrap - column_ && column_ != 1) newLine();
  for (const char c : text) putCharacter(static_cast<std::uint8_t>(c));
  switch (end) {
    case TextEnd::NewLine: newLine(); break;
    case TextEnd::Nothing: break;
    case TextEnd::NextZone:
      if (column_ >= kLastZoneStart) {
        newLine();
      } else {
        const int zone = ((column_ - 1) / kZoneWidth + 1) * kZoneWidth + 1;
        while (column_ < zone) putBlank();
      }
      break;
  }
}

void ScreenLayer::printTab(int column) {
  const int target = (std::max(column, 1) - 1) % kColumns + 1;
  if (target < column_) {
    newLine();
    for (int i = 1; i < target; ++i) putBlank();
  } else {
    while (column_ < target) putBlank();
  }
}

void ScreenLayer::printSpaces(int count) {
  for (int i = 0; i < std::max(count, 0) % kColumns; ++i) putBlank();
}

void ScreenLayer::paintRect(int x1, int y1, int x2, int y2, int colour, bool outline) {
  const int left = std::min(x1, x2);
  const int right = std::max(x1, x2);
  const int top = std::min(y1, y2);
  const int bottom = std::max(y1, y2);
  const std::uint8_t value = attribute(colour);
  const PixelKind kind =
      outline ? PixelKind::Outline : (value == 0 ? PixelKind::Background : PixelKind::Fill);
  // Only the rows on the surface are visited, so a huge rectangle costs no more than the screen.
  for (int y = std::max(top, 0); y <= std::min(bottom, kScreenHeight - 1); ++y) {
    if (!outline || y == top || y == bottom) {
      surface_.setSpan(left, right, y, value, kind);
    } else {
      surface_.setPixel(left, y, value, kind);
      surface_.setPixel(right, y, value, kind);
    }
  }
  lastX_ = x2;
  lastY_ = y2;
}

void ScreenLayer::drawBox(int x1, int y1, int x2, int y2, int colour) {
  paintRect(x1, y1, x2, y2, colour, true);
}

void ScreenLayer::fillBox(int x1, int y1, int x2, int y2, int colour) {
  paintRect(x1, y1, x2, y2, colour, false);
}

void ScreenLayer::plotPoint(int x, int y) {
  surface_.setPixel(x, y, 0, PixelKind::Background);
  lastX_ = x;
  lastY_ = y;
}

int ScreenLayer::cursorRow() const {
  if (column_ != kPendingWrap) return row_;
  return row_ >= kLastScrollRow ? kLastScrollRow : row_ + 1;
}

int ScreenLayer::cursorColumn() const { return column_ == kPendingWrap ? 1 : column_; }

void ScreenLayer::press(const Key& key) {
  // Every screen reads the key's last character; an empty key would have none.
  if (key.empty() || !waiting_) return;
  pressed_ = key;
  resumeChain(std::exchange(waiting_, {}));
}

void FramePresenter::present(const ScreenLayer& screen, Display& display) {
  display.setTextCursor(screen.textCursor());
  if (screen.surface().version() == presentedVersion_ && screen.palette() == presentedPalette_) {
    return;
  }
  display.present(screen.surface(), screen.palette());
  presentedVersion_ = screen.surface().version();
  presentedPalette_ = screen.palette();
}

Task<Text> ScreenLayer::readLine() {
  struct Echo {
    int row;
    int column;
    std::uint64_t scrolls;
  };
  for (;;) {
    putCharacter('?');
    putCharacter(' ');
    Text line;
    std::vector<Echo> echoes;
    for (;;) {
      textCursor_ = CellPosition{cursorRow(), cursorColumn()};
      const Key key = co_await nextKey();
      if (key == keys::kEnter) break;
      // Only the Backspace key erases; a typed ⌂ (code 127) is echoed like any character.
      if (key == keys::kBackspace) {
        if (line.empty()) continue;
        const Echo echo = echoes.back();
        line.pop_back();
        echoes.pop_back();
        // Rows that scrolled since the character was echoed move its cell up with them.
        const auto moved =
            static_cast<int>(std::min<std::uint64_t>(scrolls_ - echo.scrolls, kRows));
        if (echo.row - moved >= 1) {
          surface_.drawCharacter(echo.row - moved, echo.column, ' ', attribute(colour_));
          row_ = echo.row - moved;
          column_ = echo.column;
        }
        continue;
      }
      const auto code = static_cast<unsigned char>(key.back());
      if (key.size() != 1 || code < 0x20 || line.size() >= kLongestReply) continue;
      if (column_ == kPendingWrap) newLine();
      echoes.push_back({row_, column_, scrolls_});
      putCharacter(code);
      line += static_cast<char>(code);
    }
    textCursor_.reset();
    newLine();
    if (auto reply = parseReply(line)) co_return *reply;
    newLine();
    printText("Redo from start", TextEnd::NewLine);
  }
}

void ScreenLayer::drawTitleLine() {
  clearScreen();
  setColour(colour::kTitle);
  printText(cp437(kTitle), TextEnd::Nothing);
  printTab(64);
  printText(cp437(kCredit), TextEnd::NewLine);
  printText("", TextEnd::NewLine);
  setColour(colour::kText);
}

}  // namespace nivoru
