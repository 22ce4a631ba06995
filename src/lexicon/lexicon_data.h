// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <span>
#include <string_view>

// The generated table behind lexicon.h (lexicon_data.cpp, written by tools/make_lexicon.py).
namespace nivoru::lexicon {

// The table's lines in order, in pieces of whole lines no longer than 64 KiB, the longest
// string literal a compiler must take.
std::span<const std::string_view> lexiconParts();

}  // namespace nivoru::lexicon
