// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/headless/png_frame.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace nivoru {

// Turns a screen surface into an RGB PNG file. writePng looks up a palette colour for each pixel,
// packs the bytes row by row and passes them to writeRgbPng, which checks the sizes, drives libpng
// and reports failure as false.
bool writeRgbPng(const std::string& path, int width, int height,
                 const std::vector<std::uint8_t>& rgb) {
  // The casts widen before multiplying; a 640 x 480 picture needs exactly 921600 bytes.
  if (width <= 0 || height <= 0 || rgb.size() != std::size_t(width) * std::size_t(height) * 3) {
    return false;
  }
  // The deleter closes the file on the early returns below; "wb" has by then truncated it, so a
  // later failure can leave an incomplete file.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // libpng's default error handler jumps back here with a nonzero value, so this must stand before
  // the writing calls.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    png_write_row(png, &rgb[std::size_t(y) * std::size_t(width) * 3]);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // A full disk shows only when the last buffered bytes are written.
  return std::fclose(file.release()) == 0;
}

bool writePng(const std::string& path, const Surface& surface, const Palette& palette) {
  const Rgb24Palette colours = rgb24Palette(palette);
  std::vector<std::uint8_t> rgb(std::size_t(kScreenWidth) * kScreenHeight * 3);
  std::size_t at = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const std::uint32_t colour = colours[surface.pixel(x, y) & 0x0F];
      rgb[at++] = levelAt(colour, 16);
      rgb[at++] = levelAt(colour, 8);
      rgb[at++] = levelAt(colour, 0);
    }
  }
  return writeRgbPng(path, kScreenWidth, kScreenHeight, rgb);
}

}  // namespace nivoru
