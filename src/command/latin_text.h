// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The command reads and writes UTF-8; inside, a principal part is code page 437, one byte a
// character as on the screens (text/codec.h), so that the engine's stem rules, which count
// characters, cut whole letters. These are the command's own uses of its texts.
namespace nivoru::command {

// A command-line text for a message: at most the given number of characters (then "…"),
// with "?" for each byte that is not UTF-8 and each control character.
std::string printableUtf8(const std::string& utf8, std::size_t longest);

// A command-line text inside «» for a message, as printableUtf8 shows it: at most 40
// characters, so that one line stays one line.
std::string quoted(const std::string& utf8);

// What a form is compared by in an analysis: letters in lower case, without macrons or
// breves, blanks around it dropped and runs of blanks inside it made one. None for a text that
// cannot be any form (not UTF-8, or characters the screens do not take).
std::optional<std::string> analysisKey(const std::string& utf8);

// A text in Latin-1, or Windows-1252 where Latin-1 has control characters, as UTF-8.
std::string latin1AsUtf8(std::string_view text);

}  // namespace nivoru::command
