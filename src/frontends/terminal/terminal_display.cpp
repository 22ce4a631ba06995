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
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

#include "frontends/terminal/terminal_colours.h"
#include "frontends/terminal/terminal_keys.h"

namespace nivoru {
namespace {

// Signal handlers, the exit hook and std::terminate can reach the one live terminal only
// through these. Everything a handler touches is set up before the handler is installed.
TerminalDisplay* gLive = nullptr;
volatile std::sig_atomic_t gWakeWrite = -1;
volatile std::sig_atomic_t gQuitSignals = 0;
volatile std::sig_atomic_t gEmergencyArmed = 0;
termios gShellModesIn{};
termios gShellModesOut{};
bool gHaveShellModesIn = false;
bool gHaveShellModesOut = false;
// What ncurses would send at the end (attributes, colours, cursor, keypad, alternate screen),
// kept ready so that a handler can send it without calling into ncurses.
std::array<char, 512> gResetSequence{};
std::size_t gResetLength = 0;

constexpr std::array<int, 4> kQuitSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
// Every other signal whose default action ends the process: the terminal is given back
// first, then the signal takes its course.
constexpr std::array<int, 15> kFatalSignals = {SIGSEGV, SIGBUS,  SIGFPE,    SIGILL,  SIGABRT,
                                               SIGTRAP, SIGSYS,  SIGXCPU,   SIGXFSZ, SIGUSR1,
                                               SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGPIPE};
// Every signal whose handling is changed, by us or by ncurses, and put back at the end.
constexpr std::array<int, 21> kTouchedSignals = {
    SIGTERM, SIGHUP,  SIGINT,    SIGQUIT, SIGSEGV, SIGBUS,   SIGFPE,
    SIGILL,  SIGABRT, SIGTRAP,   SIGSYS,  SIGXCPU, SIGXFSZ,  SIGUSR1,
    SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGPIPE, SIGWINCH, SIGTSTP};
// The fatal handler runs here, so that even a stack overflow gets the terminal back.
alignas(16) std::array<char, 64 * 1024> gSignalStack{};
std::array<struct sigaction, kTouchedSignals.size()> gOriginalActions{};
struct sigaction gNcursesResizeAction {};

const struct sigaction* originalAction(int signo) {
  for (std::size_t i = 0; i < kTouchedSignals.size(); ++i) {
    if (kTouchedSignals[i] == signo) return &gOriginalActions[i];
  }
  return nullptr;
}

void wake(int signo) {
  const int fd = gWakeWrite;
  if (fd < 0) return;
  const auto byte = static_cast<unsigned char>(signo);
  const ssize_t written = write(fd, &byte, 1);
  (void)written;  // a full pipe already holds a wake-up
}

// Only async-signal-safe calls: write and tcsetattr.
void emergencyRestore() {
  if (gEmergencyArmed == 0) return;
  gEmergencyArmed = 0;
  const ssize_t written = write(STDOUT_FILENO, gResetSequence.data(), gResetLength);
  (void)written;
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

extern "C" void onResize(int signo, siginfo_t* info, void* context) {
  const int savedErrno = errno;
  // ncurses' own handler notes the new size; the byte wakes a wait that is already blocked.
  if (gNcursesResizeAction.sa_flags & SA_SIGINFO) {
    if (gNcursesResizeAction.sa_sigaction != nullptr) {
      gNcursesResizeAction.sa_sigaction(signo, info, context);
    }
  } else if (gNcursesResizeAction.sa_handler != SIG_DFL &&
             gNcursesResizeAction.sa_handler != SIG_IGN) {
    gNcursesResizeAction.sa_handler(signo);
  }
  wake(signo);
  errno = savedErrno;
}

void restoreLiveTerminal() {
  if (gLive != nullptr) gLive->restore();
}

std::terminate_handler gPreviousTerminate = nullptr;

void onTerminate() {
  restoreLiveTerminal();
  if (gPreviousTerminate != nullptr) gPreviousTerminate();
  std::abort();
}

void installExitHooks() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  std::atexit(restoreLiveTerminal);
  gPreviousTerminate = std::set_terminate(onTerminate);
}

std::string codeset() {
  std::string name = nl_langinfo(CODESET);
  for (char& c : name) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return name;
}

bool codesetIsUtf8() {
  const std::string name = codeset();
  return name == "UTF-8" || name == "UTF8";
}

// The person's locale when it is UTF-8. A plain C or POSIX locale (often just a terminal set
// up without one) is replaced by C.UTF-8, so that it still gets the box lines and accents.
// Another character set (Latin-1, say) is kept: UTF-8 would garble its terminal, so the
// screen falls back to ASCII there. False when the output is not to be UTF-8.
bool chooseUtf8Locale() {
  // Only the character set matters here; loading every other category slows the start.
  std::setlocale(LC_CTYPE, "");
  if (codesetIsUtf8()) return true;
  if (codeset() != "ANSI_X3.4-1968") return false;
  return std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr && codesetIsUtf8();
}

// Appends a terminfo string without its padding ("$<5>"), which only slow terminals need.
void appendReset(const char* value) {
  for (const char* c = value; *c != '\0'; ++c) {
    if (c[0] == '$' && c[1] == '<') {
      const char* close = std::strchr(c, '>');
      if (close != nullptr) {
        c = close;
        continue;
      }
    }
    if (gResetLength < gResetSequence.size()) gResetSequence[gResetLength++] = *c;
  }
}

void buildResetSequence() {
  gResetLength = 0;
  for (const char* name : {"sgr0", "op", "oc", "cnorm", "rmkx", "rmcup"}) {
    const char* value = tigetstr(name);
    if (value != nullptr && value != reinterpret_cast<char*>(-1)) appendReset(value);
  }
}

void saveOriginalActions() {
  for (std::size_t i = 0; i < kTouchedSignals.size(); ++i) {
    sigaction(kTouchedSignals[i], nullptr, &gOriginalActions[i]);
  }
}

void putBackOriginalActions() {
  for (std::size_t i = 0; i < kTouchedSignals.size(); ++i) {
    sigaction(kTouchedSignals[i], &gOriginalActions[i], nullptr);
  }
}

bool isHandler(const struct sigaction& action) {
  if (action.sa_flags & SA_SIGINFO) return action.sa_sigaction != nullptr;
  return action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

// Installs our handlers; tells whether ncurses watches the terminal's size itself.
bool installSignalHandlers() {
  // A signal ignored on purpose (nohup) stays ignored; a hang-up still ends the wait.
  const auto ignored = [](int signo) {
    const struct sigaction* original = originalAction(signo);
    return !(original->sa_flags & SA_SIGINFO) && original->sa_handler == SIG_IGN;
  };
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

  sigaction(SIGWINCH, nullptr, &gNcursesResizeAction);
  const bool ncursesWatches =
      isHandler(gNcursesResizeAction) && !isHandler(*originalAction(SIGWINCH));
  struct sigaction resize {};
  resize.sa_sigaction = onResize;
  sigemptyset(&resize.sa_mask);
  resize.sa_flags = SA_SIGINFO | SA_RESTART;
  sigaction(SIGWINCH, &resize, nullptr);
  return ncursesWatches;
}

// Splits a message into lines of at most `width` characters at its blanks; a no-break space
// keeps "80 × 30" together and is shown as a blank.
std::vector<std::wstring> wrapWords(const std::wstring& text, int width) {
  const auto limit = static_cast<std::size_t>(width < 1 ? 1 : width);
  std::vector<std::wstring> lines;
  std::wstring line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(L' ', start);
    if (end == std::wstring::npos) end = text.size();
    std::wstring word = text.substr(start, end - start);
    start = end + 1;
    while (word.size() > limit) {
      if (!line.empty()) {
        lines.push_back(line);
        line.clear();
      }
      lines.push_back(word.substr(0, limit));
      word.erase(0, limit);
    }
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() > limit) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += L' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(line);
  for (std::wstring& l : lines) {
    for (wchar_t& c : l) {
      if (c == L'\u00A0') c = L' ';
    }
  }
  return lines;
}

// A cell as it looks: a blank glyph, or a glyph in the background's own colour, shows nothing
// but the background, whatever colour it was drawn in.
CellView visibleCell(CellView view, const Palette& palette) {
  const bool blankGlyph = view.character == 0 || view.character == ' ' || view.character == 0xFF;
  if (blankGlyph || palette[view.colour & 15] == palette[0]) return {};
  return {view.character, static_cast<std::uint8_t>(view.colour & 15)};
}

}  // namespace

TerminalDisplay::TerminalDisplay() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    throw std::runtime_error(
        "Nivoru necesita un terminal: la entrada o la salida estándar no es un terminal.");
  }
  if (gLive != nullptr) throw std::logic_error("only one terminal display may exist at a time");

  wide_ = chooseUtf8Locale();
  gHaveShellModesIn = tcgetattr(STDIN_FILENO, &gShellModesIn) == 0;
  gHaveShellModesOut = tcgetattr(STDOUT_FILENO, &gShellModesOut) == 0;
  saveOriginalActions();
  // The size comes from the terminal, also after a resize, even when LINES and COLUMNS are set.
  use_tioctl(TRUE);
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    putBackOriginalActions();
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("No se puede usar este terminal (TERM=") +
                             (term != nullptr ? term : "") + ").");
  }
  set_term(screen_);
  active_ = true;
  gLive = this;
  gQuitSignals = 0;
  installExitHooks();

  try {
    // ncurses accepts a terminal that cannot place the cursor (TERM=dumb), but the cells would
    // run together on one line and the program would seem stuck.
    const char* placeCursor = tigetstr("cup");
    if (placeCursor == nullptr || placeCursor == reinterpret_cast<char*>(-1)) {
      const char* term = std::getenv("TERM");
      throw std::runtime_error(std::string("No se puede usar este terminal (TERM=") +
                               (term != nullptr ? term : "") + "): no sitúa el cursor.");
    }
    // Raw, so that Ctrl+C arrives as a key and the terminal's own signals stay out of the way.
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    // Reads never wait: the waiting happens in poll(), where signals can wake it.
    nodelay(stdscr, TRUE);
    leaveok(stdscr, TRUE);
    curs_set(0);
    // ESC alone has to reach the menus promptly, not after ncurses' default second.
    set_escdelay(25);
    setUpColours();
    buildResetSequence();

    int fds[2] = {-1, -1};
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
      throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    wakeRead_ = fds[0];
    wakeWrite_ = fds[1];
    gWakeWrite = wakeWrite_;
    gEmergencyArmed = 1;
    ncursesWatchesResize_ = installSignalHandlers();

    tooSmall_ = LINES < kRows || COLS < kColumns;
    if (tooSmall_) showTooSmall();
  } catch (...) {
    restore();
    throw;
  }
}

TerminalDisplay::~TerminalDisplay() { restore(); }

void TerminalDisplay::restore() noexcept {
  if (!active_) return;
  active_ = false;
  if (gLive == this) gLive = nullptr;
  for (const auto& [index, levels] : originalColours_) {
    init_extended_color(index, levels.red, levels.green, levels.blue);
  }
  curs_set(1);
  endwin();
  gEmergencyArmed = 0;
  putBackOriginalActions();
  gWakeWrite = -1;
  if (wakeRead_ >= 0) close(wakeRead_);
  if (wakeWrite_ >= 0) close(wakeWrite_);
  wakeRead_ = -1;
  wakeWrite_ = -1;
  delscreen(screen_);
  screen_ = nullptr;
}

void TerminalDisplay::setUpColours() {
  colourMode_ = ColourMode::Monochrome;
  if (!has_colors()) return;
  start_color();
  // The area outside the 80 x 30 cells and the size message keep the terminal's own colours.
  use_default_colors();
  if (COLOR_PAIRS <= 16) return;
  if (can_change_color() && COLORS >= 16) {
    colourMode_ = ColourMode::Redefined;
  } else if (COLORS >= 0x1000000) {
    colourMode_ = ColourMode::Direct;
  } else if (COLORS >= 8) {
    colourMode_ = ColourMode::Mapped;
  }
}

void TerminalDisplay::redefineColour(int index, Rgb colour) {
  bool known = false;
  for (const auto& entry : originalColours_) known = known || entry.first == index;
  if (!known) {
    Levels original;
    if (index < 16) {
      extended_color_content(index, &original.red, &original.green, &original.blue);
    } else {
      // ncurses repeats its first 16 colours up there; xterm's standard values are nearer the
      // truth for every terminal that has them.
      const TrueColour standard = xtermColour(index);
      original = {(standard.red * 1000 + 127) / 255, (standard.green * 1000 + 127) / 255,
                  (standard.blue * 1000 + 127) / 255};
    }
    originalColours_.emplace_back(index, original);
  }
  init_extended_color(index, cursesLevel(colour.red), cursesLevel(colour.green),
                      cursesLevel(colour.blue));
}

void TerminalDisplay::applyPalette() {
  std::array<ColourPair, 16> pairs{};
  bold_.fill(false);
  switch (colourMode_) {
    case ColourMode::Monochrome: return;
    case ColourMode::Redefined: {
      const std::array<int, 16> slots = colourSlots(palette_, COLORS);
      for (std::size_t i = 0; i < slots.size(); ++i) redefineColour(slots[i], palette_[i]);
      for (std::size_t i = 0; i < slots.size(); ++i) pairs[i] = {slots[i], slots[0]};
      break;
    }
    case ColourMode::Direct: {
      for (std::size_t i = 0; i < pairs.size(); ++i) {
        pairs[i] = {directColour(palette_[i]), directColour(palette_[0])};
      }
      break;
    }
    case ColourMode::Mapped: {
      const std::array<int, 16> mapped = mapPalette(palette_, COLORS >= 256 ? 256 : 16);
      // With only 8 colours the bright half is the bold form of the dark half, as on a PC
      // text screen; a background cannot be bright.
      const bool eight = COLORS < 16;
      for (std::size_t i = 0; i < mapped.size(); ++i) {
        const int background = eight ? mapped[0] % 8 : mapped[0];
        pairs[i] = {eight ? mapped[i] % 8 : mapped[i], background};
        bold_[i] = eight && mapped[i] >= 8;
      }
      break;
    }
  }
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (pairs[i] == pairs_[i]) continue;
    init_extended_pair(static_cast<int>(i) + 1, pairs[i].foreground, pairs[i].background);
    pairs_[i] = pairs[i];
  }
}

void TerminalDisplay::drawCell(int row, int column, CellView view) {
  const char32_t codePoint = codePointOf(view.character);
  const wchar_t text[2] = {
      static_cast<wchar_t>(wide_ ? codePoint : static_cast<char32_t>(asciiStandIn(codePoint))),
      L'\0'};
  attr_t attributes = A_NORMAL;
  short pair = 0;
  if (colourMode_ == ColourMode::Monochrome) {
    if (view.colour == colour::kHighlight) attributes = A_REVERSE;
  } else {
    pair = static_cast<short>(view.colour + 1);
    if (bold_[view.colour]) attributes = A_BOLD;
  }
  cchar_t cell;
  setcchar(&cell, text, attributes, pair, nullptr);
  // The bottom-right cell of an exactly 80 x 30 terminal answers ERR (the cursor cannot move
  // past it) although the character is placed.
  mvwadd_wch(stdscr, row - 1, column - 1, &cell);
}

void TerminalDisplay::drawChangedCells() {
  const bool blanksTakeInk = colourMode_ != ColourMode::Monochrome;
  constexpr std::uint8_t kNoInk = 0xFF;
  for (int row = 1; row <= kRows; ++row) {
    const std::size_t first = std::size_t(row - 1) * kColumns;
    // A blank shows only the background, so its colour is free. Blanks between two texts of
    // one colour take that colour, so that a line of words is sent with one colour change;
    // all other blanks keep the normal text colour, so that they need no redrawing when the
    // text beside them changes colour.
    std::array<std::uint8_t, kColumns> inkOnRight{};
    std::uint8_t next = kNoInk;
    for (int column = kColumns; column >= 1; --column) {
      inkOnRight[column - 1] = next;
      const CellView& cell = frame_[first + column - 1];
      if (cell.character != ' ') next = cell.colour;
    }
    std::uint8_t inkOnLeft = kNoInk;
    for (int column = 1; column <= kColumns; ++column) {
      const std::size_t i = first + column - 1;
      const CellView cell = frame_[i];
      CellView drawn = cell;
      if (cell.character != ' ') {
        inkOnLeft = cell.colour;
      } else if (blanksTakeInk) {
        const bool between = inkOnLeft != kNoInk && inkOnLeft == inkOnRight[column - 1];
        drawn.colour = between ? inkOnLeft : std::uint8_t{colour::kText};
      }
      if (shownValid_ && shown_[i] == drawn) continue;
      drawCell(row, column, drawn);
      shown_[i] = drawn;
    }
  }
  shownValid_ = true;
}

void TerminalDisplay::present(const Surface& surface, const Palette& palette) {
  if (!active_) return;
  if (!havePalette_ || palette != palette_) {
    palette_ = palette;
    havePalette_ = true;
    applyPalette();
    // What is hidden and which cells are bold depend on the palette.
    shownValid_ = false;
  }
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      frame_[std::size_t(row - 1) * kColumns + (column - 1)] =
          visibleCell(viewCell(surface, row, column), palette_);
    }
  }
  haveFrame_ = true;
  if (tooSmall_) return;
  drawChangedCells();
  wrefresh(stdscr);
}

void TerminalDisplay::showTooSmall() {
  std::wstring message =
      L"La ventana es demasiado pequeña: Nivoru necesita 80\u00A0×\u00A030 "
      L"caracteres (ahora " +
      std::to_wstring(COLS) + L"\u00A0×\u00A0" + std::to_wstring(LINES) + L").";
  if (!wide_) {
    for (wchar_t& c : message) {
      if (c != L'\u00A0') c = static_cast<wchar_t>(asciiStandIn(static_cast<char32_t>(c)));
    }
  }
  werase(stdscr);
  const std::vector<std::wstring> lines = wrapWords(message, COLS);
  const int count = static_cast<int>(lines.size());
  const int top = LINES > count ? (LINES - count) / 2 : 0;
  for (int i = 0; i < count && top + i < LINES; ++i) {
    const auto& line = lines[static_cast<std::size_t>(i)];
    const int length = static_cast<int>(line.size());
    const int left = COLS > length ? (COLS - length) / 2 : 0;
    mvwaddnwstr(stdscr, top + i, left, line.c_str(), length);
  }
  wrefresh(stdscr);
}

void TerminalDisplay::handleResize() {
  tooSmall_ = LINES < kRows || COLS < kColumns;
  // What the terminal shows after a resize is unknown: start from a cleared screen.
  clearok(curscr, TRUE);
  if (tooSmall_) {
    showTooSmall();
    return;
  }
  werase(stdscr);
  shownValid_ = false;
  if (haveFrame_) drawChangedCells();
  wrefresh(stdscr);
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
    const int answer = wget_wch(stdscr, &value);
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

std::optional<Key> TerminalDisplay::pollKey() { return readPending(); }

Key TerminalDisplay::waitKey() {
  for (;;) {
    if (auto key = readPending()) return *key;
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
