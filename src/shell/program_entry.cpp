// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/program_entry.h"

#include <cstdio>
#include <exception>

#include "shell/main_menu.h"

namespace nivoru {
namespace {

int failed(std::string_view name, const std::exception& error) {
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(name.size()), name.data(), error.what());
  return 1;
}

}  // namespace

int runToEnd(Program& program, std::string_view name) {
  try {
    return runProgram(program);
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
  Program program(*display);
  return runToEnd(program, name);
}

}  // namespace nivoru
