// SPDX-License-Identifier: GPL-2.0-or-later
// Time to draw a page of the present-system table on the headless display: the table is
// opened for amo and paged with Right a few thousand times. Each page clears the two box
// insides, prints the captions and the 60 forms, prints the paging footer and presents the
// surface (the headless display copies it). The first drawing, frame included, is timed too.
//
// Usage: nivoru-draw-time [PAGES]   (default 7000)
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "conjugation/screens.h"
#include "core/main_menu.h"
#include "frontends/headless/headless_display.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  nivoru::HeadlessDisplay display;
  nivoru::Program program;

  Run() {
    using namespace nivoru;
    startUp(program);
    setVerb(program.verb, exampleVerbParts(1), program.endings);
  }

  // Opens the table, turns `pages` pages and returns the seconds it took.
  double time(int pages) {
    for (int i = 0; i < pages; ++i) display.pushKey(nivoru::keys::kRight);
    const auto start = Clock::now();
    // Each frame is shown before its key, as a front end does.
    nivoru::Task<> table = nivoru::openScreen(program, nivoru::showPresentTable);
    table.start();
    try {
      nivoru::presentAndPress(table, program.screen, display);
    } catch (const nivoru::KeysExhausted&) {
      // the last page is on view
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int pages = argc > 1 ? std::atoi(argv[1]) : 7000;
  if (pages < 1) {
    std::fprintf(stderr, "usage: %s [PAGES]\n", argv[0]);
    return 2;
  }
  // The first drawing alone: frame and page one, best of a few runs.
  double first = 1e9;
  for (int i = 0; i < 20; ++i) {
    Run run;
    const double seconds = run.time(0);
    if (seconds < first) first = seconds;
  }
  Run run;
  run.time(pages);  // warm-up
  Run timed;
  const double total = timed.time(pages);
  std::printf("first drawing (frame + page 1): %.1f us\n", first * 1e6);
  std::printf("page turn, %d pages: %.2f us per page (%.1f ms in all)\n", pages,
              (total - first) / pages * 1e6, total * 1e3);
  std::printf("presents: %d\n", timed.display.presentCount());
  return 0;
}
