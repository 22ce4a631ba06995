// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <termios.h>

#include <chrono>
#include <string>
#include <string_view>

// The terminal on standard input and output as a device: its modes, its size, bytes in and
// out, and the wait for either the terminal or a signal. Nothing here knows what the bytes
// mean.
namespace nivoru::terminal_io {

// The modes the program runs in, from the shell's: raw, so that Ctrl+C and Ctrl+Z arrive as
// bytes and the terminal's own signals stay out of the way; no echo; CR left as it is typed
// and LF sent as it is written (the encoder places every cell itself); no flush of the input
// on an interrupt; reads that return as soon as a byte is there.
termios programModes(termios shell);

// Puts standard input and output in programModes of the modes they have now.
void enterProgramModes();

// Writes all of `bytes` to standard output, waiting where the terminal takes them slowly. A
// terminal that has gone away takes nothing more; the wait for a key notices it.
void send(std::string_view bytes);

// Reads what standard input holds into `bytes` (appended). False when the terminal has hung
// up (end of input or an error).
bool receive(std::string& bytes);

// The terminal's size: what it says, else LINES and COLUMNS, else the entry's (`lines`,
// `columns`), else 24 x 80.
struct Size {
  int rows = 0;
  int columns = 0;
};
Size terminalSize(int lines, int columns);

// Waits, with no busy waiting, until standard input has something (or has hung up), a signal
// has written to `wakeFd`, or `timeoutMs` have passed (-1: no limit).
enum class Ready { Input, Signal, Timeout, HungUp };
Ready waitForInput(int wakeFd, int timeoutMs);

// Waits until `deadline` at most for input alone; whether it came.
bool inputBefore(std::chrono::steady_clock::time_point deadline);

}  // namespace nivoru::terminal_io
