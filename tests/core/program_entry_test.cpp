// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/program_entry.h"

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

// The keys of a script, then a quit as a signal brings it.
class QuittingDisplay : public Display {
 public:
  QuittingDisplay(HeadlessDisplay& keys, int status) : keys_(keys), status_(status) {}
  void present(const Surface&, const Palette&) override {}
  Key waitKey() override {
    if (keys_.pendingKeys() == 0) throw QuitRequested(status_, "signal");
    return keys_.waitKey();
  }

 private:
  HeadlessDisplay& keys_;
  int status_;
};

TEST(ProgramEntryTest, EveryWayOutIsAnExitStatus) {
  {
    HeadlessDisplay display;
    display.pushScriptStep("ESC");  // ESC in the main menu leaves
    Core core;
    EXPECT_EQ(runToEnd(core, display, "nivoru"), 0);
    EXPECT_TRUE(core.ended());
  }
  {
    HeadlessDisplay display;  // no keys: the script is used up, a quit with status 0
    Core core;
    EXPECT_EQ(runToEnd(core, display, "nivoru-replay"), 0);
    EXPECT_FALSE(core.ended());
  }
  {
    // A quit carries its status out, whatever the screens were doing.
    HeadlessDisplay display;
    display.pushScriptStep("2");
    display.pushScriptStep("am");
    QuittingDisplay quitting(display, 128 + 15);
    Core core;
    EXPECT_EQ(runToEnd(core, quitting, "nivoru-term"), 143);
  }
  {
    FailingDisplay display;
    Core core;
    testing::internal::CaptureStderr();
    EXPECT_EQ(runToEnd(core, display, "nivoru-term"), 1);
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
