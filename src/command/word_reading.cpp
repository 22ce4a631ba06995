// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/word_reading.h"

#include <array>
#include <utility>

#include "lexicon/lexicon.h"
#include "text/codec.h"
#include "text/latin_letters.h"

namespace nivoru::command {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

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
  if (code < 0x80) {
    const bool letter = (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
    if (!letter) return std::nullopt;
    return std::string(1, lexicon::keyOf(static_cast<char>(code)));  // j as i, v as u
  }
  if (const auto letters = ligatureLetters(code)) return std::string(*letters);
  const auto plain = unmarkedLetter(code);
  if (!plain) return std::nullopt;
  return std::string(1, lexicon::keyOf(*plain));
}

}  // namespace

std::optional<std::string> foldWord(std::string_view utf8) {
  // Most words of a text are ASCII: folded the same way without decoding them first.
  if (isAscii(utf8)) {
    const auto separator = [&](std::size_t at) {
      return isSeparator(static_cast<unsigned char>(utf8[at]));
    };
    std::size_t first = 0;
    std::size_t last = utf8.size();
    while (first < last && separator(first)) ++first;
    while (last > first && separator(last - 1)) --last;
    if (first == last) return std::nullopt;
    std::string folded(utf8.substr(first, last - first));
    for (char& c : folded) {
      const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      if (!letter) return std::nullopt;
      c = lexicon::keyOf(c);  // j as i, v as u
    }
    return folded;
  }
  const std::u32string codes = decodeUtf8(utf8);  // an invalid byte as U+FFFD
  std::size_t first = 0;
  std::size_t last = codes.size();
  // What surrounds the word: separators, and marks with no letter to sit on.
  while (first < last && (isSeparator(codes[first]) || isCombiningMark(codes[first]))) ++first;
  while (last > first && isSeparator(codes[last - 1])) --last;
  if (first == last) return std::nullopt;
  std::string folded;
  for (std::size_t i = first; i < last; ++i) {
    if (isCombiningMark(codes[i])) continue;  // the letter before it has been taken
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
    if (isCombiningMark(*code)) continue;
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
    const bool letter = isCombiningMark(*code) ? afterLetter : foldedLetters(*code).has_value();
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

}  // namespace nivoru::command
