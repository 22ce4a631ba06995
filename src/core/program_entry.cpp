// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/program_entry.h"

#include <cstdio>
#include <exception>

namespace nivoru {
namespace {

// Runs a program on a blocking display and lets neither a quit nor a standard exception out.
// runWithDisplay opens the display under its own handlers, then gives it with a new Core to
// runToEnd, which presents and presses until the core has ended. QuitRequested is caught first, so
// a quit isn't reported as an error.
int failed(std::string_view name, const std::exception& error) {
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(name.size()), name.data(), error.what());
  return 1;
}

}  // namespace

int runToEnd(Core& core, Display& display, std::string_view name) {
  try {
    // A caller may already have started the core, for instance with a link; starting again would
    // replace that run.
    if (!core.started()) core.start();
    FramePresenter presenter;
    presentAndPress(
        presenter, core.screen(), display, [&core] { return core.ended(); },
        [&core](const Key& key) { core.press(key); });
    return core.exitStatus();
  } catch (const QuitRequested& quit) {
    return quit.exitStatus();
  } catch (const std::exception& error) {
    return failed(name, error);
  }
}

int runWithDisplay(std::string_view name,
                   const std::function<std::unique_ptr<Display>()>& openDisplay) {
  std::unique_ptr<Display> display;
  try {
    display = openDisplay();
  } catch (const QuitRequested& quit) {
    return quit.exitStatus();
  } catch (const std::exception& error) {
    return failed(name, error);
  }
  Core core;
  return runToEnd(core, *display, name);
}

}  // namespace nivoru
