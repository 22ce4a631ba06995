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

// A vowel with a macron or a breve as the plain vowel (ā, ă → a; ȳ → y); any other code point
// as it is.
char32_t plainVowel(char32_t codePoint);

// Marks a text cut short to fit its space.
inline constexpr char kContinues = '\xAF';  // »

// A typed verb can make forms wider than their space on a screen. They are cut to the width,
// the last cell showing » so that the reader knows the form goes on; texts that fit are
// untouched, and trailing blanks do not count in deciding whether a text fits.
Text fitToWidth(const Text& text, int width);

// A typed character as a code page 437 byte. Vowels with a macron or a breve are taken as the
// plain vowel. Only printable cells are accepted: controls and characters without a code
// page 437 form are refused; ⌂ (127) is a character like any other.
std::optional<unsigned char> typedCharacter(char32_t codePoint);

// A combining mark (U+0300..U+036F) belongs to the letter typed before it: a keyboard that
// composes ō as o plus a macron has already given the o.
constexpr bool isCombiningMark(char32_t codePoint) {
  return codePoint >= 0x300 && codePoint < 0x370;
}

}  // namespace nivoru
