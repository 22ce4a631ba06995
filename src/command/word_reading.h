// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading words out of a real text: where a word begins and ends, and the one spelling every
// form is compared in, whatever the edition's habits (capitals, macrons, accents, j and v,
// ligatures, punctuation).
namespace nivoru::command {

// The comparison spelling of a word given in UTF-8: letters in lower case; macrons, breves,
// acute, grave and circumflex accents, tildes and diaeresis taken off the vowels (ámāvit,
// amâvit, poëta); æ and œ written ae and oe; j as i and v as u (Iuvat, uenit, VIDIT). What
// surrounds the word and is no letter (punctuation, quotes, blanks) is dropped. None when
// nothing is left or a character is no Latin letter (a digit, an invalid byte, a Greek or
// Cyrillic letter): 123 and 4a are words of a text, but no Latin ones.
std::optional<std::string> foldWord(std::string_view utf8);

// The text with every marked Latin letter written plain and in lower case (ámo, AMŌ and AMÓ
// give amo, Æ gives ae), and everything else as it stands.
std::string withoutMarks(std::string_view utf8);

// For a principal part typed on the command line, which must be one Latin word as it stands:
// the first character no Latin word holds (a digit, a blank, a hyphen, punctuation, a
// foreign letter; "\xEF\xBF\xBD" for a byte that is not UTF-8), as UTF-8 for a message
// that names it; nothing for a word foldWord reads without dropping anything around it
// (AMO, amō, ámo, iuvo are words).
std::optional<std::string> firstNonLetter(std::string_view utf8);

// One word of a text, as written.
struct TextWord {
  std::string written;   // UTF-8, each invalid byte shown as U+FFFD
  std::size_t line = 1;  // counted from 1
};

// The words of a text in order, each with its line. Words are separated by blanks, line
// ends and punctuation (ASCII, « » ¿ ¡ ·, dashes, quotes, ellipses) and digits; anything
// else is part of a word, so an invalid byte or a foreign letter spoils only its own word.
// A text of any length and any bytes.
std::vector<TextWord> splitText(std::string_view text);

// A folded word with an enclitic taken off: tenditque -> tendit + que.
struct EncliticSplit {
  std::string word;
  std::string enclitic;  // "que", "ne" or "ve"
};

// The ways to read a folded word with -que, -ne or -ve (folded: -ue) taken off, when at
// least two letters are left; the whole word is always a reading of its own as well, so
// this lists only the splits.
std::vector<EncliticSplit> encliticSplits(std::string_view folded);

}  // namespace nivoru::command
