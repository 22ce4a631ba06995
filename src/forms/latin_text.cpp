#include "forms/latin_text.h"

#include <array>
#include <cstddef>

namespace nivoru::forms {
namespace {

constexpr char32_t kCombiningMacron = 0x0304;
constexpr char32_t kCombiningBreve = 0x0306;

// One code point from position i, which is moved past it; nullopt for bytes that are not
// well-formed UTF-8 (overlong forms and surrogates included).
std::optional<char32_t> decodeOne(const std::string& text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  std::size_t length = 0;
  char32_t code = 0;
  char32_t lowest = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, lowest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, lowest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, lowest = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() - i < length) return std::nullopt;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  i += length;
  return code;
}

// The plain vowel of a vowel with a macron or a breve (U+0100..U+016D, Ȳ ȳ), else 0.
char plainVowel(char32_t code) {
  struct Pair {
    char32_t first;  // capital with macron; breve capital is first + 2
    char plain;
  };
  constexpr std::array<Pair, 5> kVowels = {
      {{0x0100, 'A'}, {0x0112, 'E'}, {0x012A, 'I'}, {0x014C, 'O'}, {0x016A, 'U'}}};
  for (const Pair& pair : kVowels) {
    if (code >= pair.first && code < pair.first + 4) {
      const bool small = (code - pair.first) % 2 == 1;
      return small ? static_cast<char>(pair.plain - 'A' + 'a') : pair.plain;
    }
  }
  if (code == 0x0232) return 'Y';
  if (code == 0x0233) return 'y';
  return 0;
}

bool isPrintable(char32_t code) {
  return (code >= 0x20 && code < 0x7F) || (code >= 0xA0 && code <= 0xFF);
}

char lowerLatin(char c) {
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
    const auto code = decodeOne(utf8, i);
    if (!code) {
      result.problem = TextProblem::NotUtf8;
      return result;
    }
    if (*code == kCombiningMacron || *code == kCombiningBreve) continue;
    if (const char vowel = plainVowel(*code)) {
      result.text += vowel;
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
  for (const char c : latin) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (code >> 6));
      utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return utf8;
}

std::string utf8FromTable(const std::string& table) {
  std::string utf8;
  for (const char c : table) {
    switch (static_cast<unsigned char>(c)) {
      case 0xA6: utf8 += "ª"; break;
      case 0xA7: utf8 += "º"; break;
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
    const auto code = decodeOne(utf8, i);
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

std::optional<std::string> analysisKey(const std::string& utf8) {
  const LatinText latin = latinFromUtf8(utf8);
  if (latin.problem != TextProblem::None) return std::nullopt;
  std::string key;
  for (const char c : latin.text) {
    if (c == ' ') {
      if (!key.empty() && key.back() != ' ') key += ' ';
    } else {
      key += lowerLatin(c);
    }
  }
  if (!key.empty() && key.back() == ' ') key.pop_back();
  return key;
}

}  // namespace nivoru::forms
