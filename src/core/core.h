// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/program.h"
#include "screen/task.h"

namespace nivoru {

// One run of the program as its front end drives it: start() runs the start-up and the main
// menu until the screens first need a key, and each press() runs them until they need the
// next one. Nothing here waits: the front end waits for keys in its own way.
class Core {
 public:
  Core() = default;
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;

  // Start-up, then the verb a link names (the page's address fragment; empty: none), then
  // the main menu. Returns why the link names no verb (UTF-8), or nothing.
  std::string start(std::string_view link = {});
  // Hands a key to the screen that waits for it. Rethrows what a screen failed with.
  void press(const Key& key);
  bool started() const { return run_.has_value(); }
  // The person has left from the main menu.
  bool ended() const { return run_ && run_->done(); }
  // What the run ends with once ended: 0.
  int exitStatus();

  Program& program() { return program_; }
  const Program& program() const { return program_; }
  const ScreenLayer& screen() const { return program_.screen; }

 private:
  Program program_;
  std::optional<Task<int>> run_;
};

}  // namespace nivoru
