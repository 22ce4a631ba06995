// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The bytes a terminal is sent for each character, in the character set of the person's
// locale: UTF-8 as it is, another set (Latin-1, say) through iconv, so that every character
// the set has is shown as itself; outside UTF-8 the box lines and shades are the terminal's
// own line-drawing characters (terminfo's acsc), and only the rest is an ASCII stand-in.
// Typed characters are read back in the same set.
namespace nivoru {

// What the bytes at the front of some input hold in a character set: a character and its
// length in bytes; too few bytes to tell yet; or bytes that are no character (`length` of
// them, at least one, to pass over).
struct CharacterRead {
  enum class Status { Complete, Incomplete, Invalid };
  Status status = Status::Invalid;
  char32_t codePoint = 0;
  std::size_t length = 1;
  friend bool operator==(const CharacterRead&, const CharacterRead&) = default;
};

// UTF-8: overlong forms, surrogates and values past U+10FFFF are no characters.
CharacterRead readUtf8(std::string_view bytes);

class CharacterSet {
 public:
  // `codeset` as nl_langinfo(CODESET) names it ("UTF-8", "ISO-8859-1", "ANSI_X3.4-1968");
  // `lineDrawing` the terminal's acsc (pairs of a VT100 line-drawing character and the
  // terminal's own for it).
  explicit CharacterSet(const std::string& codeset, std::string_view lineDrawing = {});
  ~CharacterSet();
  CharacterSet(const CharacterSet&) = delete;
  CharacterSet& operator=(const CharacterSet&) = delete;

  // The character's bytes in this set, or its ASCII stand-in when the set lacks it.
  std::string bytesOf(char32_t codePoint) const;
  // The bytes of every code page 437 character, the blanks of codes 0 and 255 as a space.
  std::array<std::string, 256> glyphBytes() const;
  // Which of them are characters of the line-drawing set, sent between smacs and rmacs.
  std::array<bool, 256> lineDrawingGlyphs() const;
  bool isUtf8() const { return utf8_; }
  // The typed character at the front of non-empty `bytes`.
  CharacterRead readCharacter(std::string_view bytes) const;

 private:
  bool utf8_ = false;
  std::array<char, 128> lineDrawing_{};  // the terminal's character for each VT100 one, or 0
  // iconv_t from and to UTF-32LE, when the set is neither UTF-8 nor unknown.
  void* converter_ = nullptr;
  void* reader_ = nullptr;
};

}  // namespace nivoru
