// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

#include "screen/display.h"

// The process-wide state that gives the terminal back however the program ends: the shell's
// terminal modes, the signal handlers and the exit hooks. There is one terminal per process,
// so this is one set of globals; signal handlers can reach nothing else.
//
// Order of use: saveShellState() before the terminal's modes change; setResetBytes(),
// setGiveBack() and installSignalHandlers() once the program's modes are set; disarm() when
// the terminal has been given back the normal way.
namespace nivoru::terminal_restore {

// Takes the terminal modes of standard input and output and every signal action that is
// about to change.
void saveShellState();
// Takes the terminal modes again (after a stop: the shell may have changed them), and puts
// them back.
void saveShellModes();
void putBackShellModes();

// The bytes that undo what the program did to the terminal (attributes, colours, cursor,
// keypad, alternate screen), sent by a dying process without calling into any library. May be
// called again whenever they change, also while the handlers are installed. At most
// kResetCapacity bytes are kept.
inline constexpr std::size_t kResetCapacity = 4096;
void setResetBytes(std::string_view bytes);

// What exit() and std::terminate call to give the terminal back properly; nullptr for none.
void setGiveBack(void (*giveBack)() noexcept);

// Installs the handlers: a quit signal (SIGTERM, SIGHUP, SIGINT, SIGQUIT) writes its number to
// `wakeFd` for the wait to act on (a second one ends the process at once); so do SIGWINCH and
// SIGTSTP; a fatal one sends the reset bytes, puts the shell's modes back and lets the signal
// take its course. A signal ignored on purpose (nohup) stays so.
void installSignalHandlers(int wakeFd);

// Forgets the wake descriptor and the reset bytes and puts back every original signal action.
void disarm();

// Puts back every original signal action (also after a failed start).
void putBackSignalActions();

// Stops the process as SIGTSTP would have (the terminal already given back); returns once it
// is continued.
void stopNow();

// What the signal numbers written to the wake descriptor ask for.
struct WakeSignals {
  int quit = 0;  // the last quit signal, or 0
  bool resized = false;
  bool stopped = false;  // SIGTSTP: stop, the terminal given back meanwhile
  friend bool operator==(const WakeSignals&, const WakeSignals&) = default;
};
WakeSignals wakeSignalsOf(std::string_view bytes);
// Reads every byte waiting on the (non-blocking) wake descriptor.
WakeSignals takeWakeSignals(int wakeFd);

// The way out a quit signal asks for: 128 + its number, as if it had ended the process.
QuitRequested quitRequestedBy(int signal);

}  // namespace nivoru::terminal_restore
