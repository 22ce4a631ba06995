// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_restore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>

#include "frontends/terminal/terminal_io.h"

namespace nivoru {
namespace {

TEST(TerminalRestoreTest, WhatTheWakeBytesAskFor) {
  using terminal_restore::WakeSignals;
  const auto bytes = [](std::initializer_list<int> signals) {
    std::string out;
    for (const int s : signals) out += static_cast<char>(s);
    return out;
  };
  struct Case {
    const char* name;
    std::string bytes;
    WakeSignals want;
  };
  const Case cases[] = {
      {"nothing", "", {}},
      {"resizes, however many", bytes({SIGWINCH, SIGWINCH}), {0, true, false}},
      {"a stop", bytes({SIGTSTP}), {0, false, true}},
      {"a quit among resizes", bytes({SIGWINCH, SIGTERM, SIGWINCH}), {SIGTERM, true, false}},
      {"the last quit counts", bytes({SIGHUP, SIGINT}), {SIGINT, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(terminal_restore::wakeSignalsOf(c.bytes), c.want);
  }
}

// The signal itself, through the handlers the program installs: the wait wakes up and the
// way out is 128 + the signal, as if the signal had ended the process.
TEST(TerminalRestoreTest, AQuitSignalEndsWith128AndItsNumber) {
  struct Case {
    int signal;
    int status;
    std::string why;
  };
  const Case cases[] = {
      {SIGTERM, 143, "ended by a signal"},
      {SIGHUP, 129, "the terminal hung up"},
      {SIGINT, 130, "ended by a signal"},
      {SIGQUIT, 131, "ended by a signal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signal);
    int fds[2] = {-1, -1};
    ASSERT_EQ(pipe2(fds, O_CLOEXEC | O_NONBLOCK), 0);
    terminal_restore::saveShellState();
    terminal_restore::installSignalHandlers(fds[1]);
    raise(c.signal);
    EXPECT_EQ(terminal_io::waitForInput(fds[0], 1000), terminal_io::Ready::Signal);
    const terminal_restore::WakeSignals woken = terminal_restore::takeWakeSignals(fds[0]);
    terminal_restore::disarm();
    close(fds[0]);
    close(fds[1]);
    ASSERT_EQ(woken.quit, c.signal);
    const QuitRequested quit = terminal_restore::quitRequestedBy(woken.quit);
    EXPECT_EQ(quit.exitStatus(), c.status);
    EXPECT_EQ(quit.what(), c.why);
  }
  // The actions are the test process's own again.
  struct sigaction action {};
  sigaction(SIGTERM, nullptr, &action);
  EXPECT_EQ(action.sa_handler, SIG_DFL);
}

TEST(TerminalRestoreTest, ProgramModesFromTheShells) {
  termios shell{};
  shell.c_iflag = ICRNL | IXON | BRKINT | IUTF8;
  shell.c_oflag = OPOST | ONLCR;
  shell.c_cflag = CS8 | CREAD;
  shell.c_lflag = ISIG | ICANON | ECHO | ECHOE | ECHOK | IEXTEN | ECHOCTL | ECHOKE;
  shell.c_cc[VMIN] = 0;
  shell.c_cc[VTIME] = 5;
  const termios modes = terminal_io::programModes(shell);
  // Raw input, Ctrl+C and Ctrl+Z as bytes, no echo, CR as typed; output processed but LF left
  // alone; the rest as the shell had it.
  EXPECT_EQ(modes.c_iflag, static_cast<tcflag_t>(IUTF8));
  EXPECT_EQ(modes.c_oflag, static_cast<tcflag_t>(OPOST));
  EXPECT_EQ(modes.c_cflag, shell.c_cflag);
  EXPECT_EQ(modes.c_lflag, static_cast<tcflag_t>(ECHOE | ECHOK | ECHOCTL | ECHOKE | NOFLSH));
  EXPECT_EQ(modes.c_cc[VMIN], 1);
  EXPECT_EQ(modes.c_cc[VTIME], 0);
}

}  // namespace
}  // namespace nivoru
