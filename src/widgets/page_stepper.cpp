// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/page_stepper.h"

namespace nivoru {

PageTurn pageTurnOf(int current, int first, int last, const Key& key) {
  using enum PageTurn::Kind;
  switch (keyCode(key)) {
    case keycode::kLeft:
    case keycode::kUp: return {Turn, current == first ? last : current - 1};
    case keycode::kRight:
    case keycode::kDown: return {Turn, current == last ? first : current + 1};
    case keycode::kEnter: return {Leave, current};
    default: return {None, current};
  }
}

Task<std::optional<int>> stepPage(ScreenLayer& screen, int current, int first, int last) {
  screen.setColour(colour::kTitle);
  screen.locate(29, 18);
  screen.printText(cp437("Otras formas: flechas ◄  ►  Salir: <ENTER>"), TextEnd::Nothing);
  for (;;) {
    const Key key = co_await screen.nextKey();
    const PageTurn turn = pageTurnOf(current, first, last, key);
    if (turn.kind == PageTurn::Kind::Turn) co_return turn.page;
    if (turn.kind == PageTurn::Kind::Leave) co_return std::nullopt;
  }
}

}  // namespace nivoru
