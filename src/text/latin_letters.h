// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <string_view>

// The vowel fold: the Latin letters editions and keyboards write with a mark, and the plain
// letters under them. The typed replies (text/codec.h) drop the learner's length marks with
// it, the analysis of texts every mark.
namespace nivoru {

// The letter a marked Latin letter is written on, in the same case: ā Ă á À ą ė ő ů ÿ Ÿ ç Ñ ø
// give a A a A a e o u y Y c N o. Nothing for any other code point, a plain letter included,
// and for the ligatures, which are two letters (ligatureLetters).
std::optional<char> unmarkedLetter(char32_t codePoint);

// Whether the letter's mark is one of vowel length, a macron or a breve (ā ă ȳ): a learner's
// spelling aid, which the program's forms have none of.
bool hasLengthMark(char32_t codePoint);

// The letters of a ligature in lower case: æ ǣ ǽ (and their capitals) "ae", œ Œ "oe", and the
// typeset ﬀ ﬁ ﬂ ﬃ ﬄ ﬅ ﬆ. Nothing for any other code point.
std::optional<std::string_view> ligatureLetters(char32_t codePoint);

}  // namespace nivoru
