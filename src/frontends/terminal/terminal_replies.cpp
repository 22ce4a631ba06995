// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_replies.h"

#include <algorithm>
#include <cstdio>

namespace nivoru {
namespace {

// Builds the colour queries and commands sent to the terminal, and splits the bytes read from it
// into replies and typed keys. ReplyReader::take() joins new bytes to those held from earlier
// reads, match() judges each ESC while a reply is awaited, and understand() records a complete
// reply in the report. putBackColours() uses that report to choose between giving a known value
// again and resetting everything. expect() has to be called for each batch of queries sent,
// because the device-attributes reply closing a batch lowers the count, and at zero all bytes pass
// through as keys.
constexpr char kEscape = '\x1b';
constexpr char kBell = '\a';
// Longer than any colour reply; a run of typed text that happens to follow ESC ] ends here.
constexpr std::size_t kLongestReply = 128;

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One channel of 1 to 4 hex digits, scaled to 0..255 as xterm scales it.
std::optional<int> channel(std::string_view digits) {
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  int value = 0;
  for (const char c : digits) {
    const int v = hexValue(c);
    if (v < 0) return std::nullopt;
    value = value * 16 + v;
  }
  // The largest value for this many digits: 15 for one, 65535 for four.
  const int largest = (1 << (4 * static_cast<int>(digits.size()))) - 1;
  // Adding half the divisor rounds to the nearest: "8" gives (2040 + 7) / 15 = 136, and "8000"
  // gives 128.
  return (value * 255 + largest / 2) / largest;
}

std::optional<int> number(std::string_view text) {
  // Four digits at most keep the value within 9999, so it cannot overflow.
  if (text.empty() || text.size() > 4) return std::nullopt;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::string terminalQueries(const std::vector<int>& entries, bool cursor) {
  std::string out;
  for (const int entry : entries) out += "\x1b]4;" + std::to_string(entry) + ";?\a";
  if (cursor) out += "\x1b]12;?\a";
  out += "\x1b[c";
  return out;
}

std::optional<TrueColour> parseColourSpec(std::string_view spec) {
  std::vector<std::string_view> parts;
  if (spec.starts_with("rgb:") || spec.starts_with("rgba:")) {
    std::string_view rest = spec.substr(spec.find(':') + 1);
    for (;;) {
      const std::size_t slash = rest.find('/');
      // Without a slash this takes all that is left. An empty part, as after a trailing slash, is
      // kept and refused later by channel().
      parts.push_back(rest.substr(0, slash));
      if (slash == std::string_view::npos) break;
      rest.remove_prefix(slash + 1);
    }
    // The alpha part must be there for "rgba:", but its digits are neither checked nor used.
    if (parts.size() != (spec.starts_with("rgba:") ? 4u : 3u)) return std::nullopt;
  } else if (spec.starts_with("#") && spec.size() > 1 && (spec.size() - 1) % 3 == 0) {
    // "#ff8000" has 6 digits, so each channel is 2 wide. A width above 4 is refused by channel().
    const std::size_t width = (spec.size() - 1) / 3;
    for (std::size_t i = 0; i < 3; ++i) parts.push_back(spec.substr(1 + i * width, width));
  } else {
    return std::nullopt;
  }
  const auto red = channel(parts[0]);
  const auto green = channel(parts[1]);
  const auto blue = channel(parts[2]);
  if (!red || !green || !blue) return std::nullopt;
  return TrueColour{*red, *green, *blue};
}

std::string colourSpec(TrueColour colour) {
  std::array<char, 32> text{};
  // The masks hold each channel to two hex digits, so the text is 12 characters and fits the
  // buffer.
  std::snprintf(text.data(), text.size(), "rgb:%02x/%02x/%02x", colour.red & 255,
                colour.green & 255, colour.blue & 255);
  return text.data();
}

std::string setEntry(int entry, TrueColour colour) {
  return "\x1b]4;" + std::to_string(entry) + ";" + colourSpec(colour) + "\a";
}

std::string resetEntry(int entry) { return "\x1b]104;" + std::to_string(entry) + "\a"; }

std::string setCursorColour(TrueColour colour) { return "\x1b]12;" + colourSpec(colour) + "\a"; }

std::string resetCursorColour() { return "\x1b]112\a"; }

std::optional<TrueColour> cursorToSetAgain(const TerminalReport& report) {
  if (!report.cursor || *report.cursor == TrueColour{0, 0, 0}) return std::nullopt;
  return report.cursor;
}

std::string putBackColours(const std::vector<int>& changed, bool cursorChanged,
                           const TerminalReport& report, std::string_view resetAll) {
  std::string out;
  const auto reported = [&report](int entry) -> const std::optional<TrueColour>& {
    return report.entries[static_cast<std::size_t>(entry & 255)];
  };
  const bool allKnown = std::all_of(changed.begin(), changed.end(),
                                    [&](int entry) { return reported(entry).has_value(); });
  // The full reset has to come first: after the loop it would undo the values just set. With no
  // changed entries all_of is true and it is left out.
  if (!allKnown) out += resetAll;
  for (const int entry : changed) {
    out += resetEntry(entry);
    if (const auto& was = reported(entry)) out += setEntry(entry, *was);
  }
  if (cursorChanged) {
    out += resetCursorColour();
    if (const auto was = cursorToSetAgain(report)) out += setCursorColour(*was);
  }
  return out;
}

// `bytes` must start at an ESC. `length` is written only when the result is Reply, and counts the
// terminator.
ReplyReader::Match ReplyReader::match(std::string_view bytes, std::size_t& length) {
  if (bytes.size() < 2) return Match::Incomplete;
  if (bytes[1] == ']') {
    for (std::size_t i = 2; i < bytes.size(); ++i) {
      const char c = bytes[i];
      if (c == kBell || c == '\x9c') {
        length = i + 1;
        return Match::Reply;
      }
      if (c == kEscape) {
        // The next byte decides between ST and the start of another reply, so nothing can be said
        // until it arrives.
        if (i + 1 >= bytes.size()) return Match::Incomplete;
        // ST; some terminals end with a bare ESC, the next reply's start.
        length = bytes[i + 1] == '\\' ? i + 2 : i;
        return Match::Reply;
      }
      // Only printable ASCII may stand in the body, so a control key or an accented letter shows
      // that this is typed text.
      if (c < 0x20 || c > 0x7E || i >= kLongestReply) return Match::NotReply;
    }
    return Match::Incomplete;
  }
  if (bytes[1] == '[') {
    if (bytes.size() < 3) return Match::Incomplete;
    // Cursor keys such as ESC [ A leave here and go back as keys.
    if (bytes[2] != '?') return Match::NotReply;
    for (std::size_t i = 3; i < bytes.size(); ++i) {
      const char c = bytes[i];
      if (c == 'c') {
        length = i + 1;
        return Match::Reply;
      }
      if (((c < '0' || c > '9') && c != ';') || i >= kLongestReply) return Match::NotReply;
    }
    return Match::Incomplete;
  }
  return Match::NotReply;
}

void ReplyReader::understand(std::string_view reply) {
  // Counted before parsing, so a reply that turns out malformed still counts as one taken.
  ++report_.replies;
  if (reply.starts_with("\x1b[?")) {
    report_.answered = true;
    awaited_ = std::max(0, awaited_ - 1);
    return;
  }
  // ESC ] Ps ; ... and a terminator of one or two bytes.
  std::string_view body = reply.substr(2);
  // A colour never ends in one of these bytes, so stripping them in a loop handles BEL and the
  // two-byte ST alike.
  while (!body.empty() && (body.back() == kBell || body.back() == '\\' || body.back() == kEscape ||
                           body.back() == '\x9c')) {
    body.remove_suffix(1);
  }
  const std::size_t semicolon = body.find(';');
  if (semicolon == std::string_view::npos) return;
  const auto command = number(body.substr(0, semicolon));
  body.remove_prefix(semicolon + 1);
  if (command == 4) {
    const std::size_t next = body.find(';');
    if (next == std::string_view::npos) return;
    const auto entry = number(body.substr(0, next));
    const auto colour = parseColourSpec(body.substr(next + 1));
    // Everything is checked before storing, so a malformed reply leaves the earlier value of the
    // entry alone.
    if (!entry || *entry > 255 || !colour) return;
    report_.entries[static_cast<std::size_t>(*entry)] = colour;
    report_.answeredColours = true;
  } else if (command == 12) {
    if (const auto colour = parseColourSpec(body)) report_.cursor = colour;
  }
}

std::string ReplyReader::take(std::string_view bytes) {
  held_ += bytes;
  std::string keys;
  std::size_t i = 0;
  while (i < held_.size()) {
    // Tested on every turn, since understand() may just have taken the last awaited reply; what
    // follows it in the same read is then typed text.
    if (!expecting()) {
      keys.append(held_, i);
      i = held_.size();
      break;
    }
    const std::size_t escape = held_.find(kEscape, i);
    if (escape == std::string::npos) {
      keys.append(held_, i);
      i = held_.size();
      break;
    }
    keys.append(held_, i, escape - i);
    std::size_t length = 0;
    const Match found = match(std::string_view(held_).substr(escape), length);
    if (found == Match::Incomplete) {
      // Stopping at the ESC leaves it and what follows in held_, to be matched again from the
      // start when more bytes come.
      i = escape;
      break;
    }
    if (found == Match::Reply) {
      understand(std::string_view(held_).substr(escape, length));
      i = escape + length;
    } else {
      // Only the ESC is passed on and the scan resumes right after it, so in ESC ESC ] the reply
      // starting at the second ESC is still found.
      keys += kEscape;
      i = escape + 1;
    }
  }
  held_.erase(0, i);
  return keys;
}

std::string ReplyReader::flushHeld() {
  std::string keys;
  // ESC ] or ESC [ ? with no end is a reply cut short; anything else held is typed.
  if (!held_.starts_with("\x1b]") && !held_.starts_with("\x1b[?")) keys = held_;
  held_.clear();
  return keys;
}

std::string ReplyReader::stopExpecting() {
  awaited_ = 0;
  // Unlike flushHeld(), this gives back even the start of a reply, since nothing is treated as one
  // from here on.
  std::string keys = held_;
  held_.clear();
  return keys;
}

}  // namespace nivoru
