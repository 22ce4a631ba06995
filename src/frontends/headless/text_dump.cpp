// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/headless/text_dump.h"

#include "screen/text.h"

namespace nivoru {

// Turns a Surface into plain text, its characters or its colours, reading cells by rows and
// columns that count from 1.
std::string rowText(const Surface& surface, int row) {
  std::string out;
  for (int column = 1; column <= kColumns; ++column) {
    appendUtf8(out, codePointOf(surface.view(row, column).character));
  }
  return out;
}

std::string screenText(const Surface& surface) {
  std::string out;
  for (int row = 1; row <= kRows; ++row) out += rowText(surface, row) + '\n';
  return out;
}

std::string screenColours(const Surface& surface) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      // The mask keeps the index inside the sixteen digits: a colour of 0x1E would print as "e".
      out += kHex[surface.view(row, column).colour & 0x0F];
    }
    out += '\n';
  }
  return out;
}

}  // namespace nivoru
