// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/text.h"

namespace nivoru {

Text fitToWidth(const Text& text, int width) {
  if (width <= 0) return {};
  const auto cells = static_cast<std::size_t>(width);
  if (text.size() <= cells) return text;
  // Trailing blanks (the alternative ending "re " has one) are no part of the form: a form
  // that fits without them is shown whole, and only the blanks are left off.
  const std::size_t end = text.find_last_not_of(' ');
  if (end == Text::npos || end < cells) return text.substr(0, cells);
  return text.substr(0, cells - 1) + kContinues;
}

}  // namespace nivoru
