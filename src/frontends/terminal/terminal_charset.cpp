// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_charset.h"

#include <errno.h>
#include <iconv.h>

#include <algorithm>

#include "frontends/terminal/terminal_colours.h"
#include "screen/text.h"
#include "text/codec.h"

namespace nivoru {
namespace {

std::string upper(std::string name) {
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

// The length of the UTF-8 form a lead byte begins, 0 for a byte that begins none.
std::size_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead < 0xE0) return 2;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xF0 && lead < 0xF5) return 4;
  return 0;
}

bool opened(iconv_t converter) { return converter != reinterpret_cast<iconv_t>(-1); }

}  // namespace

CharacterRead readUtf8(std::string_view bytes) {
  const std::size_t length = bytes.empty() ? 0 : utf8Length(static_cast<unsigned char>(bytes[0]));
  if (length == 0) return {};
  if (bytes.size() < length) {
    const bool continued = std::all_of(bytes.begin() + 1, bytes.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    });
    if (continued) return {CharacterRead::Status::Incomplete, 0, 0};
  }
  std::size_t at = 0;
  if (const auto codePoint = decodeUtf8At(bytes, at)) {
    return {CharacterRead::Status::Complete, *codePoint, at};
  }
  return {};
}

CharacterSet::CharacterSet(const std::string& codeset) {
  const std::string name = upper(codeset);
  utf8_ = name == "UTF-8" || name == "UTF8";
  if (utf8_ || name == "ANSI_X3.4-1968" || name == "ASCII" || name.empty()) return;
  iconv_t converter = iconv_open(codeset.c_str(), "UTF-32LE");
  if (opened(converter)) converter_ = converter;
  iconv_t reader = iconv_open("UTF-32LE", codeset.c_str());
  if (opened(reader)) reader_ = reader;
}

CharacterSet::~CharacterSet() {
  if (converter_ != nullptr) iconv_close(static_cast<iconv_t>(converter_));
  if (reader_ != nullptr) iconv_close(static_cast<iconv_t>(reader_));
}

std::string CharacterSet::bytesOf(char32_t codePoint) const {
  if (codePoint < 0x80) return std::string(1, asciiStandIn(codePoint));
  if (utf8_) {
    std::string bytes;
    appendUtf8(bytes, codePoint);
    return bytes;
  }
  if (converter_ != nullptr) {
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

CharacterRead CharacterSet::readCharacter(std::string_view bytes) const {
  if (utf8_) return readUtf8(bytes);
  if (bytes.empty()) return {};
  if (reader_ == nullptr) {
    if (static_cast<unsigned char>(bytes[0]) < 0x80) {
      return {CharacterRead::Status::Complete, static_cast<unsigned char>(bytes[0]), 1};
    }
    return {};
  }
  auto reader = static_cast<iconv_t>(reader_);
  iconv(reader, nullptr, nullptr, nullptr, nullptr);
  // Room for one character: iconv stops after it.
  std::array<unsigned char, 4> out{};
  char* inPointer = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char* outPointer = reinterpret_cast<char*>(out.data());
  std::size_t outLeft = out.size();
  const std::size_t done = iconv(reader, &inPointer, &inLeft, &outPointer, &outLeft);
  const int error = done == static_cast<std::size_t>(-1) ? errno : 0;
  if (outLeft == 0) {
    const char32_t codePoint = static_cast<char32_t>(out[0] | (out[1] << 8) | (out[2] << 16) |
                                                     (static_cast<char32_t>(out[3]) << 24));
    return {CharacterRead::Status::Complete, codePoint,
            static_cast<std::size_t>(inPointer - bytes.data())};
  }
  if (error == EINVAL) return {CharacterRead::Status::Incomplete, 0, 0};
  return {};
}

std::array<std::string, 256> CharacterSet::glyphBytes() const {
  std::array<std::string, 256> glyphs;
  for (int code = 0; code < 256; ++code) {
    const bool blank = code == 0 || code == 0xFF;
    glyphs[static_cast<std::size_t>(code)] =
        blank ? std::string(" ") : bytesOf(codePointOf(static_cast<unsigned char>(code)));
  }
  return glyphs;
}

}  // namespace nivoru
