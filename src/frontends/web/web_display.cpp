#include "frontends/web/web_display.h"

#include <array>
#include <string_view>

#include "frontends/web/web_keys.h"
#include "screen/glyphs.h"

// The page's side, in web_library.js.
extern "C" {
void nivoru_web_present(const std::uint8_t* rgba, int background);
void nivoru_web_favicon(const std::uint8_t* rgba);
// Where the text cursor stands (row 0: nowhere) and its colour, shown from the next wait on.
void nivoru_web_cursor(int row, int column, int colour);
// Copies the oldest waiting KeyboardEvent.key into `name` and removes it; its length, or -1
// when no key waits. `modifiers` gets kWebShift and kWebControl as they were held.
int nivoru_web_take_key(char* name, int capacity, int* modifiers);
// Suspends the program until a key waits.
void nivoru_web_wait_key();
void nivoru_web_ended();
void nivoru_web_wait_restart();
// The address's fragment without its '#' into `link`, as much as fits; its whole length.
int nivoru_web_asked_link(char* link, int capacity);
// The link of the verb now entered, for the address; the page's problem line (empty: none).
void nivoru_web_verb_link(const char* link);
void nivoru_web_link_problem(const char* problem);
}

namespace nivoru {
namespace {

int packedColour(const Rgb& rgb) {
  return eightBitLevel(rgb.red) << 16 | eightBitLevel(rgb.green) << 8 | eightBitLevel(rgb.blue);
}

// The page's icon: the program's own N, in the colours of a typed reply on its screen.
void showFavicon(const Palette& palette) {
  constexpr int kSide = 16;
  constexpr int kLeft = (kSide - kCellWidth) / 2;
  const Glyph& glyph = glyphTable()[static_cast<unsigned char>('N')];
  std::array<std::uint8_t, kSide * kSide * 4> icon{};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int column = x - kLeft;
      const bool ink = column >= 0 && column < kCellWidth && ((glyph[y] << column) & 0x80) != 0;
      const Rgb& rgb = palette[ink ? colour::kForm : colour::kBackground];
      std::uint8_t* pixel = &icon[std::size_t(y * kSide + x) * 4];
      pixel[0] = eightBitLevel(rgb.red);
      pixel[1] = eightBitLevel(rgb.green);
      pixel[2] = eightBitLevel(rgb.blue);
      pixel[3] = 0xFF;
    }
  }
  nivoru_web_favicon(icon.data());
}

}  // namespace

WebDisplay::WebDisplay() : rgba_(std::size_t(kScreenWidth) * kScreenHeight * 4, 0xFF) {}

void WebDisplay::setTextCursor(std::optional<CellPosition> cell) {
  const bool inside =
      cell && cell->row >= 1 && cell->row <= kRows && cell->column >= 1 && cell->column <= kColumns;
  cursor_ = inside ? cell : std::nullopt;
}

void WebDisplay::placeCursor() {
  if (!cursor_) {
    nivoru_web_cursor(0, 0, 0);
    return;
  }
  // In the colour of the text before it (the prompt or the last character typed), as a
  // text-mode cursor takes the colour of what it stands by.
  const int own = (cursor_->row - 1) * kColumns + cursor_->column - 1;
  int attribute = cellColours_[std::size_t(own > 0 ? own - 1 : own)] & 0x0F;
  if (attribute == colour::kBackground) attribute = colour::kHighlight;
  nivoru_web_cursor(cursor_->row, cursor_->column,
                    packedColour(shownPalette_[std::size_t(attribute)]));
}

void WebDisplay::present(const Surface& surface, const Palette& palette) {
  if (typedAheadTaken_ < typedAhead_.size()) {
    putOffSurface_ = &surface;
    putOffPalette_ = palette;
    return;
  }
  draw(surface, palette);
}

void WebDisplay::draw(const Surface& surface, const Palette& palette) {
  putOffSurface_ = nullptr;
  // The program presents before every wait for a key; most keys change nothing on screen.
  if (shown_ && surface.version() == shownVersion_ && palette == shownPalette_) return;
  std::array<std::array<std::uint8_t, 4>, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    colours[i] = {eightBitLevel(palette[i].red), eightBitLevel(palette[i].green),
                  eightBitLevel(palette[i].blue), 0xFF};
  }
  const std::vector<std::uint8_t>& attributes = surface.pixels();
  std::uint8_t* out = rgba_.data();
  for (const std::uint8_t attribute : attributes) {
    const auto& colour = colours[attribute & 0x0F];
    out[0] = colour[0];
    out[1] = colour[1];
    out[2] = colour[2];
    out += 4;
  }
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      cellColours_[std::size_t((row - 1) * kColumns + column - 1)] =
          surface.cell(row, column).colour;
    }
  }
  nivoru_web_present(rgba_.data(), packedColour(palette[colour::kBackground]));
  if (!faviconShown_) {
    showFavicon(palette);
    faviconShown_ = true;
  }
  shownVersion_ = surface.version();
  shownPalette_ = palette;
  shown_ = true;
}

std::optional<Key> WebDisplay::pollKey() {
  // KeyboardEvent.key is one character or a short name; a longer one is no key of ours.
  std::array<char, 64> name{};
  int modifiers = 0;
  for (;;) {
    const int length = nivoru_web_take_key(name.data(), static_cast<int>(name.size()), &modifiers);
    if (length < 0) return std::nullopt;
    if (auto key = keyForWebKey(std::string_view(name.data(), std::size_t(length)), modifiers)) {
      return key;
    }
  }
}

Key WebDisplay::waitKey() {
  if (typedAheadTaken_ < typedAhead_.size()) return typedAhead_[typedAheadTaken_++];
  if (putOffSurface_ != nullptr) draw(*putOffSurface_, putOffPalette_);
  for (;;) {
    if (auto key = pollKey()) return *key;
    placeCursor();
    nivoru_web_wait_key();
  }
}

void WebDisplay::showVerbLink(const std::string& link) {
  if (linkShown_ && link == shownLink_) return;
  nivoru_web_verb_link(link.c_str());
  shownLink_ = link;
  linkShown_ = true;
}

std::string WebDisplay::askedLink() const {
  const int length = nivoru_web_asked_link(nullptr, 0);
  std::vector<char> link(std::size_t(length) + 1);
  nivoru_web_asked_link(link.data(), static_cast<int>(link.size()));
  return std::string(link.data(), std::size_t(length));
}

void WebDisplay::typeAhead(const std::vector<Key>& keys, const std::string& problem) {
  typedAhead_ = keys;
  typedAheadTaken_ = 0;
  nivoru_web_link_problem(problem.c_str());
}

void WebDisplay::waitForRestart() {
  putOffSurface_ = nullptr;
  typedAhead_.clear();
  typedAheadTaken_ = 0;
  cursor_.reset();
  nivoru_web_cursor(0, 0, 0);
  nivoru_web_ended();
  nivoru_web_wait_restart();
  shown_ = false;
}

}  // namespace nivoru
