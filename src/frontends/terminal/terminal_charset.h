// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <string>

// The bytes a terminal is sent for each character, in the character set of the person's
// locale: UTF-8 as it is, another set (Latin-1, say) through iconv, so that every character
// the set has is shown as itself and only the rest as an ASCII stand-in.
namespace nivoru {

class CharacterSet {
 public:
  // `codeset` as nl_langinfo(CODESET) names it ("UTF-8", "ISO-8859-1", "ANSI_X3.4-1968").
  explicit CharacterSet(const std::string& codeset);
  ~CharacterSet();
  CharacterSet(const CharacterSet&) = delete;
  CharacterSet& operator=(const CharacterSet&) = delete;

  // The character's bytes in this set, or its ASCII stand-in when the set lacks it.
  std::string bytesOf(char32_t codePoint) const;
  // The bytes of every code page 437 character, the blanks of codes 0 and 255 as a space.
  std::array<std::string, 256> glyphBytes() const;

 private:
  bool utf8_ = false;
  void* converter_ =
      nullptr;  // an iconv_t from UTF-32LE, when the set is neither UTF-8 nor unknown
};

}  // namespace nivoru
