// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Texts inside the program are code page 437 bytes: one byte is one screen cell, so every
// length and column sum is a plain size(). UTF-8 exists only at the edges: source literals,
// typed input and output to terminals and text dumps.
namespace nivoru {

using Text = std::string;

// Unicode code point shown for a code page 437 byte (codes 0..31 as their glyphs: 16 is ►).
char32_t codePointOf(unsigned char cp437);

// The code page 437 byte for a code point, if there is one. ASCII controls map to themselves.
std::optional<unsigned char> cp437Of(char32_t codePoint);

// A UTF-8 literal as code page 437; a character without a code page 437 form becomes '?'.
Text cp437(std::string_view utf8);

// Code page 437 back to UTF-8, every byte shown as its glyph (13 as ♪, 16 as ►).
std::string toUtf8(std::string_view text);

// Appends the UTF-8 form of one code point.
void appendUtf8(std::string& out, char32_t codePoint);

// Splits UTF-8 into code points; invalid bytes come out as U+FFFD, one each, never lost.
std::u32string decodeUtf8(std::string_view utf8);

// The code point that starts at byte `at`, which moves past it; nothing, and `at` unmoved,
// where the bytes there are not well-formed UTF-8 (overlong forms and surrogates included).
std::optional<char32_t> decodeUtf8At(std::string_view utf8, std::size_t& at);

// Whether the whole text is well-formed UTF-8.
bool wellFormedUtf8(std::string_view utf8);
// Whether every byte is ASCII, so that the text is the same in every encoding the program reads.
bool isAscii(std::string_view text);

// A typed character as a code page 437 byte. Vowels with a macron or a breve are taken as the
// plain vowel. Only printable cells are accepted: controls and characters without a code
// page 437 form are refused; ⌂ (127) is a character like any other.
std::optional<unsigned char> typedCharacter(char32_t codePoint);

// A combining mark (U+0300..U+036F) belongs to the letter typed before it: a keyboard that
// composes ō as o plus a macron has already given the o.
constexpr bool isCombiningMark(char32_t codePoint) {
  return codePoint >= 0x300 && codePoint < 0x370;
}

// A text typed in one piece (a principal part on the command line) taken as the screens take
// it key by key: each character through typedCharacter, combining marks dropped. Stops at the
// first problem.
enum class TypedProblem { None, NotUtf8, Unaccepted };
struct TypedText {
  Text text;
  TypedProblem problem = TypedProblem::None;
  char32_t unaccepted = 0;  // the first character refused, when that is the problem
};
TypedText typedText(std::string_view utf8);

}  // namespace nivoru
