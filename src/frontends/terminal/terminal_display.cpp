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

// The longest wait for the terminal's answer, and how long a late answer is still looked for
// among the keys (over a slow link the replies may come after the first frame).
constexpr auto kAnswerBound = std::chrono::milliseconds(100);
constexpr auto kLateReplies = std::chrono::seconds(3);
// A lone ESC read while replies are awaited may begin one: it waits this long for the rest.
constexpr int kHeldEscapeMs = 30;

bool colourTermSaysDirect() {
  const char* value = std::getenv("COLORTERM");
  if (value == nullptr) return false;
  const std::string_view v(value);
  return v == "truecolor" || v == "24bit";
}

}  // namespace

TerminalDisplay::TerminalDisplay() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    throw std::runtime_error(
        "Nivoru necesita una terminal: la entrada o la salida estándar no es una terminal.");
  }
  if (gLive != nullptr) throw std::logic_error("only one terminal display may exist at a time");

  characters_ = std::make_unique<CharacterSet>(chooseLocale());
  // ncurses decodes the keys from a pipe that this display fills from the terminal, so that
  // the terminal's replies to the colour queries never reach it as keys.
  int keys[2] = {-1, -1};
  if (pipe2(keys, O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  }
  keysRead_ = fdopen(keys[0], "r");
  keysWrite_ = keys[1];
  if (keysRead_ == nullptr) {
    close(keys[0]);
    close(keys[1]);
    throw std::runtime_error(std::string("fdopen: ") + std::strerror(errno));
  }
  fcntl(keysWrite_, F_SETFL, fcntl(keysWrite_, F_GETFL) | O_NONBLOCK);
  terminal_restore::saveShellState();
  // The size comes from the terminal, also after a resize, even when LINES and COLUMNS are set.
  use_tioctl(TRUE);
  screen_ = newterm(nullptr, stdout, keysRead_);
  if (screen_ == nullptr) {
    terminal_restore::putBackSignalActions();
    std::fclose(keysRead_);
    close(keysWrite_);
    keysRead_ = nullptr;
    keysWrite_ = -1;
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

    updateResetBytes();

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

void TerminalDisplay::ask(const std::vector<int>& entries, bool cursor) {
  // Ahead of the frame, in the same write: the answers describe the terminal before it.
  unsent_ += terminalQueries(entries, cursor);
  replies_.expect();
  if (!asked_) askedAt_ = Clock::now();
  asked_ = true;
}

void TerminalDisplay::passKeys(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = write(keysWrite_, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    // A full pipe holds 64 KiB of keys that nobody has read yet: the rest can go.
    if (written <= 0) return;
    done += static_cast<std::size_t>(written);
  }
}

bool TerminalDisplay::readTerminal() {
  std::array<char, 4096> bytes{};
  for (;;) {
    const ssize_t count = read(STDIN_FILENO, bytes.data(), bytes.size());
    if (count > 0) {
      const int before = replies_.report().replies;
      passKeys(replies_.take(std::string_view(bytes.data(), static_cast<std::size_t>(count))));
      // A value to put back may have come.
      if (replies_.report().replies != before) updateResetBytes();
      return true;
    }
    if (count < 0 && errno == EINTR) continue;
    // Nothing there after all (another program made it non-blocking): still connected.
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
    return false;  // end of input or an error: the terminal has hung up
  }
}

void TerminalDisplay::collectReplies(Clock::time_point until) {
  while (replies_.expecting()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    if (left.count() <= 0) break;
    pollfd in{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&in, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    if (!readTerminal()) break;
  }
}

void TerminalDisplay::endLateReplies() {
  if (replies_.expecting() && Clock::now() - askedAt_ >= kLateReplies) {
    passKeys(replies_.stopExpecting());
  }
}

std::string TerminalDisplay::colourRestore() const {
  const TerminalReport& report = replies_.report();
  if (redefinesWithOsc4_ || redefined_.empty()) {
    return putBackColours(redefined_, cursorColourChanged_, report,
                          resetColours_.empty() ? std::string("\x1b]104\a") : resetColours_);
  }
  std::string out;
  if (!resetColours_.empty()) {
    out += resetColours_;
  } else {
    // Nothing resets them: put back xterm's standard values, the nearest to the truth for
    // every terminal that has these entries.
    for (const int index : redefined_) {
      const TrueColour standard = xtermColour(index);
      out +=
          expandTerminfo(redefine_, {index, terminfoLevel(standard.red),
                                     terminfoLevel(standard.green), terminfoLevel(standard.blue)});
    }
  }
  return out + putBackColours({}, cursorColourChanged_, report, "");
}

// What gives the terminal back its own look: attributes and colours reset, the cursor shown,
// and the picture cleared where there is no alternate screen to leave, so that the shell does
// not go on over a blue screen.
void TerminalDisplay::updateResetBytes() {
  std::string colours = colourRestore();
  std::string rest = plain("cnorm");
  if (capability("rmcup").empty()) rest += plain("clear");
  rest += plain("rmkx") + plain("rmcup");
  // Cut short, a colour command would swallow everything after it: past the room kept, the
  // resets of them all stand in for the values read.
  if (plain("sgr0").size() + colours.size() + rest.size() > terminal_restore::kResetCapacity) {
    colours = redefinesWithOsc4_ ? "\x1b]104\a" + resetCursorColour() : resetColours_;
  }
  terminal_restore::setResetBytes(plain("sgr0") + colours + rest);
}

void TerminalDisplay::restore() noexcept {
  if (!active_) return;
  active_ = false;
  if (gLive == this) gLive = nullptr;
  try {
    // The values to put back may still be on their way.
    if (replies_.expecting() && asked_) collectReplies(askedAt_ + kAnswerBound);
    std::string out = plain("sgr0") + colourRestore() + plain("cnorm");
    if (capability("rmcup").empty()) out += plain("clear");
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
  if (keysRead_ != nullptr) std::fclose(keysRead_);
  if (keysWrite_ >= 0) close(keysWrite_);
  keysRead_ = nullptr;
  keysWrite_ = -1;
}

void TerminalDisplay::setUpColours() {
  colourMode_ = ColourMode::Monochrome;
  terminalColours_ = tigetnum("colors");
  terminfoSetForeground_ = capability("setaf");
  terminfoSetBackground_ = capability("setab");
  redefine_ = capability("initc");
  resetColours_ = plain("oc");
  redefinesWithOsc4_ = redefine_.starts_with("\x1b]4;");
  cursorCommands_ = !capability("Cs").empty() && !capability("Cr").empty();
  const bool hasColours = !terminfoSetForeground_.empty() && !terminfoSetBackground_.empty();
  if (hasColours && terminalColours_ >= 8) {
    if (flag("ccc") && !redefine_.empty() && terminalColours_ >= 16) {
      colourMode_ = ColourMode::Redefined;
      slotCandidates_ = terminalColours_ >= 256 ? 256 : 16;
    } else if (terminalColours_ >= 0x1000000) {
      colourMode_ = ColourMode::Direct;
    } else {
      colourMode_ = ColourMode::Mapped;
    }
  }
  if (colourMode_ != ColourMode::Redefined && colourMode_ != ColourMode::Direct &&
      colourTermSaysDirect()) {
    colourMode_ = ColourMode::Direct;
    encoder_->setColourCommands(colour_commands::kDirectForeground,
                                colour_commands::kDirectBackground);
  }
}

// Once, with the first palette: where the terminal's entry already promises the palette's own
// colours, the terminal is asked only what to put back, and the frame does not wait for the
// answer; otherwise the answer may offer better colours than the entry, and is waited for.
void TerminalDisplay::chooseColours() {
  coloursChosen_ = true;
  if (colourMode_ == ColourMode::Redefined) {
    std::vector<int> entries;
    if (redefinesWithOsc4_) {
      const std::array<int, 16> slots = colourSlots(palette_, slotCandidates_);
      entries.assign(slots.begin(), slots.end());
    }
    ask(entries, true);
    return;
  }
  if (colourMode_ == ColourMode::Direct) {
    ask({}, true);
    return;
  }
  const std::array<int, 16> wide = colourSlots(palette_, 256);
  std::vector<int> entries(wide.begin(), wide.end());
  for (int i = 0; i < 16; ++i) {
    if (std::find(entries.begin(), entries.end(), i) == entries.end()) entries.push_back(i);
  }
  ask(entries, true);
  send(unsent_);
  unsent_.clear();
  collectReplies(askedAt_ + kAnswerBound);
  const TerminalReport& report = replies_.report();
  const auto known = [&report](auto first, auto last) {
    return std::all_of(first, last, [&report](int entry) {
      return report.entries[static_cast<std::size_t>(entry)].has_value();
    });
  };
  std::array<int, 16> ansi{};
  for (int i = 0; i < 16; ++i) ansi[static_cast<std::size_t>(i)] = i;
  if (known(wide.begin(), wide.end())) {
    slotCandidates_ = 256;
  } else if (known(ansi.begin(), ansi.end())) {
    slotCandidates_ = 16;
  } else {
    return;
  }
  // It answers for every entry it would be asked to change: it can change them.
  colourMode_ = ColourMode::Redefined;
  redefinesWithOsc4_ = true;
  if (terminalColours_ < slotCandidates_ || terminfoSetForeground_.empty()) {
    encoder_->setColourCommands(colour_commands::kIndexedForeground,
                                colour_commands::kIndexedBackground);
  }
}

void TerminalDisplay::applyPalette() {
  if (!coloursChosen_) chooseColours();
  std::array<TerminalInk, 16> inks{};
  int background = -1;
  entries_.fill(-1);
  switch (colourMode_) {
    case ColourMode::Monochrome: inks[colour::kHighlight].reverse = true; break;
    case ColourMode::Redefined: {
      const std::array<int, 16> slots = colourSlots(palette_, slotCandidates_);
      const TerminalReport& report = replies_.report();
      // Entries met for the first time are asked about before they change, in the same write.
      std::vector<int> unknown;
      for (const int slot : slots) {
        if (redefinesWithOsc4_ && !report.entries[static_cast<std::size_t>(slot)] &&
            std::find(redefined_.begin(), redefined_.end(), slot) == redefined_.end() &&
            (!report.answered || report.answeredColours)) {
          unknown.push_back(slot);
        }
      }
      if (!unknown.empty() && asked_) ask(unknown, false);
      std::string out;
      for (std::size_t i = 0; i < slots.size(); ++i) {
        const TrueColour c = trueColourOf(palette_[i]);
        out += redefinesWithOsc4_
                   ? setEntry(slots[i], c)
                   : expandTerminfo(redefine_, {slots[i], terminfoLevel(c.red),
                                                terminfoLevel(c.green), terminfoLevel(c.blue)});
        if (std::find(redefined_.begin(), redefined_.end(), slots[i]) == redefined_.end()) {
          redefined_.push_back(slots[i]);
        }
        inks[i] = {slots[i]};
        entries_[i] = slots[i];
      }
      unsent_ += out;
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
        entries_ = mapped;
        background = mapped[0];
      } else {
        ShownColours shown{};
        std::copy_n(replies_.report().entries.begin(), shown.size(), shown.begin());
        const RoleColours roles = roleColours(palette_, terminalColours_, shown);
        inks = roles.inks;
        background = roles.background;
      }
      break;
  }
  inks_ = inks;
  encoder_->setColours(inks, background);
  updateResetBytes();
}

std::optional<TrueColour> TerminalDisplay::shownColour(int attribute) const {
  const auto index = static_cast<std::size_t>(attribute & 15);
  switch (colourMode_) {
    case ColourMode::Monochrome: return std::nullopt;
    case ColourMode::Redefined:
    case ColourMode::Direct: return trueColourOf(palette_[index]);
    case ColourMode::Mapped:
      if (entries_[index] >= 0) return xtermColour(entries_[index]);
      break;
  }
  const TerminalInk ink = inks_[index];
  if (ink.foreground < 0) return std::nullopt;
  // A bold colour of 8 is drawn bright by most terminals.
  const int entry = ink.foreground + (ink.bold && ink.foreground < 8 ? 8 : 0);
  const auto& reported = replies_.report().entries[static_cast<std::size_t>(entry)];
  return reported ? *reported : xtermColour(entry);
}

TerminalDisplay::CursorColouring TerminalDisplay::cursorColouring() const {
  const TerminalReport& report = replies_.report();
  if (colourMode_ == ColourMode::Monochrome) return CursorColouring::None;
  // It said what the cursor's colour is, so it can be put back.
  if (report.cursor) return CursorColouring::Terminal;
  if (!report.answered)
    return replies_.expecting() ? CursorColouring::Unknown : CursorColouring::None;
  // It tells its colours but keeps the cursor's to itself (urxvt): a colour given to its
  // cursor could not be put back, so the cursor is drawn as a cell instead.
  if (report.answeredColours) return CursorColouring::Drawn;
  // It answers no colour query (tmux): its entry says whether it takes the cursor's colour.
  return cursorCommands_ ? CursorColouring::Terminal : CursorColouring::None;
}

Frame TerminalDisplay::shownFrame() {
  cursorDrawnAt_.reset();
  if (!textCursor_ || cursorColouring() != CursorColouring::Drawn) return frame_;
  Frame shown = frame_;
  const CellPosition cell = *textCursor_;
  const int own = (cell.row - 1) * kColumns + cell.column - 1;
  int attribute = attributes_[static_cast<std::size_t>(own > 0 ? own - 1 : own)] & 15;
  if (attribute == colour::kBackground) attribute = colour::kHighlight;
  shown[static_cast<std::size_t>(own)] = {'_', static_cast<std::uint8_t>(attribute)};
  cursorDrawnAt_ = cell;
  return shown;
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
      const std::size_t i = std::size_t(row - 1) * kColumns + (column - 1);
      attributes_[i] = surface.cell(row, column).colour;
      frame_[i] = visibleCell(surface.view(row, column), palette_);
    }
  }
  haveFrame_ = true;
  std::string out = std::move(unsent_);
  unsent_.clear();
  if (!tooSmall_) out += encoder_->encode(shownFrame());
  if (out.empty()) return;
  // A cursor left visible would be seen running over the cells as they are drawn.
  if (cursorShownAt_) {
    out.insert(0, encoder_->hideCursor());
    cursorShownAt_.reset();
  }
  send(out);
}

void TerminalDisplay::setTextCursor(std::optional<CellPosition> cell) {
  const bool inside =
      cell && cell->row >= 1 && cell->row <= kRows && cell->column >= 1 && cell->column <= kColumns;
  textCursor_ = inside ? cell : std::nullopt;
}

void TerminalDisplay::updateCursor() {
  const bool wanted = textCursor_.has_value() && !tooSmall_ && haveFrame_;
  const CursorColouring colouring = cursorColouring();
  if (colouring == CursorColouring::Drawn) {
    if (cursorShownAt_) {
      send(encoder_->hideCursor());
      cursorShownAt_.reset();
    }
    if (!tooSmall_ && haveFrame_ && cursorDrawnAt_ != (wanted ? textCursor_ : std::nullopt)) {
      send(encoder_->encode(shownFrame()));
    }
    return;
  }
  std::string out;
  // In the colour of the text before it (the prompt or the last character typed), as a
  // text-mode cursor takes the colour of what it stands by.
  std::optional<TrueColour> colour;
  if (wanted && colouring == CursorColouring::Terminal) {
    const CellPosition cell = *textCursor_;
    const int own = (cell.row - 1) * kColumns + cell.column - 1;
    int attribute = attributes_[static_cast<std::size_t>(own > 0 ? own - 1 : own)] & 15;
    if (attribute == colour::kBackground) attribute = colour::kHighlight;
    colour = shownColour(attribute);
  }
  if (colour != cursorColourShown_) {
    if (colour) {
      out += setCursorColour(*colour);
      if (!cursorColourChanged_) {
        cursorColourChanged_ = true;
        updateResetBytes();
      }
    } else {
      out += resetCursorColour();
      if (const auto& was = replies_.report().cursor) out += setCursorColour(*was);
    }
    cursorColourShown_ = colour;
  }
  if (wanted) {
    if (cursorShownAt_ != textCursor_) {
      out += encoder_->showCursorAt(*textCursor_);
      cursorShownAt_ = textCursor_;
    }
  } else if (cursorShownAt_) {
    out += encoder_->hideCursor();
    cursorShownAt_.reset();
  }
  if (!out.empty()) send(out);
}

void TerminalDisplay::showTooSmall() {
  const auto number = [](int n) {
    std::u32string digits;
    for (const char c : std::to_string(n)) digits += static_cast<char32_t>(c);
    return digits;
  };
  const std::u32string message =
      U"La terminal es demasiado pequeña: Nivoru necesita 80\u00A0×\u00A030 caracteres (ahora " +
      number(COLS) + U"\u00A0×\u00A0" + number(LINES) + U"). Agrándala o pulsa ESC para salir.";
  std::string out;
  if (cursorShownAt_) {
    out += encoder_->hideCursor();
    cursorShownAt_.reset();
  }
  cursorDrawnAt_.reset();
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
    out += encoder_->encode(shownFrame());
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
        if (!tooSmall_) return input.key;
        // Keys typed while the message asks for a larger terminal would act unseen; ESC
        // leaves, as the message says.
        if (input.key == keys::kEscape) throw QuitRequested(0, "ESC on the too-small message");
        break;
      case TerminalInputKind::Nothing: break;
    }
  }
}

Key TerminalDisplay::waitKey() {
  for (;;) {
    if (auto key = readPending()) return *key;
    updateCursor();
    endLateReplies();
    int timeout = -1;
    if (replies_.holding()) {
      timeout = kHeldEscapeMs;
    } else if (replies_.expecting()) {
      timeout = static_cast<int>(
          std::chrono::ceil<std::chrono::milliseconds>(askedAt_ + kLateReplies - Clock::now())
              .count());
      timeout = std::max(timeout, 1);
    }
    std::array<pollfd, 2> fds = {{{STDIN_FILENO, POLLIN, 0}, {wakeRead_, POLLIN, 0}}};
    const int ready = poll(fds.data(), fds.size(), timeout);
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
    }
    if (ready == 0) {
      if (replies_.holding()) passKeys(replies_.flushHeld());
      continue;
    }
    if ((fds[1].revents & POLLIN) != 0) continue;  // a signal: readPending acts on it
    const short input = fds[0].revents;
    if ((input & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) == 0) continue;
    // A hung-up terminal stays "readable" for ever, with nothing to read: after the keys
    // still queued, the wait ends, or it would spin instead of blocking.
    if ((input & POLLNVAL) != 0 || !readTerminal()) {
      passKeys(replies_.stopExpecting());
      if (auto key = readPending()) return *key;
      throw QuitRequested(128 + SIGHUP, "the terminal hung up");
    }
  }
}

}  // namespace nivoru
