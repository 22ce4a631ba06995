// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// The command reads and writes UTF-8; inside, a principal part is one byte a character (the
// code point, which fits in a byte for every character it accepts), so that the engine's stem
// rules, which count characters, cut whole letters.
namespace nivoru::forms {

enum class TextProblem { None, NotUtf8, Unaccepted };

struct LatinText {
  std::string text;  // one byte a character
  TextProblem problem = TextProblem::None;
  char32_t unaccepted = 0;  // the first character that is not accepted, when that is the problem
};

// A typed principal part: vowels with a macron or a breve lose it (amō is amo), and any
// printable character up to U+00FF is kept as it is; control characters and others are not
// accepted.
LatinText latinFromUtf8(const std::string& utf8);

// Back to UTF-8 for output.
std::string utf8FromLatin(const std::string& latin);

// A text of the built-in tables (code page 437: ASCII and the ordinal indicators) in UTF-8.
std::string utf8FromTable(const std::string& table);

// A command-line text for a message: at most the given number of characters (then "…"),
// with "?" for each byte that is not UTF-8 and each control character.
std::string printableUtf8(const std::string& utf8, std::size_t longest);

// What a form is compared by in an analysis: letters in lower case, without macrons or
// breves, blanks around it dropped and runs of blanks inside it made one. None for a text that
// cannot be any form (not UTF-8, or characters no form holds).
std::optional<std::string> analysisKey(const std::string& utf8);

}  // namespace nivoru::forms
