// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>

// What the terminal program says to the person in words of its own, outside the screens.
namespace nivoru {

// Shown instead of the screen while the terminal is smaller than 80 x 30 (`columns` x `rows`
// now); no-break spaces keep "80 × 30" together.
std::u32string tooSmallMessage(int columns, int rows);

// The line left at exit where the locale's character set (`codeset`, as nl_langinfo names it)
// is not UTF-8: why the lines, arrows and some letters looked plain, and what shows them; or,
// where the terminal `term` shows no UTF-8 whatever the locale (`terminalsOwn`), that it does
// not.
std::u32string plainScreenNote(std::string_view codeset, std::string_view term, bool terminalsOwn);

}  // namespace nivoru
