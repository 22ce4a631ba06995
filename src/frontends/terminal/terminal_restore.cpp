// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_restore.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <string>

namespace nivoru::terminal_restore {
namespace {

// Everything a handler touches is set up before the handler is installed.
volatile std::sig_atomic_t gWakeFd = -1;
volatile std::sig_atomic_t gQuitSignals = 0;
volatile std::sig_atomic_t gEmergencyArmed = 0;
termios gShellModesIn{};
termios gShellModesOut{};
bool gHaveShellModesIn = false;
bool gHaveShellModesOut = false;
// Two copies: a new text is written into the one not in use and then takes over in one
// store, so a signal never sees half of it.
std::array<std::array<char, kResetCapacity>, 2> gResetBytes{};
std::array<std::size_t, 2> gResetLength{};
volatile std::sig_atomic_t gResetInUse = 0;
void (*gGiveBack)() noexcept = nullptr;

constexpr std::array<int, 4> kQuitSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
// Every other signal whose default action ends the process: the terminal is given back
// first, then the signal takes its course.
constexpr std::array<int, 15> kFatalSignals = {SIGSEGV, SIGBUS,  SIGFPE,    SIGILL,  SIGABRT,
                                               SIGTRAP, SIGSYS,  SIGXCPU,   SIGXFSZ, SIGUSR1,
                                               SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGPIPE};
// Every signal whose handling is changed, and put back at the end.
constexpr std::array<int, 21> kTouchedSignals = {
    SIGTERM, SIGHUP,  SIGINT,    SIGQUIT, SIGSEGV, SIGBUS,   SIGFPE,
    SIGILL,  SIGABRT, SIGTRAP,   SIGSYS,  SIGXCPU, SIGXFSZ,  SIGUSR1,
    SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGPIPE, SIGWINCH, SIGTSTP};
// The fatal handler runs here, so that even a stack overflow gets the terminal back.
alignas(16) std::array<char, 64 * 1024> gSignalStack{};
std::array<struct sigaction, kTouchedSignals.size()> gOriginalActions{};

const struct sigaction* originalAction(int signo) {
  for (std::size_t i = 0; i < kTouchedSignals.size(); ++i) {
    if (kTouchedSignals[i] == signo) return &gOriginalActions[i];
  }
  return nullptr;
}

void wake(int signo) {
  const int fd = gWakeFd;
  if (fd < 0) return;
  const auto byte = static_cast<unsigned char>(signo);
  const ssize_t written = write(fd, &byte, 1);
  (void)written;  // a full pipe already holds a wake-up
}

// Only async-signal-safe calls: write and tcsetattr.
void emergencyRestore() {
  if (gEmergencyArmed == 0) return;
  gEmergencyArmed = 0;
  const auto inUse = static_cast<std::size_t>(gResetInUse);
  std::size_t done = 0;
  while (done < gResetLength[inUse]) {
    const ssize_t written =
        write(STDOUT_FILENO, gResetBytes[inUse].data() + done, gResetLength[inUse] - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    done += static_cast<std::size_t>(written);
  }
  if (gHaveShellModesOut) tcsetattr(STDOUT_FILENO, TCSANOW, &gShellModesOut);
  if (gHaveShellModesIn) tcsetattr(STDIN_FILENO, TCSANOW, &gShellModesIn);
}

extern "C" void onQuitSignal(int signo) {
  const int savedErrno = errno;
  if (gQuitSignals != 0) {
    // The first one has not ended the run (the program may be stuck): end it now, leaving the
    // terminal usable.
    emergencyRestore();
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signo, &fallback, nullptr);
    raise(signo);
  }
  gQuitSignals = 1;
  wake(signo);
  errno = savedErrno;
}

extern "C" void onFatalSignal(int signo, siginfo_t* info, void*) {
  emergencyRestore();
  if (const struct sigaction* original = originalAction(signo)) {
    sigaction(signo, original, nullptr);
  }
  // A real fault happens again on return and reaches the original handler; a signal that was
  // sent (kill, raise, abort) has to be sent again.
  if (info == nullptr || info->si_code <= 0) raise(signo);
}

// SIGWINCH and SIGTSTP: the wait acts on them.
extern "C" void onWake(int signo) {
  const int savedErrno = errno;
  wake(signo);
  errno = savedErrno;
}

void giveBackNow() {
  if (gGiveBack != nullptr) gGiveBack();
}

std::terminate_handler gPreviousTerminate = nullptr;

void onTerminate() {
  giveBackNow();
  if (gPreviousTerminate != nullptr) gPreviousTerminate();
  std::abort();
}

void installExitHooks() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  std::atexit(giveBackNow);
  gPreviousTerminate = std::set_terminate(onTerminate);
}

bool ignored(int signo) {
  const struct sigaction* original = originalAction(signo);
  return !(original->sa_flags & SA_SIGINFO) && original->sa_handler == SIG_IGN;
}

void installWakeHandler(int signo) {
  struct sigaction action {};
  action.sa_handler = onWake;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  if (!ignored(signo)) sigaction(signo, &action, nullptr);
}

}  // namespace

void saveShellModes() {
  gHaveShellModesIn = tcgetattr(STDIN_FILENO, &gShellModesIn) == 0;
  gHaveShellModesOut = tcgetattr(STDOUT_FILENO, &gShellModesOut) == 0;
}

void putBackShellModes() {
  if (gHaveShellModesOut) tcsetattr(STDOUT_FILENO, TCSADRAIN, &gShellModesOut);
  if (gHaveShellModesIn) tcsetattr(STDIN_FILENO, TCSADRAIN, &gShellModesIn);
}

void saveShellState() {
  saveShellModes();
  for (std::size_t i = 0; i < kTouchedSignals.size(); ++i) {
    sigaction(kTouchedSignals[i], nullptr, &gOriginalActions[i]);
  }
}

void setResetBytes(std::string_view bytes) {
  const std::size_t spare = gResetInUse == 0 ? 1 : 0;
  gResetLength[spare] = std::min(bytes.size(), gResetBytes[spare].size());
  std::copy_n(bytes.begin(), gResetLength[spare], gResetBytes[spare].begin());
  gResetInUse = static_cast<std::sig_atomic_t>(spare);
}

void setGiveBack(void (*giveBack)() noexcept) {
  gGiveBack = giveBack;
  if (giveBack != nullptr) installExitHooks();
}

void putBackSignalActions() {
  for (std::size_t i = 0; i < kTouchedSignals.size(); ++i) {
    sigaction(kTouchedSignals[i], &gOriginalActions[i], nullptr);
  }
}

void installSignalHandlers(int wakeFd) {
  gQuitSignals = 0;
  gWakeFd = wakeFd;
  gEmergencyArmed = 1;
  struct sigaction quit {};
  quit.sa_handler = onQuitSignal;
  sigemptyset(&quit.sa_mask);
  quit.sa_flags = SA_RESTART;
  for (const int signo : kQuitSignals) {
    if (!ignored(signo)) sigaction(signo, &quit, nullptr);
  }

  stack_t alternate{};
  alternate.ss_sp = gSignalStack.data();
  alternate.ss_size = gSignalStack.size();
  const bool haveAlternate = sigaltstack(&alternate, nullptr) == 0;
  struct sigaction fatal {};
  fatal.sa_sigaction = onFatalSignal;
  sigemptyset(&fatal.sa_mask);
  fatal.sa_flags = SA_SIGINFO | (haveAlternate ? SA_ONSTACK : 0);
  for (const int signo : kFatalSignals) {
    if (!ignored(signo)) sigaction(signo, &fatal, nullptr);
  }
  installWakeHandler(SIGWINCH);
  installWakeHandler(SIGTSTP);
}

void disarm() {
  gEmergencyArmed = 0;
  putBackSignalActions();
  gWakeFd = -1;
}

void stopNow() {
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, nullptr);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  raise(SIGTSTP);
  // Continued (SIGCONT): the next stop comes to the wait again.
  installWakeHandler(SIGTSTP);
}

WakeSignals wakeSignalsOf(std::string_view bytes) {
  WakeSignals signals;
  for (const char byte : bytes) {
    const int signo = static_cast<unsigned char>(byte);
    if (signo == SIGWINCH) {
      signals.resized = true;
    } else if (signo == SIGTSTP) {
      signals.stopped = true;
    } else {
      signals.quit = signo;
    }
  }
  return signals;
}

WakeSignals takeWakeSignals(int wakeFd) {
  std::string bytes;
  std::array<char, 64> chunk{};
  for (;;) {
    const ssize_t count = read(wakeFd, chunk.data(), chunk.size());
    if (count <= 0) break;
    bytes.append(chunk.data(), static_cast<std::size_t>(count));
  }
  return wakeSignalsOf(bytes);
}

QuitRequested quitRequestedBy(int signal) {
  return QuitRequested(128 + signal,
                       signal == SIGHUP ? "the terminal hung up" : "ended by a signal");
}

}  // namespace nivoru::terminal_restore
