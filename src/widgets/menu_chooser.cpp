// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/menu_chooser.h"

#include <algorithm>

namespace nivoru {
namespace {

constexpr int kFooterRow = 28;
constexpr std::ptrdiff_t kMostItems = 10;

int digitValue(const Key& key) {
  if (key.size() != 1 || key[0] < '1' || key[0] > '9') return 0;
  return key[0] - '0';
}

}  // namespace

int halfRoundedToEven(int v) {
  const int floorHalf = v >= 0 ? v / 2 : -((-v + 1) / 2);
  if (v % 2 == 0) return floorHalf;
  return floorHalf % 2 == 0 ? floorHalf : floorHalf + 1;
}

MenuGeometry menuGeometry(int count, int width, int titleLength) {
  MenuGeometry g{};
  g.left = halfRoundedToEven(80 - width);
  g.top = halfRoundedToEven(30 - count);
  g.titleColumn = halfRoundedToEven(78 - titleLength);
  g.boxLeft = 8 * g.left - 24;
  g.boxTop = 16 * g.top - 6;
  g.boxRight = g.boxLeft + 8 * width + 32;
  g.boxBottom = g.boxTop + 16 * count + 12;
  g.leftPointerColumn = g.left - 5;
  g.rightPointerColumn = g.left + width + 4;
  return g;
}

MenuStep stepMenu(int current, int count, const Key& key) {
  const int digit = digitValue(key);
  if (digit >= 1 && digit <= count) return {digit, true, true};
  switch (keyCode(key)) {
    case keycode::kDown: return {current < count ? current + 1 : 1, false, false};
    case keycode::kUp: return {current > 1 ? current - 1 : count, false, false};
    case keycode::kEnter: return {current, true, false};
    case keycode::kEscape: return {count, true, false};
    default: return {current, false, false};
  }
}

Task<int> chooseFromMenu(ScreenLayer& screen, Menu menu, int current) {
  // Menus hold one to ten items; anything else is a caller's slip that must not draw past the
  // box: an empty menu shows one blank item.
  std::vector<Text> lines{menu.title};
  lines.insert(lines.end(), menu.items.begin(),
               menu.items.begin() + std::min<std::ptrdiff_t>(std::ssize(menu.items), kMostItems));
  if (lines.size() == 1) lines.emplace_back();
  const int count = static_cast<int>(lines.size()) - 1;
  current = std::clamp(current, 1, count);
  const MenuGeometry g = menuGeometry(count, menu.width, static_cast<int>(menu.title.size()));

  screen.locate(g.top - 1, g.titleColumn);
  screen.printText(lines[0], TextEnd::NewLine);
  screen.printText("", TextEnd::NewLine);
  for (int i = 1; i <= count; ++i) {
    screen.printTab(g.left + 3);
    screen.printText(lines[std::size_t(i)], TextEnd::NewLine);
  }
  screen.drawBox(g.boxLeft, g.boxTop, g.boxRight, g.boxBottom, colour::kOutline);
  screen.locate(kFooterRow, 20);
  screen.printText(cp437("Elige con las teclas  ↑ ↓ y pulsa ENTER."), TextEnd::NewLine);

  auto mark = [&](const Text& leftPointer, const Text& rightPointer) {
    const int row = g.top + current;
    screen.locate(row, g.leftPointerColumn);
    screen.printText(leftPointer, TextEnd::Nothing);
    screen.locate(row, g.left + 3);
    screen.printText(lines[std::size_t(current)], TextEnd::Nothing);
    screen.locate(row, g.rightPointerColumn);
    screen.printText(rightPointer, TextEnd::NewLine);
  };

  for (;;) {
    screen.setColour(colour::kHighlight);
    mark("\x10", "\x11");
    const Key key = co_await screen.nextKey();
    screen.setColour(colour::kText);
    const MenuStep step = stepMenu(current, count, key);
    if (!step.markStays) mark(" ", " ");
    current = step.current;
    if (step.chosen) break;
  }
  screen.locate(kFooterRow, 14);
  screen.printSpaces(140);
  screen.printText("", TextEnd::Nothing);
  co_return current;
}

}  // namespace nivoru
