#include "displays/long_forms.h"

namespace nivoru {

Text fitToWidth(const Text& form, int width) {
  if (width <= 0) return {};
  if (static_cast<int>(form.size()) <= width) return form;
  return form.substr(0, static_cast<std::size_t>(width - 1)) + kContinues;
}

}  // namespace nivoru
