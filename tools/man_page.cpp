// SPDX-License-Identifier: GPL-2.0-or-later
// nivoru-man-page IN OUT
// Writes the manual page IN (UTF-8) to OUT in ASCII, every other character as groff's escape
// for its code point (ó as \[u00F3]). The pages are written in plain Spanish, but groff reads
// its input as Latin-1 unless a preprocessor is asked for, so `groff -man -Tutf8` of the
// installed page would show "Ã³" for "ó"; escaped, every formatter shows the same page.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "screen/text.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: nivoru-man-page IN OUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.eof() && in.fail()) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  std::string ascii;
  int line = 1;
  for (std::size_t at = 0; at < page.size();) {
    const auto codePoint = nivoru::decodeUtf8At(page, at);
    if (!codePoint) {
      std::cerr << argv[1] << ":" << line << ": not UTF-8\n";
      return 1;
    }
    if (*codePoint == U'\n') ++line;
    if (*codePoint < 0x80) {
      ascii += static_cast<char>(*codePoint);
    } else {
      char escape[16];
      std::snprintf(escape, sizeof escape, "\\[u%04X]", static_cast<unsigned>(*codePoint));
      ascii += escape;
    }
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << ascii;
  out.close();
  if (!out) {
    std::cerr << argv[2] << ": cannot be written\n";
    return 1;
  }
  return 0;
}
