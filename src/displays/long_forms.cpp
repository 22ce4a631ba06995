#include "displays/long_forms.h"

namespace nivoru {

Text fitToWidth(const Text& form, int width) {
  if (width <= 0) return {};
  if (static_cast<int>(form.size()) <= width) return form;
  return form.substr(0, static_cast<std::size_t>(width - 1)) + kContinues;
}

void printHeaderRow(ScreenLayer& screen, const Text& header, int indent, int lastColumn) {
  screen.setColour(colour::kHeading);
  screen.printText(Text(static_cast<std::size_t>(indent), ' '), TextEnd::Nothing);
  screen.printText(fitToWidth(header, lastColumn - indent), TextEnd::Nothing);
}

}  // namespace nivoru
