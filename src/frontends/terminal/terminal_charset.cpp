// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_charset.h"

#include <errno.h>
#include <iconv.h>

#include <algorithm>
#include <string_view>

#include "frontends/terminal/terminal_colours.h"
#include "screen/text.h"
#include "text/codec.h"

namespace nivoru {
namespace {

// Turns characters into a terminal's bytes and typed bytes back into characters. The constructor
// settles the route once: UTF-8 goes through the text codec, an ASCII or unnamed set leaves both
// iconv handles null, and another set tries to open one handle for each direction. glyphBytes
// builds on bytesOf and then consults the same line-drawing table that lineDrawingGlyphs marks
// from. The handles hold conversion state that the const methods change, so two threads must not
// use one object at the same time.
std::string upper(std::string name) {
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

// The length of the UTF-8 form a lead byte begins, 0 for a byte that begins none.
std::size_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only begin overlong forms, and 0xF5 and above would pass U+10FFFF, so they
  // give 0 like the continuation bytes 0x80..0xBF.
  if (lead >= 0xC2 && lead < 0xE0) return 2;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xF0 && lead < 0xF5) return 4;
  return 0;
}

// iconv_open fails with (iconv_t)-1, not null, while the members use null for "no converter";
// hence this test before a handle is stored.
bool opened(iconv_t converter) { return converter != reinterpret_cast<iconv_t>(-1); }

// The VT100 line-drawing character that stands for a box character or shade, or 0: double
// and heavy lines as the single ones, which is all the set has.
char vt100LineDrawing(char32_t codePoint) {
  struct Group {
    std::u32string_view members;
    char vt100;
  };
  static constexpr Group kGroups[] = {
      {U"─━═╌╍┄┅┈┉", 'q'},
      {U"│┃║╎╏┆┇┊┋", 'x'},
      {U"┌┍┎┏╒╓╔╭", 'l'},
      {U"┐┑┒┓╕╖╗╮", 'k'},
      {U"└┕┖┗╘╙╚╰", 'm'},
      {U"┘┙┚┛╛╜╝╯", 'j'},
      {U"├┝┞┟┠┡┢┣╞╟╠", 't'},
      {U"┤┥┦┧┨┩┪┫╡╢╣", 'u'},
      {U"┬┭┮┯┰┱┲┳╤╥╦", 'w'},
      {U"┴┵┶┷┸┹┺┻╧╨╩", 'v'},
      {U"┼┽┾┿╀╁╂╃╄╅╆╇╈╉╊╋╪╫╬", 'n'},
      {U"░▒▓", 'a'},
      {U"█", '0'},
  };
  for (const Group& group : kGroups) {
    if (group.members.find(codePoint) != std::u32string_view::npos) return group.vt100;
  }
  return 0;
}

}  // namespace

CharacterRead readUtf8(std::string_view bytes) {
  const std::size_t length = bytes.empty() ? 0 : utf8Length(static_cast<unsigned char>(bytes[0]));
  // The default result is Invalid with length 1, so a caller that passes over `length` bytes
  // resumes at the next one. Empty input ends here too.
  if (length == 0) return {};
  // E2 94 may still become a character and is Incomplete; E2 41 cannot, since 41 is no
  // continuation byte, and goes on to the decoder.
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

CharacterSet::CharacterSet(const std::string& codeset, std::string_view lineDrawing) {
  const std::string name = upper(codeset);
  utf8_ = name == "UTF-8" || name == "UTF8";
  if (utf8_) return;
  // "q-x|" stores '-' under 'q' and '|' under 'x'. An unpaired last character is dropped, and a
  // repeated key keeps its last value.
  for (std::size_t i = 0; i + 1 < lineDrawing.size(); i += 2) {
    const auto vt100 = static_cast<unsigned char>(lineDrawing[i]);
    const char own = lineDrawing[i + 1];
    // The first bound keeps the index inside the 128-entry table; the others admit only visible
    // ASCII. A rejected pair leaves its entry as it was.
    if (vt100 < 128 && own > ' ' && own < 127) lineDrawing_[vt100] = own;
  }
  // This return comes after the table is filled, so a plain ASCII terminal still gets its
  // line-drawing characters.
  if (name == "ANSI_X3.4-1968" || name == "ASCII" || name.empty()) return;
  // iconv_open takes the target set first. Naming the byte order (LE) fixes the layout that
  // bytesOf and readCharacter build and take apart by hand, whatever the host's own order.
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
    // Lowest byte first: U+00E9 goes in as E9 00 00 00 and, for ISO-8859-1, comes out as the
    // single byte E9.
    std::array<char, 4> in = {
        static_cast<char>(codePoint & 0xFF), static_cast<char>((codePoint >> 8) & 0xFF),
        static_cast<char>((codePoint >> 16) & 0xFF), static_cast<char>((codePoint >> 24) & 0xFF)};
    std::array<char, 16> out{};
    char* inPointer = in.data();
    std::size_t inLeft = in.size();
    char* outPointer = out.data();
    std::size_t outLeft = out.size();
    auto converter = static_cast<iconv_t>(converter_);
    // A conversion that succeeds but writes nothing counts as a failure too, so the result is not
    // an empty string.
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
  // Each call starts from the front of `bytes`, so shift state left by an earlier call must not
  // colour this one.
  iconv(reader, nullptr, nullptr, nullptr, nullptr);
  // Room for one character: iconv stops after it.
  std::array<unsigned char, 4> out{};
  char* inPointer = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char* outPointer = reinterpret_cast<char*>(out.data());
  std::size_t outLeft = out.size();
  const std::size_t done = iconv(reader, &inPointer, &inLeft, &outPointer, &outLeft);
  // errno means something only after a -1, and is read at once, before another call can change it.
  const int error = done == static_cast<std::size_t>(-1) ? errno : 0;
  // The full buffer, not the return value, marks success. For "ab" iconv converts 'a', finds no
  // room for 'b' and returns -1 with E2BIG, yet the character is there and inPointer has moved by
  // 1.
  if (outLeft == 0) {
    const char32_t codePoint = static_cast<char32_t>(out[0] | (out[1] << 8) | (out[2] << 16) |
                                                     (static_cast<char32_t>(out[3]) << 24));
    return {CharacterRead::Status::Complete, codePoint,
            static_cast<std::size_t>(inPointer - bytes.data())};
  }
  // EINVAL is iconv's sign that the input ends inside a character. Other failures give Invalid and
  // pass over one byte.
  if (error == EINVAL) return {CharacterRead::Status::Incomplete, 0, 0};
  return {};
}

std::array<std::string, 256> CharacterSet::glyphBytes() const {
  std::array<std::string, 256> glyphs;
  const std::array<bool, 256> lines = lineDrawingGlyphs();
  for (int code = 0; code < 256; ++code) {
    const auto i = static_cast<std::size_t>(code);
    const char32_t codePoint = codePointOf(static_cast<unsigned char>(code));
    const bool blank = code == 0 || code == 0xFF;
    glyphs[i] = blank ? std::string(" ") : bytesOf(codePoint);
    // Outside UTF-8 a line's stand-in is one ASCII character: the terminal's own takes its
    // place.
    if (!blank && lines[i] && glyphs[i].size() == 1) {
      // lines[i] holds only where both the VT100 character and its table entry are non-zero, so no
      // NUL is written here. With "q-", code 0xC4 (─) becomes '-'.
      glyphs[i][0] = lineDrawing_[static_cast<unsigned char>(vt100LineDrawing(codePoint))];
    }
  }
  return glyphs;
}

std::array<bool, 256> CharacterSet::lineDrawingGlyphs() const {
  std::array<bool, 256> lines{};
  if (utf8_) return lines;
  for (int code = 1; code < 0xFF; ++code) {
    const char vt100 = vt100LineDrawing(codePointOf(static_cast<unsigned char>(code)));
    lines[static_cast<std::size_t>(code)] =
        vt100 != 0 && lineDrawing_[static_cast<unsigned char>(vt100)] != 0;
  }
  return lines;
}

}  // namespace nivoru
