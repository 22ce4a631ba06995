// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_charset.h"

#include <iconv.h>

#include "frontends/terminal/terminal_colours.h"
#include "screen/text.h"

namespace nivoru {
namespace {

std::string upper(std::string name) {
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

}  // namespace

CharacterSet::CharacterSet(const std::string& codeset) {
  const std::string name = upper(codeset);
  utf8_ = name == "UTF-8" || name == "UTF8";
  if (utf8_ || name == "ANSI_X3.4-1968" || name == "ASCII" || name.empty()) return;
  iconv_t converter = iconv_open(codeset.c_str(), "UTF-32LE");
  // iconv_open reports failure as -1, not null; storing successes alone lets the other methods
  // test for null.
  if (converter != reinterpret_cast<iconv_t>(-1)) converter_ = converter;
}

CharacterSet::~CharacterSet() {
  if (converter_ != nullptr) iconv_close(static_cast<iconv_t>(converter_));
}

std::string CharacterSet::bytesOf(char32_t codePoint) const {
  if (codePoint < 0x80) return std::string(1, asciiStandIn(codePoint));
  if (utf8_) {
    std::string bytes;
    appendUtf8(bytes, codePoint);
    return bytes;
  }
  if (converter_ != nullptr) {
    // The bytes are laid out low first to match "UTF-32LE" on any host: U+2588 becomes 88 25 00
    // 00.
    std::array<char, 4> in = {
        static_cast<char>(codePoint & 0xFF), static_cast<char>((codePoint >> 8) & 0xFF),
        static_cast<char>((codePoint >> 16) & 0xFF), static_cast<char>((codePoint >> 24) & 0xFF)};
    std::array<char, 16> out{};
    char* inPointer = in.data();
    std::size_t inLeft = in.size();
    char* outPointer = out.data();
    std::size_t outLeft = out.size();
    auto converter = static_cast<iconv_t>(converter_);
    if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) != static_cast<size_t>(-1) &&
        outPointer != out.data()) {
      return std::string(out.data(), outPointer);
    }
    iconv(converter, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
  }
  return std::string(1, asciiStandIn(codePoint));
}

std::array<std::string, 256> CharacterSet::glyphBytes() const {
  std::array<std::string, 256> glyphs;
  for (int code = 0; code < 256; ++code) {
    // Codes 0 and 0xFF are the ones visibleCell treats as blank, so they are sent as a space.
    const bool blank = code == 0 || code == 0xFF;
    glyphs[static_cast<std::size_t>(code)] =
        blank ? std::string(" ") : bytesOf(codePointOf(static_cast<unsigned char>(code)));
  }
  return glyphs;
}

}  // namespace nivoru
