// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>

// The generated table behind lexicon.h (lexicon_data.cpp, written by tools/make_lexicon.py).
namespace nivoru::lexicon {

extern const char kLexiconData[];
extern const std::size_t kLexiconSize;

}  // namespace nivoru::lexicon
