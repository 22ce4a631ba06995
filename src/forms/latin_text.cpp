// SPDX-License-Identifier: GPL-2.0-or-later
#include "forms/latin_text.h"

#include <cstddef>

#include "screen/text.h"

namespace nivoru::forms {
namespace {

// Converts between UTF-8 and strings of one byte a character, where the byte is the code point.
// latinFromUtf8 stops at the first character it cannot keep and gives the reason in its result,
// with the text read so far. analysisKey starts from that result, so a refused text has no key.
// The functions share no state.
constexpr char32_t kCombiningMacron = 0x0304;
constexpr char32_t kCombiningBreve = 0x0306;

bool isPrintable(char32_t code) {
  return (code >= 0x20 && code < 0x7F) || (code >= 0xA0 && code <= 0xFF);
}

// Both ranges lie 0x20 below their small letters: É, 0xC9, becomes é, 0xE9.
char lowerLatin(char c) {
  // Where char is signed, a byte from 0x80 up would be negative and miss the second range.
  const auto code = static_cast<unsigned char>(c);
  if (code >= 'A' && code <= 'Z') return static_cast<char>(code - 'A' + 'a');
  // The Latin-1 capitals À..Þ, except the multiplication sign.
  if (code >= 0xC0 && code <= 0xDE && code != 0xD7) return static_cast<char>(code + 0x20);
  return c;
}

}  // namespace

LatinText latinFromUtf8(const std::string& utf8) {
  LatinText result;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto code = decodeUtf8At(utf8, i);
    if (!code) {
      result.problem = TextProblem::NotUtf8;
      return result;
    }
    // The vowel before a separate mark is already in the text, so "a" followed by U+0304 leaves
    // "a".
    if (*code == kCombiningMacron || *code == kCombiningBreve) continue;
    // Tested before isPrintable, which would refuse ā: U+0101 is above 0xFF.
    if (const char32_t plain = plainVowel(*code); plain != *code) {
      result.text += static_cast<char>(plain);
    } else if (isPrintable(*code)) {
      result.text += static_cast<char>(static_cast<unsigned char>(*code));
    } else {
      result.problem = TextProblem::Unaccepted;
      result.unaccepted = *code;
      return result;
    }
  }
  return result;
}

std::string utf8FromLatin(const std::string& latin) {
  std::string utf8;
  utf8.reserve(latin.size());
  // One byte a character is the character's code point.
  for (const char c : latin) appendUtf8(utf8, static_cast<unsigned char>(c));
  return utf8;
}

std::string utf8FromTable(const std::string& table) {
  std::string utf8;
  for (const char c : table) {
    switch (static_cast<unsigned char>(c)) {
      case 0xA6: utf8 += "ª"; break;
      case 0xA7: utf8 += "º"; break;
      // A lone byte from 0x80 up would make the result invalid UTF-8.
      default: utf8 += static_cast<unsigned char>(c) < 0x80 ? c : '?'; break;
    }
  }
  return utf8;
}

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
  // Bytes are left only when the limit ended the loop, so a text of exactly `longest` characters
  // gets no "…"; the mark itself comes on top of the limit.
  if (i < utf8.size()) shown += "…";
  return shown;
}

std::optional<std::string> analysisKey(const std::string& utf8) {
  const LatinText latin = latinFromUtf8(utf8);
  if (latin.problem != TextProblem::None) return std::nullopt;
  std::string key;
  for (const char c : latin.text) {
    if (c == ' ') {
      // Blanks at the start add nothing and a run adds one, so at most one is left at the end to
      // remove: "  Amatus  sum " gives "amatus sum". A text of blanks alone gives an empty key,
      // not nullopt.
      if (!key.empty() && key.back() != ' ') key += ' ';
    } else {
      key += lowerLatin(c);
    }
  }
  if (!key.empty() && key.back() == ' ') key.pop_back();
  return key;
}

}  // namespace nivoru::forms
