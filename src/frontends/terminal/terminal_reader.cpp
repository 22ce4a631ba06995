// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_reader.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "frontends/terminal/terminal_io.h"

namespace nivoru {
namespace {

// How long a late answer is still looked for among the keys (over a slow link the replies
// may come after the first frame).
constexpr auto kLateReplies = std::chrono::seconds(3);
// A lone ESC read while replies are awaited may begin one: it waits this long for the rest.
constexpr int kHeldEscapeMs = 30;

}  // namespace

TerminalReader::TerminalReader(const std::vector<KeySequence>& keys, CharacterReader readCharacter,
                               std::function<void()> onReplies)
    : keys_(keys, std::move(readCharacter)), onReplies_(std::move(onReplies)) {
  int fds[2] = {-1, -1};
  // Both ends are non-blocking: a signal handler writing to a full pipe returns at once, and
  // takeWakeSignals() can read until the pipe is empty without hanging.
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  }
  wakeRead_ = fds[0];
  wakeWrite_ = fds[1];
}

TerminalReader::~TerminalReader() {
  close(wakeRead_);
  close(wakeWrite_);
}

void TerminalReader::ask(std::string& out, const std::vector<int>& entries, bool cursor) {
  out += terminalQueries(entries, cursor);
  replies_.expect();
  // Only the first question starts the clock. Every bound is counted from it, so asking again does
  // not push a deadline back.
  if (!asked_) askedAt_ = Clock::now();
  asked_ = true;
}

// Bytes go through the reply reader first and only what it gives back reaches the key decoder.
// False means that nothing could be received: awaitReplies() then just stops, while next() takes
// it as a hang-up.
bool TerminalReader::readTerminal() {
  std::string bytes;
  if (!terminal_io::receive(bytes)) return false;
  const int before = replies_.report().replies;
  keys_.take(replies_.take(bytes));
  // Comparing counts gives one call for a read, however many replies it held, and none for a read
  // of keys alone.
  if (replies_.report().replies != before) onReplies_();
  return true;
}

void TerminalReader::awaitReplies(std::chrono::milliseconds bound) {
  if (!asked_) return;
  // Keys typed during this wait are not lost: readTerminal() queues them in keys_ for next().
  while (replies_.expecting() && terminal_io::inputBefore(askedAt_ + bound)) {
    if (!readTerminal()) break;
  }
}

void TerminalReader::watchReplies(std::chrono::milliseconds bound) {
  if (asked_) watchedUntil_ = askedAt_ + bound;
}

bool TerminalReader::awaitResize(std::chrono::milliseconds bound,
                                 const std::function<bool()>& grown) {
  const Clock::time_point until = Clock::now() + bound;
  terminal_restore::WakeSignals others;
  bool done = false;
  while (!done) {
    // Rounded up, so that 0.4 ms left polls for 1 ms; cut down to 0 it would end the wait early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    pollfd wake{wakeRead_, POLLIN, 0};
    if (left.count() <= 0) break;
    const int ready = poll(&wake, 1, static_cast<int>(left.count()));
    // The time left is worked out again on each turn, so interruptions do not lengthen the wait.
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    // This empties the pipe, so signals other than the resize must be remembered here or next()
    // would never see them.
    const terminal_restore::WakeSignals signals = terminal_restore::takeWakeSignals(wakeRead_);
    if (signals.quit != 0) others.quit = signals.quit;
    others.stopped = others.stopped || signals.stopped;
    // A resize that grown() refuses keeps the loop waiting; a quit signal ends it at once.
    done = (signals.resized && grown()) || signals.quit != 0;
  }
  // Put back for next() what was not the resize.
  std::string back;
  // One byte holding the signal number, the form the handlers write, so takeWakeSignals() reads it
  // back the same way.
  if (others.quit != 0) back += static_cast<char>(others.quit);
  if (others.stopped) back += static_cast<char>(SIGTSTP);
  if (!back.empty() && write(wakeWrite_, back.data(), back.size()) < 0) {
    // A full pipe already holds a wake-up.
  }
  return done && others.quit == 0;
}

void TerminalReader::endLateReplies() {
  if (replies_.expecting() && Clock::now() - askedAt_ >= kLateReplies) {
    keys_.take(replies_.stopExpecting());
  }
}

// The shortest concern comes first: bytes held by the reply reader, then a key sequence still
// open, then the deadline for replies. With none of these the result is -1, a wait without a time
// limit.
int TerminalReader::waitTimeout() const {
  if (replies_.holding()) return kHeldEscapeMs;
  if (keys_.holding()) return static_cast<int>(kKeyWait.count());
  if (!replies_.expecting()) return -1;
  const Clock::time_point until = watchedUntil_ ? *watchedUntil_ : askedAt_ + kLateReplies;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
  // A deadline already past would give zero or a negative number, which must not be mistaken for
  // the unlimited -1.
  return std::max(static_cast<int>(left.count()), 1);
}

// A hung-up terminal stays "readable" for ever, with nothing to read: after the keys still
// held, the wait ends, or it would spin instead of blocking.
void TerminalReader::hangUp() {
  // The order matters: held bytes must reach the decoder before it is told to stop waiting for
  // more.
  keys_.take(replies_.stopExpecting());
  keys_.stopWaiting();
  hungUp_ = true;
}

TerminalReader::Event TerminalReader::next(const std::function<void()>& beforeWaiting) {
  for (;;) {
    // Signals are looked at before queued keys, so a long paste cannot delay a quit or a resize.
    const terminal_restore::WakeSignals signals = terminal_restore::takeWakeSignals(wakeRead_);
    if (signals != terminal_restore::WakeSignals{}) return {Event::Kind::Signals, {}, signals};
    if (const auto input = keys_.next()) return {Event::Kind::Input, *input, {}};
    if (hungUp_) return {Event::Kind::HungUp, {}, {}};
    // Clearing the deadline before returning makes the event come once. If the replies are in, it
    // is Answered even when the deadline has passed too.
    if (watchedUntil_ && (!replies_.expecting() || Clock::now() >= *watchedUntil_)) {
      watchedUntil_.reset();
      return {replies_.expecting() ? Event::Kind::Due : Event::Kind::Answered, {}, {}};
    }
    beforeWaiting();
    endLateReplies();
    switch (terminal_io::waitForInput(wakeRead_, waitTimeout())) {
      case terminal_io::Ready::Signal: break;
      case terminal_io::Ready::Timeout:
        if (replies_.holding()) {
          // Bytes released here may be held again by the key decoder; a later timeout then ends
          // that wait through stopWaiting().
          keys_.take(replies_.flushHeld());
        } else {
          keys_.stopWaiting();
        }
        break;
      case terminal_io::Ready::Input:
        if (!readTerminal()) hangUp();
        break;
      case terminal_io::Ready::HungUp: hangUp(); break;
    }
  }
}

}  // namespace nivoru
