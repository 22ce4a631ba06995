// SPDX-License-Identifier: GPL-2.0-or-later
#include "text/latin_letters.h"

#include <array>

namespace nivoru {
namespace {

// U+00C0..U+00FF: the small letter under each Latin-1 letter with a mark; '\0' for the
// ligature æ, the signs × and ÷ and the letters of other alphabets (ð þ ß).
constexpr char kLatin1Letters[] =
    "aaaaaa\0ceeeeiiii"     // À..Ï
    "\0nooooo\0ouuuuy\0\0"  // Ð..ß
    "aaaaaa\0ceeeeiiii"     // à..ï
    "\0nooooo\0ouuuuy\0y";  // ð..ÿ
static_assert(sizeof kLatin1Letters == 0x40 + 1);

// The vowels with a mark in U+0100..U+017F and beyond, by runs of capital and small letter
// pairs, the capital first (ā ă ą ē ĕ ė ę ě ĩ ī ĭ į ı ō ŏ ő ũ ū ŭ ů ű ų ŷ ÿ Ÿ ȳ).
struct VowelRun {
  char32_t first;
  char32_t last;
  char vowel;
};
constexpr std::array<VowelRun, 8> kVowelRuns = {{
    {0x100, 0x105, 'a'},
    {0x112, 0x11B, 'e'},
    {0x128, 0x131, 'i'},
    {0x14C, 0x151, 'o'},
    {0x168, 0x173, 'u'},
    {0x176, 0x177, 'y'},
    {0x178, 0x178, 'y'},  // Ÿ, whose small letter is ÿ
    {0x232, 0x233, 'y'},
}};

// The macrons and breves: Ā ā Ă ă, Ē ē Ĕ ĕ, Ī ī Ĭ ĭ, Ō ō Ŏ ŏ, Ū ū Ŭ ŭ, and Ȳ ȳ (Latin has no
// precomposed y with a breve).
constexpr std::array<std::array<char32_t, 2>, 6> kLengthMarked = {{
    {0x100, 0x103},
    {0x112, 0x115},
    {0x12A, 0x12D},
    {0x14C, 0x14F},
    {0x16A, 0x16D},
    {0x232, 0x233},
}};

char capital(char small) { return static_cast<char>(small - 'a' + 'A'); }

}  // namespace

std::optional<char> unmarkedLetter(char32_t codePoint) {
  if (codePoint >= 0xC0 && codePoint <= 0xFF) {
    const char small = kLatin1Letters[codePoint - 0xC0];
    if (small == '\0') return std::nullopt;
    return codePoint < 0xE0 ? capital(small) : small;
  }
  for (const VowelRun& run : kVowelRuns) {
    if (codePoint < run.first || codePoint > run.last) continue;
    // Capital and small letters alternate, the capitals on even code points.
    return codePoint % 2 == 0 ? capital(run.vowel) : run.vowel;
  }
  return std::nullopt;
}

bool hasLengthMark(char32_t codePoint) {
  for (const auto& [first, last] : kLengthMarked) {
    if (codePoint >= first && codePoint <= last) return true;
  }
  return false;
}

std::optional<std::string_view> ligatureLetters(char32_t codePoint) {
  switch (codePoint) {
    case 0xC6:   // Æ
    case 0xE6:   // æ
    case 0x1E2:  // Ǣ
    case 0x1E3:  // ǣ
    case 0x1FC:  // Ǽ
    case 0x1FD:  // ǽ
      return "ae";
    case 0x152:  // Œ
    case 0x153:  // œ
      return "oe";
    default: break;
  }
  // The ligatures of typeset editions: ﬀ ﬁ ﬂ ﬃ ﬄ ﬅ ﬆ.
  constexpr std::array<std::string_view, 7> kTypeset = {"ff", "fi", "fl", "ffi", "ffl", "st", "st"};
  if (codePoint >= 0xFB00 && codePoint <= 0xFB06) return kTypeset[codePoint - 0xFB00];
  return std::nullopt;
}

}  // namespace nivoru
