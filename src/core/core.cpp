// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/core.h"

#include <utility>

#include "core/main_menu.h"
#include "core/verb_link.h"

namespace nivoru {

// Keeps the menu coroutine in run_. The tables are loaded and the link's verb entered before it
// starts, since its first menu depends on that verb; its failures are rethrown to the caller.
std::string Core::start(std::string_view link) {
  startUp(program_);
  LinkedVerb linked = enterLinkedVerb(link, program_);
  run_.emplace(runMainMenu(program_, linked.screen));
  run_->start();
  run_->rethrowError();
  return std::move(linked.problem);
}

void Core::press(const Key& key) {
  program_.screen.press(key);
  if (run_) run_->rethrowError();
}

int Core::exitStatus() { return ended() ? run_->result() : 0; }

}  // namespace nivoru
