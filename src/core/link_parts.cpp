// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/link_parts.h"

#include <cstdio>

#include "text/codec.h"
#include "text/latin_letters.h"

namespace nivoru {
namespace {

bool isBlank(char c) { return c == ' ' || c == '+' || c == '\t'; }

// Combining marks sit on the letter before them (a decomposed á is a + U+0301).
bool isCombiningMark(char32_t c) { return c >= 0x300 && c <= 0x36F; }

// What a refusal shows of a character: the character, or its code where it shows nothing.
std::string shownCharacter(char32_t c) {
  if (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0)) {
    std::string text;
    appendUtf8(text, c);
    return text;
  }
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return code;
}

// One part spelt plain, or the character that no Latin word has.
std::variant<std::string, char32_t> plainPart(std::string_view part) {
  std::string plain;
  bool afterLetter = false;
  for (std::size_t at = 0; at < part.size();) {
    const auto c = decodeUtf8At(part, at);
    if (!c) return char32_t{0xFFFD};
    if (isCombiningMark(*c) && afterLetter) continue;
    if ((*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z')) {
      plain += static_cast<char>(*c | 0x20);
    } else if (const auto letter = unmarkedLetter(*c)) {
      plain += static_cast<char>(*letter | 0x20);
    } else if (const auto letters = ligatureLetters(*c)) {
      plain += *letters;
    } else {
      return *c;
    }
    afterLetter = true;
  }
  return plain;
}

}  // namespace

std::variant<std::vector<std::string>, std::string> linkParts(std::string_view decoded) {
  std::vector<std::string> parts;
  std::size_t at = 0;
  while (at < decoded.size() && isBlank(decoded[at])) ++at;
  std::size_t end = decoded.size();
  while (end > at && isBlank(decoded[end - 1])) --end;
  while (at <= end) {
    std::size_t stop = at;
    while (stop < end && decoded[stop] != ',' && !isBlank(decoded[stop])) ++stop;
    const std::string_view raw = decoded.substr(at, stop - at);
    const auto plain = plainPart(raw);
    if (const auto* bad = std::get_if<char32_t>(&plain)) {
      return "«" + std::string(raw) + "» lleva «" + shownCharacter(*bad) +
             "», que ninguna palabra latina tiene";
    }
    parts.push_back(std::get<std::string>(plain));
    if (stop >= end) break;
    // Blanks around a comma, or blanks alone, are one separator.
    std::size_t next = stop;
    while (next < end && isBlank(decoded[next])) ++next;
    if (next < end && decoded[next] == ',') {
      ++next;
      while (next < end && isBlank(decoded[next])) ++next;
    }
    at = next;
  }
  return parts;
}

}  // namespace nivoru
