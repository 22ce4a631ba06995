// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontends/terminal/terminal_key_decoder.h"
#include "frontends/terminal/terminal_keys.h"
#include "frontends/terminal/terminal_replies.h"
#include "frontends/terminal/terminal_restore.h"

// Everything that comes from the terminal: the replies to the colour queries, taken out of the
// input first, then the keys typed, and the signals that wake the wait. The wait blocks in
// poll(): a lone ESC, or a reply cut short, is waited for with a timeout, never by spinning.
namespace nivoru {

class TerminalReader {
 public:
  // `onReplies` runs whenever a reply has been taken (a value to put back may have come).
  TerminalReader(const std::vector<KeySequence>& keys, CharacterReader readCharacter,
                 std::function<void()> onReplies);
  ~TerminalReader();
  TerminalReader(const TerminalReader&) = delete;
  TerminalReader& operator=(const TerminalReader&) = delete;

  // Where the signal handlers write.
  int wakeFd() const { return wakeWrite_; }

  // Adds the queries for `entries` (and the cursor's colour) to `out`, which goes ahead of
  // the frame in the same write: the answers describe the terminal before it.
  void ask(std::string& out, const std::vector<int>& entries, bool cursor);
  bool asked() const { return asked_; }
  bool expecting() const { return replies_.expecting(); }
  const TerminalReport& report() const { return replies_.report(); }

  // Reads the replies still awaited until `bound` after the first question at most.
  void awaitReplies(std::chrono::milliseconds bound);
  // Makes next() return an Answered event when the replies awaited are all in, or a Due one
  // at `bound` after the first question, whichever comes first (once).
  void watchReplies(std::chrono::milliseconds bound);

  // Waits, `bound` at most, for a change of size after which `grown` says yes; other signals
  // that come meanwhile wait for next(). Whether it grew.
  bool awaitResize(std::chrono::milliseconds bound, const std::function<bool()>& grown);

  struct Event {
    enum class Kind { Input, Signals, HungUp, Answered, Due };
    Kind kind = Kind::Input;
    TerminalInput input;
    terminal_restore::WakeSignals signals;
  };
  // The next signal or input, waiting for it where none is there yet (`beforeWaiting` runs
  // each time before the wait blocks). After a hang-up the keys still read come first.
  Event next(const std::function<void()>& beforeWaiting);

 private:
  using Clock = std::chrono::steady_clock;

  bool readTerminal();
  void endLateReplies();
  int waitTimeout() const;
  void hangUp();

  KeyDecoder keys_;
  ReplyReader replies_;
  std::function<void()> onReplies_;
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
  bool asked_ = false;
  Clock::time_point askedAt_{};
  std::optional<Clock::time_point> watchedUntil_;
  bool hungUp_ = false;
};

}  // namespace nivoru
