// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/word_reading.h"

#include <array>
#include <utility>

#include "text/codec.h"

namespace nivoru::forms {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// U+00C0..U+00FF: the plain letter of each Latin-1 letter with a mark ('\0' for none, '*'
// for the ligature æ); the multiplication and division signs are separators.
constexpr char kLatin1Letters[] =
    "aaaaaa*ceeeeiiii"      // À..Ï (Æ at C6)
    "\0nooooo\0ouuuuy\0\0"  // Ð..ß (× at D7)
    "aaaaaa*ceeeeiiii"      // à..ï
    "\0nooooo\0ouuuuy\0y";  // ð..ÿ
static_assert(sizeof kLatin1Letters == 0x40 + 1);

// U+0100..U+017F and a few beyond: the vowels with a mark (ā ă ą ē ĕ ė ę ě ĩ ī ĭ į ı ō ŏ ő
// ũ ū ŭ ů ű ų ŷ Ÿ ȳ), '*' for the ligature œ and '#' for æ with a mark (ǣ ǽ).
char latinExtendedVowel(char32_t code) {
  if (code >= 0x100 && code <= 0x105) return 'a';
  if (code >= 0x112 && code <= 0x11B) return 'e';
  if (code >= 0x128 && code <= 0x131) return 'i';
  if (code >= 0x14C && code <= 0x151) return 'o';
  if (code == 0x152 || code == 0x153) return '*';
  if (code >= 0x168 && code <= 0x173) return 'u';
  if (code >= 0x176 && code <= 0x178) return 'y';
  if (code == 0x232 || code == 0x233) return 'y';                                    // ȳ
  if (code == 0x1E2 || code == 0x1E3 || code == 0x1FC || code == 0x1FD) return '#';  // ǣ ǽ
  return '\0';
}

bool isCombining(char32_t code) { return code >= 0x300 && code < 0x370; }

bool isDigit(char32_t code) { return code >= '0' && code <= '9'; }

bool isSeparator(char32_t code) {
  if (code < 0x80) {
    const bool letter = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
    return !letter && !isDigit(code);  // blanks, controls and ASCII punctuation
  }
  if (code >= 0x80 && code <= 0xBF) return true;      // C1 controls, no-break space, « » ¿ ¡ ·
  if (code == 0xD7 || code == 0xF7) return true;      // × ÷
  if (code >= 0x2000 && code <= 0x206F) return true;  // spaces, dashes, quotes, …
  return code == 0x3000 || code == 0xFEFF;
}

// The folded letters of one code point, or nothing for one no Latin word holds.
std::optional<std::string> foldedLetters(char32_t code) {
  if (code >= 'A' && code <= 'Z') code = code - 'A' + 'a';
  if (code >= 'a' && code <= 'z') {
    if (code == 'j') return std::string("i");
    if (code == 'v') return std::string("u");
    return std::string(1, static_cast<char>(code));
  }
  // The ligatures of typeset editions: ﬀ ﬁ ﬂ ﬃ ﬄ ﬅ ﬆ.
  if (code >= 0xFB00 && code <= 0xFB06) {
    constexpr std::array<const char*, 7> kLigatures = {"ff", "fi", "fl", "ffi", "ffl", "st", "st"};
    return std::string(kLigatures[code - 0xFB00]);
  }
  char plain = '\0';
  if (code >= 0xC0 && code <= 0xFF) plain = kLatin1Letters[code - 0xC0];
  if (plain == '\0') plain = latinExtendedVowel(code);
  switch (plain) {
    case '\0': return std::nullopt;
    case '*': return std::string(code == 0xC6 || code == 0xE6 ? "ae" : "oe");
    case '#': return std::string("ae");
    default: return std::string(1, plain);
  }
}

}  // namespace

std::optional<std::string> foldWord(std::string_view utf8) {
  const std::u32string codes = decodeUtf8(utf8);  // an invalid byte as U+FFFD
  std::size_t first = 0;
  std::size_t last = codes.size();
  // What surrounds the word: separators, and marks with no letter to sit on.
  while (first < last && (isSeparator(codes[first]) || isCombining(codes[first]))) ++first;
  while (last > first && isSeparator(codes[last - 1])) --last;
  if (first == last) return std::nullopt;
  std::string folded;
  for (std::size_t i = first; i < last; ++i) {
    if (isCombining(codes[i])) continue;  // the letter before it has been taken
    const auto letters = foldedLetters(codes[i]);
    if (!letters) return std::nullopt;
    folded += *letters;
  }
  return folded;
}

std::string withoutMarks(std::string_view utf8) {
  std::string plain;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t start = at;
    const auto code = decodeUtf8At(utf8, at);
    if (!code) {
      plain += utf8[at++];  // left for the caller to refuse
      continue;
    }
    if (isCombining(*code)) continue;
    // Only letters with a mark: ASCII (j and v among it) stays as it is.
    const auto letters = *code >= 0xC0 ? foldedLetters(*code) : std::nullopt;
    if (letters) {
      plain += *letters;
    } else {
      plain.append(utf8.substr(start, at - start));
    }
  }
  return plain;
}

std::optional<std::string> firstNonLetter(std::string_view utf8) {
  bool afterLetter = false;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t start = at;
    const auto code = decodeUtf8At(utf8, at);
    if (!code) {
      std::string replacement;
      appendUtf8(replacement, kReplacement);
      return replacement;
    }
    // A combining mark counts with the letter it sits on, and is nothing on its own.
    const bool letter = isCombining(*code) ? afterLetter : foldedLetters(*code).has_value();
    if (!letter) return std::string(utf8.substr(start, at - start));
    afterLetter = true;
  }
  return std::nullopt;
}

std::vector<TextWord> splitText(std::string_view text) {
  std::vector<TextWord> words;
  std::size_t line = 1;
  std::string current;
  bool inWord = false;
  const auto finish = [&] {
    if (inWord) words.push_back({current, line});
    current.clear();
    inWord = false;
  };
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const auto code = decodeUtf8At(text, at);
    if (!code) {
      ++at;  // an invalid byte belongs to the word it stands in
      appendUtf8(current, kReplacement);
      inWord = true;
      continue;
    }
    if (*code == '\n') {
      finish();
      ++line;
    } else if (isSeparator(*code)) {
      finish();
    } else {
      current.append(text.substr(start, at - start));
      inWord = true;
    }
  }
  finish();
  return words;
}

std::vector<EncliticSplit> encliticSplits(std::string_view folded) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kEnclitics = {{
      {"que", "que"}, {"ne", "ne"}, {"ue", "ve"},  // -ve folds to -ue
  }};
  constexpr std::size_t kShortestLeft = 2;
  std::vector<EncliticSplit> splits;
  for (const auto& [tail, name] : kEnclitics) {
    if (folded.size() < tail.size() + kShortestLeft ||
        folded.substr(folded.size() - tail.size()) != tail) {
      continue;
    }
    const std::string_view left = folded.substr(0, folded.size() - tail.size());
    if (name == "ve" && left.back() == 'q') continue;  // the ue of -que
    splits.push_back({std::string(left), std::string(name)});
  }
  return splits;
}

}  // namespace nivoru::forms
