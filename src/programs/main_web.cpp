// SPDX-License-Identifier: GPL-2.0-or-later
// The program in a web page. The page calls in for each key it takes (nivoru_web_key), to
// start again after the person has left (nivoru_web_restart) and to open the verb of a new
// address (nivoru_web_reopen); between calls nothing runs.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "core/core.h"
#include "frontends/web/web_display.h"
#include "frontends/web/web_keys.h"
#include "screen/screen_layer.h"

extern "C" {
// The screen's size in pixels and cells and the colour attributes the page's text reads:
// the highlighted menu item and a typed reply.
void nivoru_web_screen(int width, int height, int columns, int rows, int highlight, int form);
// The page may hand in the keys it has held since it loaded.
void nivoru_web_ready();
}

namespace {

nivoru::WebDisplay* display = nullptr;
std::unique_ptr<nivoru::Core> core;
// Most keys change nothing on screen: the presenter draws only a frame that changed.
nivoru::FramePresenter presenter;

// A frame is shown when the program waits for a key; a run that has ended leaves the last
// one it waited on, as the other front ends do.
void show() {
  if (core->ended()) {
    display->showEnded();
    return;
  }
  presenter.present(core->screen(), *display);
  display->placeCursor();
}

// A fresh program each time, as if the page had been opened again; a new presenter draws its
// first frame whatever the last run showed.
void begin() {
  core = std::make_unique<nivoru::Core>();
  presenter = nivoru::FramePresenter{};
  core->program().verbLinkShown = [](const std::string& link) { display->showVerbLink(link); };
  display->restart();
  display->sayLinkProblem(core->start(display->askedLink()));
  show();
}

}  // namespace

extern "C" {

// `name` is a KeyboardEvent.key (UTF-8), `modifiers` holds kWebShift and kWebControl.
EMSCRIPTEN_KEEPALIVE void nivoru_web_key(const char* name, int modifiers) {
  if (!core || core->ended()) return;
  const auto key = nivoru::keyForWebKey(name, modifiers);
  if (!key) return;
  core->press(*key);
  show();
}

EMSCRIPTEN_KEEPALIVE void nivoru_web_restart() {
  if (core && !core->ended()) return;
  begin();
}

// A new run on the link now in the address, whether or not this one has ended: the page
// opens a verb there (a reading's "Ver en Nivoru", a link completed from the lexicon).
EMSCRIPTEN_KEEPALIVE void nivoru_web_reopen() { begin(); }

}  // extern "C"

int main() {
  static nivoru::WebDisplay webDisplay;
  display = &webDisplay;
  nivoru_web_screen(nivoru::kScreenWidth, nivoru::kScreenHeight, nivoru::kColumns, nivoru::kRows,
                    nivoru::colour::kHighlight, nivoru::colour::kForm);
  begin();
  nivoru_web_ready();
}
