// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/latin_text.h"

#include <cstddef>

#include "text/codec.h"

namespace nivoru::command {
namespace {

// A capital in lower case where code page 437 has the small letter (Ç ç, Ñ ñ, Σ σ); any other
// character as it is.
char lowerCase(char c) {
  const char32_t code = codePointOf(static_cast<unsigned char>(c));
  const bool capital = (code >= 'A' && code <= 'Z') ||
                       (code >= 0xC0 && code <= 0xDE && code != 0xD7) ||   // À..Þ, not ×
                       (code >= 0x391 && code <= 0x3A9 && code != 0x3A2);  // Α..Ω
  if (!capital) return c;
  const auto small = cp437Of(code + 0x20);
  return small ? static_cast<char>(*small) : c;
}

}  // namespace

std::string printableUtf8(const std::string& utf8, std::size_t longest) {
  std::string shown;
  std::size_t characters = 0;
  std::size_t i = 0;
  while (i < utf8.size() && characters < longest) {
    const std::size_t start = i;
    const auto code = decodeUtf8At(utf8, i);
    if (!code) {
      ++i;  // one byte at a time through what is not UTF-8
      shown += '?';
    } else if (*code < 0x20 || (*code >= 0x7F && *code < 0xA0)) {
      shown += '?';
    } else {
      shown += utf8.substr(start, i - start);
    }
    ++characters;
  }
  if (i < utf8.size()) shown += "…";
  return shown;
}

std::string quoted(const std::string& utf8) {
  constexpr std::size_t kLongestQuote = 40;
  return "«" + printableUtf8(utf8, kLongestQuote) + "»";
}

std::optional<std::string> analysisKey(const std::string& utf8) {
  const TypedText typed = typedText(utf8);
  if (typed.problem != TypedProblem::None) return std::nullopt;
  std::string key;
  for (const char c : typed.text) {
    if (c == ' ') {
      if (!key.empty() && key.back() != ' ') key += ' ';
    } else {
      key += lowerCase(c);
    }
  }
  if (!key.empty() && key.back() == ' ') key.pop_back();
  return key;
}

std::string latin1AsUtf8(std::string_view text) {
  // Windows-1252's 0x80..0x9F; the rest of the bytes are Latin-1's code points.
  static constexpr char32_t kHigh[32] = {
      0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
  std::string utf8;
  utf8.reserve(text.size() + text.size() / 8);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    char32_t code = byte;
    if (byte >= 0x80 && byte < 0xA0) code = kHigh[byte - 0x80];
    appendUtf8(utf8, code);
  }
  return utf8;
}

}  // namespace nivoru::command
