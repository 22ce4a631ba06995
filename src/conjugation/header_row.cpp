// SPDX-License-Identifier: GPL-2.0-or-later
#include "conjugation/header_row.h"

namespace nivoru {

// Prints the blanks, then the header cut to what they leave: indent 5 and lastColumn 79 give it 74
// cells.
void printHeaderRow(ScreenLayer& screen, const Text& header, int indent, int lastColumn) {
  screen.setColour(colour::kHeading);
  screen.printText(Text(static_cast<std::size_t>(indent), ' '), TextEnd::Nothing);
  screen.printText(fitToWidth(header, lastColumn - indent), TextEnd::Nothing);
}

}  // namespace nivoru
