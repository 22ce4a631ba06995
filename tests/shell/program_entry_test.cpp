// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/program_entry.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "frontends/headless/headless_display.h"

namespace nivoru {
namespace {

// A display that fails the way a lost terminal does, on its first wait for a key.
class FailingDisplay : public HeadlessDisplay {
 public:
  Key waitKey() override { throw std::runtime_error("la terminal se cerró"); }
};

TEST(ProgramEntryTest, EveryWayOutIsAnExitStatus) {
  {
    HeadlessDisplay display;
    display.pushScriptStep("ESC");  // ESC in the main menu leaves
    Program program(display);
    EXPECT_EQ(runToEnd(program, "nivoru"), 0);
  }
  {
    HeadlessDisplay display;  // no keys: the script is used up, a quit with status 0
    Program program(display);
    EXPECT_EQ(runToEnd(program, "nivoru-replay"), 0);
  }
  {
    FailingDisplay display;
    Program program(display);
    testing::internal::CaptureStderr();
    EXPECT_EQ(runToEnd(program, "nivoru-term"), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "nivoru-term: la terminal se cerró\n");
  }
}

TEST(ProgramEntryTest, ADisplayThatCannotOpenIsNamedByTheProgram) {
  testing::internal::CaptureStderr();
  const int status = runWithDisplay("nivoru-term", []() -> std::unique_ptr<Display> {
    throw std::runtime_error("no hay terminal");
  });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "nivoru-term: no hay terminal\n");
  EXPECT_EQ(
      runWithDisplay("nivoru", []() -> std::unique_ptr<Display> { throw QuitRequested(130); }),
      130);
}

}  // namespace
}  // namespace nivoru
