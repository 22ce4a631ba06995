// SPDX-License-Identifier: GPL-2.0-or-later
#include <algorithm>
#include <string>

#include "frontends/terminal/terminal_display_impl.h"
#include "frontends/terminal/terminal_messages.h"

namespace nivoru {
namespace {

// xterm's window operation that resizes the text area (CSI 8 ; rows ; columns t).
std::string resizeRequest(terminal_io::Size size) {
  return "\x1b[8;" + std::to_string(size.rows) + ";" + std::to_string(size.columns) + "t";
}

bool sameSize(terminal_io::Size a, terminal_io::Size b) {
  return a.rows == b.rows && a.columns == b.columns;
}

}  // namespace

// Once, and only where the terminal grows its window when asked: to 80 x 30, never smaller
// than it is in either direction. The start waits for it (200 ms at most); the size is put
// back at exit where the program changed it and it is still so.
void TerminalDisplay::Impl::askToGrow() {
  const terminal_io::Size before = size_;
  const terminal_io::Size wanted{std::max(before.rows, kRows), std::max(before.columns, kColumns)};
  terminal_io::send(resizeRequest(wanted));
  reader_.awaitResize(kGrowBound, [this] {
    size_ = terminal_io::terminalSize(profile_.lines, profile_.columns);
    return size_.rows >= kRows && size_.columns >= kColumns;
  });
  size_ = terminal_io::terminalSize(profile_.lines, profile_.columns);
  encoder_.setTerminalSize(size_.rows, size_.columns);
  tooSmall_ = !encoder_.screenFits();
  if (sameSize(size_, before)) return;
  sizeRestore_ = resizeRequest(before);
  grownTo_ = size_;
  updateResetBytes();
}

std::string TerminalDisplay::Impl::sizeRestoreText() const {
  if (sizeRestore_.empty()) return {};
  const terminal_io::Size now = terminal_io::terminalSize(profile_.lines, profile_.columns);
  return sameSize(now, grownTo_) ? sizeRestore_ : std::string();
}

void TerminalDisplay::Impl::showTooSmall() {
  const std::u32string message = tooSmallMessage(size_.columns, size_.rows);
  std::string out;
  hideCursor(out);
  cursorDrawnAt_.reset();
  out += encoder_.message(message, [this](char32_t c) {
    return c == U'\u00A0' ? std::string(" ") : characters_.bytesOf(c);
  });
  terminal_io::send(out);
}

void TerminalDisplay::Impl::handleResize() {
  size_ = terminal_io::terminalSize(profile_.lines, profile_.columns);
  encoder_.setTerminalSize(size_.rows, size_.columns);
  tooSmall_ = !encoder_.screenFits();
  if (tooSmall_) {
    showTooSmall();
    return;
  }
  cursorShownAt_.reset();
  std::string out = encoder_.hideCursor();
  // The message, or whatever the terminal made of the old picture, is cleared away.
  if (haveFrame_) {
    out += encoder_.encode(shownFrame());
  } else {
    out += encoder_.message(U"", [](char32_t) { return std::string(); });
  }
  terminal_io::send(out);
}

// SIGTSTP: the terminal as it was found while the program is stopped, then taken again.
void TerminalDisplay::Impl::stop() {
  terminal_io::send(profile_.leaveText(colourRestore_, size_.rows));
  terminal_restore::putBackShellModes();
  terminal_restore::stopNow();
  // The person may have changed the shell's modes meanwhile; those are the ones to go back to.
  terminal_restore::saveShellModes();
  terminal_io::enterProgramModes();
  size_ = terminal_io::terminalSize(profile_.lines, profile_.columns);
  std::string out = profile_.enterText(size_.rows) + encoder_.hideCursor();
  if (havePalette_ && !paletteHeld_) {
    const PaletteSetting& setting = colours_.usePalette(palette_, reader_.report());
    out += setting.text;
    encoder_.setColours(setting.inks, setting.background);
  }
  colours_.cursorPutBack();
  cursorShownAt_.reset();
  terminal_io::send(out);
}

}  // namespace nivoru
