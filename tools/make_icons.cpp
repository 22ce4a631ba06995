// SPDX-License-Identifier: GPL-2.0-or-later
// nivoru-make-icons FOLDER SIZE...
// Draws the program's icon at each size, as FOLDER/<N>x<N>/apps/nivoru.png (the hicolor
// theme's layout): the main menu's highlight, "►N◄" (the letter alone at the small sizes), in
// the program's own glyphs and colours on its dark blue background, framed like its menus.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/main_menu.h"
#include "core/program.h"
#include "frontends/headless/png_frame.h"
#include "screen/glyphs.h"
#include "screen/palette.h"

namespace {

using nivoru::Palette;

struct Image {
  int size;
  std::vector<std::uint8_t> rgb;
  void fill(int x0, int y0, int x1, int y1, const nivoru::Rgb& colour) {
    for (int y = std::max(y0, 0); y < std::min(y1, size); ++y) {
      for (int x = std::max(x0, 0); x < std::min(x1, size); ++x) {
        std::uint8_t* pixel = &rgb[(std::size_t(y) * std::size_t(size) + std::size_t(x)) * 3];
        const std::uint32_t rgb24 = nivoru::rgb24(colour);
        pixel[0] = nivoru::levelAt(rgb24, 16);
        pixel[1] = nivoru::levelAt(rgb24, 8);
        pixel[2] = nivoru::levelAt(rgb24, 0);
      }
    }
  }
};

struct Cell {
  unsigned char code;
  int colour;
};

// The glyphs, each pixel a square of `scale` pixels, centred; the frame one `line` wide at
// the edge, as the menus' outline.
Image drawIcon(int size, const Palette& palette) {
  // Below 64 pixels the pointers would crowd the letter: the letter alone.
  const std::vector<Cell> cells = size < 64 ? std::vector<Cell>{{'N', nivoru::colour::kHighlight}}
                                            : std::vector<Cell>{{0x10, nivoru::colour::kOutline},
                                                                {'N', nivoru::colour::kHighlight},
                                                                {0x11, nivoru::colour::kOutline}};
  const int width = int(cells.size()) * 8;
  const int line = std::max(1, size / 32);
  // Whole pixels only, so every glyph pixel stays sharp; a glyph's width of blank between
  // the glyphs and the frame at the larger sizes.
  const int scale = std::max(1, (size - 2 * line) / (std::max(width, 16) + 2));
  Image image{size, std::vector<std::uint8_t>(std::size_t(size) * std::size_t(size) * 3)};
  image.fill(0, 0, size, size, palette[nivoru::colour::kBackground]);
  const nivoru::Rgb& outline = palette[nivoru::colour::kOutline];
  image.fill(0, 0, size, line, outline);
  image.fill(0, size - line, size, size, outline);
  image.fill(0, 0, line, size, outline);
  image.fill(size - line, 0, size, size, outline);
  const int left = (size - width * scale) / 2;
  const int top = (size - 16 * scale) / 2;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const nivoru::Glyph& glyph = nivoru::glyphTable()[cells[i].code];
    const nivoru::Rgb& ink = palette[std::size_t(cells[i].colour)];
    for (int row = 0; row < 16; ++row) {
      for (int bit = 0; bit < 8; ++bit) {
        if ((glyph[std::size_t(row)] & (0x80 >> bit)) == 0) continue;
        const int x = left + (int(i) * 8 + bit) * scale;
        const int y = top + row * scale;
        image.fill(x, y, x + scale, y + scale, ink);
      }
    }
  }
  return image;
}

bool writeImage(const std::filesystem::path& path, const Image& image) {
  return nivoru::writeRgbPng(path.string(), image.size, image.size, image.rgb);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  for (int i = 2; i < argc; ++i) {
    const std::string_view text = argv[i];
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size() || size < 16 || size > 1024) {
      std::cerr << "nivoru-make-icons: tamaño no válido: " << text << "\n";
      return 2;
    }
    sizes.push_back(size);
  }
  if (sizes.empty()) {
    std::cerr << "uso: nivoru-make-icons CARPETA TAMAÑO...\n";
    return 2;
  }
  // The colours the program sets at start-up, taken from the program itself.
  nivoru::Program program;
  nivoru::startUp(program);
  const Palette& palette = program.screen.palette();
  for (const int size : sizes) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / name / "apps";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !writeImage(folder / "nivoru.png", drawIcon(size, palette))) {
      std::cerr << "nivoru-make-icons: no se pudo escribir " << (folder / "nivoru.png") << "\n";
      return 1;
    }
  }
  return 0;
}
