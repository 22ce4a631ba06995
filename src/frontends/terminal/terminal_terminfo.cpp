// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_terminfo.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// term.h defines every capability as a macro (lines, columns, bell...).
#undef lines
#undef columns

namespace nivoru {
namespace {

// The strings, numbers and flags the profile reads by name.
constexpr const char* kStrings[] = {
    "cup",   "setaf", "setab", "sgr0", "bold",  "rev",   "clear", "cnorm", "civis",
    "initc", "oc",    "Cs",    "Cr",   "smcup", "rmcup", "csr",   "rmacs", "rmso",
    "rmul",  "rmir",  "smam",  "rmam", "smkx",  "rmkx",  "enacs", "acsc",  "smacs",
};
constexpr const char* kNumbers[] = {"colors", "lines", "cols"};
constexpr const char* kFlags[] = {"bce", "am", "xenl", "ccc"};

// A string capability, empty when the terminal lacks it.
std::string stringCapability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return value;
}

void addKey(std::vector<Capability>& keys, const char* name) {
  if (name == nullptr || name[0] != 'k') return;
  std::string value = stringCapability(name);
  // Terminfo writes a NUL byte as \200 (the PC's keys, NUL and a scan code, in ansi.sys).
  std::replace(value.begin(), value.end(), '\x80', '\0');
  if (!value.empty()) keys.emplace_back(name, std::move(value));
}

// The standard keys in the order ncurses takes them, that of their long names (key_a1,
// key_backspace...), so that of two with the same bytes the same one counts.
void readKeys(TerminfoEntry& entry) {
  std::vector<std::pair<std::string_view, const char*>> names;
  for (int i = 0; strnames[i] != nullptr && strfnames[i] != nullptr; ++i) {
    if (strnames[i][0] == 'k') names.emplace_back(strfnames[i], strnames[i]);
  }
  std::sort(names.begin(), names.end());
  for (const auto& [longName, name] : names) addKey(entry.keys, name);
}

// The entry's own string names (kUP5, Cs) follow its own flags and numbers in ext_Names.
void readOwnKeys(TerminfoEntry& entry) {
  const TERMTYPE& type = cur_term->type;
  if (type.ext_Names == nullptr) return;
  const int first = type.ext_Booleans + type.ext_Numbers;
  for (int i = 0; i < type.ext_Strings; ++i) addKey(entry.ownKeys, type.ext_Names[first + i]);
}

std::string codeset() { return nl_langinfo(CODESET); }

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The bounded wait for tmux's answer, by poll() on its output.
constexpr auto kTmuxBound = std::chrono::milliseconds(200);

// What `tmux display-message -p FORMAT` prints, or nothing if tmux does not answer in time.
std::string askTmux(const char* format) {
  std::array<int, 2> out{-1, -1};
  if (pipe2(out.data(), O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char tmux[] = "tmux";
  char display[] = "display-message";
  char print[] = "-p";
  std::string formatText = format;
  char* arguments[] = {tmux, display, print, formatText.data(), nullptr};
  pid_t pid = -1;
  const bool started = posix_spawnp(&pid, tmux, &actions, nullptr, arguments, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string answer;
  const auto deadline = std::chrono::steady_clock::now() + kTmuxBound;
  while (started) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd in{out[0], POLLIN, 0};
    if (left.count() <= 0 || poll(&in, 1, static_cast<int>(left.count())) <= 0) {
      kill(pid, SIGKILL);
      answer.clear();
      break;
    }
    std::array<char, 512> chunk{};
    const ssize_t count = read(out[0], chunk.data(), chunk.size());
    if (count <= 0 || answer.size() > 4096) break;
    answer.append(chunk.data(), static_cast<std::size_t>(count));
  }
  close(out[0]);
  if (started) waitpid(pid, nullptr, 0);
  return answer;
}

// tmux lists RGB among the features of the terminal it runs in where that takes direct
// colour (its terminfo entry has Tc or RGB, or tmux's terminal-features say so).
bool tmuxHasDirectColour() {
  const std::string features = askTmux("#{client_termfeatures}");
  std::size_t start = 0;
  while (start < features.size()) {
    std::size_t end = features.find_first_of(",\n", start);
    if (end == std::string::npos) end = features.size();
    if (features.compare(start, end - start, "RGB") == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::optional<TerminfoEntry> readTerminfo(int fd) {
  int error = 0;
  if (setupterm(nullptr, fd, &error) != 0) return std::nullopt;  // ERR
  TerminfoEntry entry;
  for (const char* name : kStrings) {
    std::string value = stringCapability(name);
    if (!value.empty()) entry.strings.emplace(name, std::move(value));
  }
  for (const char* name : kNumbers) {
    const int value = tigetnum(name);
    if (value >= 0) entry.numbers.emplace(name, value);
  }
  for (const char* name : kFlags) {
    if (tigetflag(name) > 0) entry.flags.emplace(name);
  }
  readKeys(entry);
  readOwnKeys(entry);
  del_curterm(cur_term);
  return entry;
}

TerminalEnvironment readEnvironment() {
  TerminalEnvironment environment;
  environment.term = variable("TERM");
  environment.colourTerm = variable("COLORTERM");
  // Only the character set matters here; loading every other category slows the start. The
  // locale's set is taken as it is, a plain C or POSIX one too (ASCII): a terminal set up so
  // may well show nothing else.
  std::setlocale(LC_CTYPE, "");
  environment.codeset = codeset();
  environment.tmux = !variable("TMUX").empty();
  if (environment.tmux) environment.tmuxDirect = tmuxHasDirectColour();
  // Inside tmux or screen these name the terminal outside, which the program does not reach.
  const bool multiplexed = environment.tmux || !variable("STY").empty();
  environment.resizable =
      !multiplexed && (!variable("XTERM_VERSION").empty() || !variable("VTE_VERSION").empty() ||
                       !variable("KONSOLE_VERSION").empty() || !variable("MLTERM").empty());
  return environment;
}

// The terminal's profile, or why the program cannot use it.
TerminalProfile usableTerminalProfile(bool another) {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    throw std::runtime_error(
        "Nivoru necesita una terminal: la entrada o la salida estándar no es una terminal.");
  }
  if (another) throw std::logic_error("only one terminal display may exist at a time");
  const TerminalEnvironment environment = readEnvironment();
  const std::optional<TerminfoEntry> entry = readTerminfo(STDOUT_FILENO);
  const std::string refusal = "No se puede usar esta terminal (TERM=" + environment.term + ")";
  if (!entry) throw std::runtime_error(refusal + ".");
  TerminalProfile profile = profileOf(*entry, environment);
  // A terminal that cannot place the cursor (TERM=dumb) would run the cells together on one
  // line, and the program would seem stuck.
  if (!profile.placesCursor()) throw std::runtime_error(refusal + ": no sitúa el cursor.");
  return profile;
}

}  // namespace nivoru
