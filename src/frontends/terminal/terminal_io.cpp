// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_io.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace nivoru::terminal_io {
namespace {

// Does the system calls on the terminal: sets its modes, writes and reads bytes, measures it and
// waits for input. A caller waits with waitForInput or inputBefore and then takes the bytes with
// receive. Calls interrupted by a signal are tried again, and nothing is remembered between calls.
// Sizes from the environment count only when the whole value is a number from 1 to 9999; otherwise
// they are 0, which terminalSize takes as unknown.
int environmentNumber(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return 0;
  char* end = nullptr;
  const long number = std::strtol(value, &end, 10);
  return end != value && *end == '\0' && number > 0 && number < 10000 ? static_cast<int>(number)
                                                                      : 0;
}

bool sameTerminal(int a, int b) {
  // Device numbers are compared, so separate opens of one terminal match. If fstat fails the
  // answer is false, and enterProgramModes then sets both descriptors.
  struct stat first {};
  struct stat second {};
  return fstat(a, &first) == 0 && fstat(b, &second) == 0 && first.st_rdev == second.st_rdev;
}

void setProgramModes(int fd) {
  termios modes{};
  if (tcgetattr(fd, &modes) != 0) return;
  const termios wanted = programModes(modes);
  // TCSADRAIN lets output already written leave under the old modes and, unlike TCSAFLUSH, keeps
  // keys typed ahead.
  tcsetattr(fd, TCSADRAIN, &wanted);
}

}  // namespace

termios programModes(termios shell) {
  shell.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | BRKINT | PARMRK);
  // Without ONLCR a line feed only moves down, so text that starts a new line has to send "\r\n".
  shell.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
  // With ISIG off, Ctrl+C arrives as a byte to be read instead of raising SIGINT.
  shell.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
  shell.c_lflag |= NOFLSH;
  shell.c_cc[VMIN] = 1;
  shell.c_cc[VTIME] = 0;
  return shell;
}

void enterProgramModes() {
  setProgramModes(STDOUT_FILENO);
  if (!sameTerminal(STDIN_FILENO, STDOUT_FILENO)) setProgramModes(STDIN_FILENO);
}

void send(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Another program made the terminal non-blocking: wait until it takes more.
      pollfd out{STDOUT_FILENO, POLLOUT, 0};
      if (poll(&out, 1, -1) >= 0 || errno == EINTR) continue;
      return;
    }
    // Any other failure drops the rest silently, so a terminal that is gone does not keep the
    // caller from its remaining clean-up.
    if (written <= 0) return;
    done += static_cast<std::size_t>(written);
  }
}

// False means end of input or a read error. True can come with nothing appended, and input beyond
// 4096 bytes waits for the next call.
bool receive(std::string& bytes) {
  std::array<char, 4096> chunk{};
  for (;;) {
    const ssize_t count = read(STDIN_FILENO, chunk.data(), chunk.size());
    if (count > 0) {
      bytes.append(chunk.data(), static_cast<std::size_t>(count));
      return true;
    }
    if (count < 0 && errno == EINTR) continue;
    // Nothing there after all (another program made it non-blocking): still connected.
    return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
}

Size terminalSize(int lines, int columns) {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    return {size.ws_row, size.ws_col};
  }
  Size result{environmentNumber("LINES"), environmentNumber("COLUMNS")};
  // Rows and columns fall back separately: LINES=50 with no COLUMNS and no usable argument gives
  // 50 x 80.
  if (result.rows <= 0) result.rows = lines > 0 ? lines : 24;
  if (result.columns <= 0) result.columns = columns > 0 ? columns : 80;
  return result;
}

Ready waitForInput(int wakeFd, int timeoutMs) {
  for (;;) {
    std::array<pollfd, 2> fds = {{{STDIN_FILENO, POLLIN, 0}, {wakeFd, POLLIN, 0}}};
    const int ready = poll(fds.data(), fds.size(), timeoutMs);
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
    }
    if (ready == 0) return Ready::Timeout;
    // Looked at before the input, so waiting keys cannot hold up a signal. The wake descriptor is
    // not read here.
    if ((fds[1].revents & POLLIN) != 0) return Ready::Signal;
    const short input = fds[0].revents;
    if ((input & POLLNVAL) != 0) return Ready::HungUp;
    // A hang-up counts as input so that bytes still queued are read first; receive then reports
    // the end.
    if ((input & (POLLIN | POLLHUP | POLLERR)) != 0) return Ready::Input;
  }
}

bool inputBefore(std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    // Worked out anew on each pass, so interruptions do not extend the wait. Rounding up makes 0.3
    // ms a wait of 1 ms instead of an early false.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd in{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&in, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    return ready > 0;
  }
}

}  // namespace nivoru::terminal_io
