// SPDX-License-Identifier: GPL-2.0-or-later
#include "programs/interactive.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace nivoru {
namespace {

// Checks the command line of the interactive programs without opening a display. The display comes
// from a callback handed to interactiveMain, so a test can see whether it was asked for: a stray
// operand must end in a message on standard error and status 2 before that happens. The help text
// is then compared for the two kinds of program, which share one layout but differ in the name and
// in whether a window is mentioned.
TEST(InteractiveTest, OperandsAreRefusedBeforeAnythingIsShown) {
  const char* argv[] = {"nivoru-term", "amo"};
  bool opened = false;
  testing::internal::CaptureStderr();
  const int status = interactiveMain(2, argv, "nivoru-term", Screens::TerminalOnly,
                                     [&opened]() -> std::unique_ptr<Display> {
                                       // Records the call; a refused command line must leave this
                                       // unset.
                                       opened = true;
                                       return nullptr;
                                     });
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "nivoru-term: argumento inesperado «amo» (nivoru-term --help las explica)\n");
  EXPECT_EQ(status, 2);
  EXPECT_FALSE(opened);
}

TEST(InteractiveTest, HelpNamesTheProgramAndWhereItShowsItself) {
  const std::string window = interactiveHelp("nivoru", Screens::WindowOrTerminal);
  const std::string terminal = interactiveHelp("nivoru-term", Screens::TerminalOnly);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(window.rfind("Uso: nivoru [OPCIÓN]\n", 0), 0u);
  EXPECT_EQ(terminal.rfind("Uso: nivoru-term [OPCIÓN]\n", 0), 0u);
  EXPECT_NE(window.find("ventana"), std::string::npos);
  EXPECT_EQ(terminal.find("ventana"), std::string::npos);
  for (const std::string& help : {window, terminal}) {
    EXPECT_TRUE(help.ends_with("\n\nMás información: man nivoru\n")) << help;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_LE(line.size(), 82u) << line;  // 80 characters, a few of them two bytes
    }
  }
}

}  // namespace
}  // namespace nivoru
