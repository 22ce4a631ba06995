#include "shell/screens.h"

namespace nivoru {

// TODO: the screen itself; until then the menu item returns straight to the menu.
void showPeriphrastics(Program&) {}

}  // namespace nivoru
