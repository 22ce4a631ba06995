// SPDX-License-Identifier: GPL-2.0-or-later
// The program in a web page: a new run each time the person starts again after leaving.
#include <memory>

#include "frontends/web/web_display.h"
#include "shell/program_entry.h"
#include "shell/verb_link.h"
#include "widgets/program.h"

int main() {
  nivoru::WebDisplay display;
  for (;;) {
    // A fresh program each time, as if the page had been opened again.
    auto program = std::make_unique<nivoru::Program>(display);
    const nivoru::LinkedKeys linked = nivoru::keysForVerbLink(display.askedLink(), *program);
    display.typeAhead(linked.keys, linked.problem);
    nivoru::runToEnd(*program, "nivoru");
    program.reset();
    display.waitForRestart();
  }
}
