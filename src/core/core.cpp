// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/core.h"

#include "core/main_menu.h"
#include "core/verb_link.h"

namespace nivoru {

std::string Core::start(std::string_view link) {
  startUp(program_);
  std::string problem = enterLinkedVerb(link, program_);
  run_.emplace(runMainMenu(program_));
  run_->start();
  run_->rethrowError();
  return problem;
}

void Core::press(const Key& key) {
  program_.screen.press(key);
  if (run_) run_->rethrowError();
}

int Core::exitStatus() { return ended() ? run_->result() : 0; }

}  // namespace nivoru
