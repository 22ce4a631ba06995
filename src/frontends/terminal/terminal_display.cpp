// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_display.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "frontends/terminal/terminal_colours.h"
#include "frontends/terminal/terminal_keys.h"
#include "frontends/terminal/terminal_restore.h"

namespace nivoru {
namespace {

// The exit hook and std::terminate reach the one live terminal through this.
TerminalDisplay* gLive = nullptr;

void giveBackLive() noexcept {
  if (gLive != nullptr) gLive->restore();
}

std::string codeset() { return nl_langinfo(CODESET); }

// The person's locale. A plain C or POSIX locale (often just a terminal set up without one,
// in a container or over ssh) is replaced by C.UTF-8: the terminals that Nivoru meets are
// UTF-8 nearly always, and the screen keeps its box lines and accents. Another character set
// (Latin-1, say) is kept and the screen is sent in it.
std::string chooseLocale() {
  // Only the character set matters here; loading every other category slows the start.
  std::setlocale(LC_CTYPE, "");
  std::string name = codeset();
  if (name == "ANSI_X3.4-1968" && std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr) {
    return codeset();
  }
  return name;
}

// A terminfo string, empty when the terminal lacks it.
std::string capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return value;
}

// A terminfo string without parameters, as it is sent.
std::string plain(const char* name) { return expandTerminfo(capability(name), {}); }

bool flag(const char* name) { return tigetflag(name) > 0; }

// What gives the terminal back its own look: attributes and colours reset, the cursor shown,
// and the picture cleared where there is no alternate screen to leave, so that the shell does
// not go on over a blue screen.
std::string resetBytes(bool withColours) {
  std::string out = plain("sgr0");
  if (withColours) out += plain("oc");
  out += plain("cnorm");
  if (capability("rmcup").empty()) out += plain("clear");
  return out;
}

std::string terminalName() {
  const char* term = std::getenv("TERM");
  return term != nullptr ? term : "";
}

// What the common terminals send for the editing and function keys. A terminal often says it
// is another (TERM=xterm inside tmux, say), and its keys would then arrive as ESC and letters
// that act on their own; the ones the terminal's entry already names keep their meaning.
void defineCommonKeys() {
  struct Sequence {
    const char* bytes;
    int key;
  };
  static constexpr Sequence kSequences[] = {
      {"\x1b[1~", KEY_HOME},   {"\x1b[7~", KEY_HOME},   {"\x1b[H", KEY_HOME},
      {"\x1bOH", KEY_HOME},    {"\x1b[4~", KEY_END},    {"\x1b[8~", KEY_END},
      {"\x1b[F", KEY_END},     {"\x1bOF", KEY_END},     {"\x1b[2~", KEY_IC},
      {"\x1b[3~", KEY_DC},     {"\x1b[5~", KEY_PPAGE},  {"\x1b[6~", KEY_NPAGE},
      {"\x1bOP", KEY_F(1)},    {"\x1bOQ", KEY_F(2)},    {"\x1bOR", KEY_F(3)},
      {"\x1bOS", KEY_F(4)},    {"\x1b[11~", KEY_F(1)},  {"\x1b[12~", KEY_F(2)},
      {"\x1b[13~", KEY_F(3)},  {"\x1b[14~", KEY_F(4)},  {"\x1b[15~", KEY_F(5)},
      {"\x1b[17~", KEY_F(6)},  {"\x1b[18~", KEY_F(7)},  {"\x1b[19~", KEY_F(8)},
      {"\x1b[20~", KEY_F(9)},  {"\x1b[21~", KEY_F(10)}, {"\x1b[23~", KEY_F(11)},
      {"\x1b[24~", KEY_F(12)}, {"\x1b[[A", KEY_F(1)},   {"\x1b[[B", KEY_F(2)},
      {"\x1b[[C", KEY_F(3)},   {"\x1b[[D", KEY_F(4)},   {"\x1b[[E", KEY_F(5)},
      {"\x1b[Z", KEY_BTAB},    {"\x1b[A", KEY_UP},      {"\x1b[B", KEY_DOWN},
      {"\x1b[C", KEY_RIGHT},   {"\x1b[D", KEY_LEFT},    {"\x1bOA", KEY_UP},
      {"\x1bOB", KEY_DOWN},    {"\x1bOC", KEY_RIGHT},   {"\x1bOD", KEY_LEFT},
  };
  for (const Sequence& s : kSequences) {
    if (key_defined(s.bytes) == 0) define_key(s.bytes, s.key);
  }
}

// A colour level 0..1000, as initc takes it, from an 8-bit one.
int terminfoLevel(int eightBit) { return (eightBit * 1000 + 127) / 255; }

}  // namespace

TerminalDisplay::TerminalDisplay() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    throw std::runtime_error(
        "Nivoru necesita una terminal: la entrada o la salida estándar no es una terminal.");
  }
  if (gLive != nullptr) throw std::logic_error("only one terminal display may exist at a time");

  characters_ = std::make_unique<CharacterSet>(chooseLocale());
  terminal_restore::saveShellState();
  // The size comes from the terminal, also after a resize, even when LINES and COLUMNS are set.
  use_tioctl(TRUE);
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    terminal_restore::putBackSignalActions();
    throw std::runtime_error("No se puede usar esta terminal (TERM=" + terminalName() + ").");
  }
  set_term(screen_);
  active_ = true;
  gLive = this;
  terminal_restore::setGiveBack(giveBackLive);

  try {
    // ncurses accepts a terminal that cannot place the cursor (TERM=dumb), but the cells would
    // run together on one line and the program would seem stuck.
    TerminalStrings strings;
    strings.cursorAddress = capability("cup");
    if (strings.cursorAddress.empty()) {
      throw std::runtime_error("No se puede usar esta terminal (TERM=" + terminalName() +
                               "): no sitúa el cursor.");
    }
    strings.setForeground = capability("setaf");
    strings.setBackground = capability("setab");
    strings.resetAttributes = plain("sgr0");
    strings.bold = plain("bold");
    strings.reverse = plain("rev");
    strings.clearScreen = plain("clear");
    strings.showCursor = plain("cnorm");
    strings.hideCursor = plain("civis");
    strings.erasesInBackground = flag("bce");
    strings.lastCellScrolls = flag("am") && !flag("xenl");
    encoder_ = std::make_unique<FrameEncoder>(strings, characters_->glyphBytes());

    // Raw, so that Ctrl+C arrives as a key and the terminal's own signals stay out of the way.
    raw();
    noecho();
    nonl();
    input_ = newpad(1, 1);
    if (input_ == nullptr) throw std::runtime_error("newpad failed");
    intrflush(input_, FALSE);
    keypad(input_, TRUE);
    meta(input_, TRUE);
    // Reads never wait: the waiting happens in poll(), where signals can wake it.
    nodelay(input_, TRUE);
    // ESC alone has to reach the menus promptly, not after ncurses' default second.
    set_escdelay(25);
    defineCommonKeys();
    setUpColours();

    terminal_restore::setResetBytes(resetBytes(true) + plain("rmkx") + plain("rmcup"));

    int fds[2] = {-1, -1};
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
      throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    wakeRead_ = fds[0];
    wakeWrite_ = fds[1];
    ncursesWatchesResize_ = terminal_restore::installSignalHandlers(wakeWrite_);

    send(encoder_->hideCursor());
    encoder_->setTerminalSize(LINES, COLS);
    tooSmall_ = !encoder_->screenFits();
    if (tooSmall_) showTooSmall();
  } catch (...) {
    restore();
    throw;
  }
}

TerminalDisplay::~TerminalDisplay() { restore(); }

void TerminalDisplay::send(const std::string& bytes) {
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
    // A terminal that has gone away takes nothing more; the wait for a key notices it.
    if (written <= 0) return;
    done += static_cast<std::size_t>(written);
  }
}

void TerminalDisplay::restore() noexcept {
  if (!active_) return;
  active_ = false;
  if (gLive == this) gLive = nullptr;
  try {
    std::string out = resetBytes(!resetColours_.empty() && !redefined_.empty());
    if (resetColours_.empty()) {
      // Nothing resets them all: put back xterm's standard values, the nearest to the truth
      // for every terminal that has these entries.
      for (const int index : redefined_) {
        const TrueColour standard = xtermColour(index);
        out += expandTerminfo(redefine_,
                              {index, terminfoLevel(standard.red), terminfoLevel(standard.green),
                               terminfoLevel(standard.blue)});
      }
    }
    send(out);
  } catch (...) {
    // Out of memory while giving back: endwin still resets the modes.
  }
  // ncurses does not know where the encoder left the cursor; this tells it.
  mvcur(-1, -1, LINES - 1, 0);
  endwin();
  terminal_restore::disarm();
  if (wakeRead_ >= 0) close(wakeRead_);
  if (wakeWrite_ >= 0) close(wakeWrite_);
  wakeRead_ = -1;
  wakeWrite_ = -1;
  if (input_ != nullptr) delwin(input_);
  input_ = nullptr;
  delscreen(screen_);
  screen_ = nullptr;
}

void TerminalDisplay::setUpColours() {
  colourMode_ = ColourMode::Monochrome;
  terminalColours_ = tigetnum("colors");
  if (capability("setaf").empty() || capability("setab").empty() || terminalColours_ < 8) return;
  redefine_ = capability("initc");
  resetColours_ = capability("oc");
  if (flag("ccc") && !redefine_.empty() && terminalColours_ >= 16) {
    colourMode_ = ColourMode::Redefined;
  } else if (terminalColours_ >= 0x1000000) {
    colourMode_ = ColourMode::Direct;
  } else {
    colourMode_ = ColourMode::Mapped;
  }
}

void TerminalDisplay::applyPalette() {
  std::array<TerminalInk, 16> inks{};
  int background = -1;
  switch (colourMode_) {
    case ColourMode::Monochrome: inks[colour::kHighlight].reverse = true; break;
    case ColourMode::Redefined: {
      const std::array<int, 16> slots = colourSlots(palette_, terminalColours_);
      std::string out;
      for (std::size_t i = 0; i < slots.size(); ++i) {
        const TrueColour c{eightBitLevel(palette_[i].red), eightBitLevel(palette_[i].green),
                           eightBitLevel(palette_[i].blue)};
        out += expandTerminfo(redefine_, {slots[i], terminfoLevel(c.red), terminfoLevel(c.green),
                                          terminfoLevel(c.blue)});
        if (std::find(redefined_.begin(), redefined_.end(), slots[i]) == redefined_.end()) {
          redefined_.push_back(slots[i]);
        }
        inks[i] = {slots[i]};
      }
      send(out);
      background = slots[0];
      break;
    }
    case ColourMode::Direct:
      for (std::size_t i = 0; i < inks.size(); ++i) inks[i] = {directColour(palette_[i])};
      background = directColour(palette_[0]);
      break;
    case ColourMode::Mapped:
      if (terminalColours_ >= 256) {
        const std::array<int, 16> mapped = mapPalette(palette_, 256);
        for (std::size_t i = 0; i < inks.size(); ++i) inks[i] = {mapped[i]};
        background = mapped[0];
      } else {
        const RoleColours roles = roleColours(palette_, terminalColours_);
        inks = roles.inks;
        background = roles.background;
      }
      break;
  }
  encoder_->setColours(inks, background);
}

void TerminalDisplay::present(const Surface& surface, const Palette& palette) {
  if (!active_) return;
  if (!havePalette_ || palette != palette_) {
    palette_ = palette;
    havePalette_ = true;
    applyPalette();
  }
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      frame_[std::size_t(row - 1) * kColumns + (column - 1)] =
          visibleCell(viewCell(surface, row, column), palette_);
    }
  }
  haveFrame_ = true;
  if (tooSmall_) return;
  std::string out = encoder_->encode(frame_);
  if (out.empty()) return;
  // A cursor left visible would be seen running over the cells as they are drawn.
  if (cursorShownAt_) {
    out.insert(0, encoder_->hideCursor());
    cursorShownAt_.reset();
  }
  send(out);
}

void TerminalDisplay::setTextCursor(std::optional<CellPosition> cell) { textCursor_ = cell; }

void TerminalDisplay::updateCursor() {
  const bool wanted = textCursor_.has_value() && !tooSmall_ && haveFrame_;
  if (wanted) {
    if (cursorShownAt_ != textCursor_) {
      send(encoder_->showCursorAt(*textCursor_));
      cursorShownAt_ = textCursor_;
    }
  } else if (cursorShownAt_) {
    send(encoder_->hideCursor());
    cursorShownAt_.reset();
  }
}

void TerminalDisplay::showTooSmall() {
  const auto number = [](int n) {
    std::u32string digits;
    for (const char c : std::to_string(n)) digits += static_cast<char32_t>(c);
    return digits;
  };
  const std::u32string message =
      U"La ventana es demasiado pequeña: Nivoru necesita 80\u00A0×\u00A030 caracteres (ahora " +
      number(COLS) + U"\u00A0×\u00A0" + number(LINES) + U").";
  std::string out;
  if (cursorShownAt_) {
    out += encoder_->hideCursor();
    cursorShownAt_.reset();
  }
  out += encoder_->message(message, [this](char32_t c) {
    return c == U'\u00A0' ? std::string(" ") : characters_->bytesOf(c);
  });
  send(out);
}

void TerminalDisplay::handleResize() {
  encoder_->setTerminalSize(LINES, COLS);
  tooSmall_ = !encoder_->screenFits();
  if (tooSmall_) {
    showTooSmall();
    return;
  }
  cursorShownAt_.reset();
  std::string out = encoder_->hideCursor();
  // The message, or whatever the terminal made of the old picture, is cleared away.
  if (haveFrame_) {
    out += encoder_->encode(frame_);
  } else {
    out += encoder_->message(U"", [](char32_t) { return std::string(); });
  }
  send(out);
}

void TerminalDisplay::takeWakeSignals() {
  int quitSignal = 0;
  bool resized = false;
  std::array<unsigned char, 64> bytes{};
  for (;;) {
    const ssize_t count = read(wakeRead_, bytes.data(), bytes.size());
    if (count <= 0) break;
    for (ssize_t i = 0; i < count; ++i) {
      const int signo = bytes[static_cast<std::size_t>(i)];
      if (signo == SIGWINCH) {
        resized = true;
      } else {
        quitSignal = signo;
      }
    }
  }
  if (quitSignal != 0) {
    throw QuitRequested(128 + quitSignal,
                        quitSignal == SIGHUP ? "the terminal hung up" : "ended by a signal");
  }
  if (resized && !ncursesWatchesResize_) {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
      resize_term(size.ws_row, size.ws_col);
    }
    handleResize();
  }
}

std::optional<Key> TerminalDisplay::readPending() {
  if (!active_) throw QuitRequested(1, "the terminal was given back");
  takeWakeSignals();
  for (;;) {
    wint_t value = 0;
    const int answer = wget_wch(input_, &value);
    if (answer == ERR) return std::nullopt;
    const TerminalInput input =
        translateTerminalInput(answer == KEY_CODE_YES, static_cast<std::uint32_t>(value));
    switch (input.kind) {
      case TerminalInputKind::Quit: throw QuitRequested(kInterruptStatus, "Ctrl+C");
      case TerminalInputKind::Resize: handleResize(); break;
      case TerminalInputKind::KeyPress:
        // Keys typed while the message asks for a larger terminal would act unseen.
        if (!tooSmall_) return input.key;
        break;
      case TerminalInputKind::Nothing: break;
    }
  }
}

Key TerminalDisplay::waitKey() {
  for (;;) {
    if (auto key = readPending()) return *key;
    updateCursor();
    std::array<pollfd, 2> fds = {{{STDIN_FILENO, POLLIN, 0}, {wakeRead_, POLLIN, 0}}};
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
    }
    const short input = fds[0].revents;
    if ((fds[1].revents & POLLIN) != 0) continue;  // a signal: readPending acts on it
    // A hung-up terminal stays "readable" for ever: after the keys still queued, the wait
    // ends, or it would spin instead of blocking.
    const bool hungUp = (input & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    int pending = 0;
    const bool endOfInput =
        (input & POLLIN) != 0 && (ioctl(STDIN_FILENO, FIONREAD, &pending) != 0 || pending == 0);
    if (hungUp || endOfInput) {
      if (auto key = readPending()) return *key;
      throw QuitRequested(128 + SIGHUP, "the terminal hung up");
    }
  }
}

}  // namespace nivoru
