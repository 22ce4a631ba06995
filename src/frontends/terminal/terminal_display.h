// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <memory>
#include <optional>

#include "screen/display.h"

namespace nivoru {

// The program's screen in a terminal. Terminfo describes the terminal (TerminalProfile), the
// frame encoder writes exactly the cells that changed, ColourState gives the palette's colours
// as exactly as the terminal allows, and KeyDecoder reads the keys. The 80 x 30 cells sit
// centred in a larger terminal whose margin takes the background colour; each shows what
// the surface says it shows. A terminal smaller than 80 x 30 shows a message instead until
// it is enlarged (ESC there ends the program). While a reply is read the terminal's cursor
// stands where the next character goes, in the reply's colour where the terminal lets that
// colour be put back afterwards.
//
// The terminal is asked once, when the first frame is drawn, for the colours it would have
// changed and for its cursor's colour; its replies are taken out of the input before the keys
// are read. Only where the answer can change the colours of the first frame is it waited
// for, and then for at most 100 ms.
//
// One may exist at a time. The destructor leaves the terminal as it was found; so do a quit
// signal (SIGTERM, SIGHUP, SIGINT, SIGQUIT: the wait for a key throws QuitRequested with
// 128 + the signal's number, and unwinding reaches the destructor), std::terminate, exit()
// and a crash. SIGTSTP gives the terminal back while the program is stopped, and takes it
// again, the whole screen drawn anew, when it goes on.
class TerminalDisplay : public Display {
 public:
  // Throws std::runtime_error when standard input or output is not a terminal, or when
  // terminfo cannot drive it.
  TerminalDisplay();
  ~TerminalDisplay() override;
  TerminalDisplay(const TerminalDisplay&) = delete;
  TerminalDisplay& operator=(const TerminalDisplay&) = delete;

  void setTextCursor(std::optional<CellPosition> cell) override;
  void present(const Surface& surface, const Palette& palette) override;
  Key waitKey() override;

  // Gives the terminal back now (the destructor does it otherwise); later calls do nothing.
  void restore() noexcept;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace nivoru
