#include "frontends/headless/png_frame.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace nivoru {

bool writePng(const std::string& path, const Surface& surface, const Palette& palette) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) return false;
  // Made before setjmp: a libpng error jumps back over everything made after it.
  std::vector<png_byte> line(std::size_t(kScreenWidth) * 3);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, kScreenWidth, kScreenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const Rgb& rgb = palette[surface.pixel(x, y) & 0x0F];
      line[std::size_t(x) * 3] = eightBitLevel(rgb.red);
      line[std::size_t(x) * 3 + 1] = eightBitLevel(rgb.green);
      line[std::size_t(x) * 3 + 2] = eightBitLevel(rgb.blue);
    }
    png_write_row(png, line.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // A full disk shows only when the last buffered bytes are written.
  return std::fclose(file.release()) == 0;
}

}  // namespace nivoru
