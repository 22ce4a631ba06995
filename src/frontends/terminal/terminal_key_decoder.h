// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/terminal/terminal_charset.h"
#include "frontends/terminal/terminal_keys.h"

// The bytes typed into the terminal as keys: the terminal's key sequences, control bytes and
// the characters of the locale's character set. Pure: the bytes come in as they were read,
// however they were cut, and the keys go out; the caller does the waiting.
namespace nivoru {

// Reads the character at the front of non-empty bytes.
using CharacterReader = std::function<CharacterRead(std::string_view)>;

// How long bytes that may begin a key (a lone ESC, say) wait for the rest, as ncurses' escape
// delay did: ESC alone has to reach the menus promptly.
inline constexpr std::chrono::milliseconds kKeyWait{25};

class KeyDecoder {
 public:
  // Bytes that are no key sequence are characters read by `readCharacter`.
  KeyDecoder(const std::vector<KeySequence>& sequences, CharacterReader readCharacter);

  // More bytes from the terminal.
  void take(std::string_view bytes);

  // The next input complete in the bytes taken so far (a key the program has no use for
  // comes back as Nothing), or nothing when every byte has been used or the ones left may
  // still become a key or a character.
  std::optional<TerminalInput> next();

  // Bytes are held that the next ones may complete: the caller waits kKeyWait for more.
  bool holding() const { return !pending_.empty(); }

  // Nothing more came in time: the bytes held are taken as they stand. A lone ESC is ESC;
  // ESC and bytes that begin no key are ESC and those bytes; half a character is dropped.
  void stopWaiting() { settled_ = pending_.size(); }

 private:
  enum class Match { Whole, Prefix, None };
  Match match(std::string_view bytes, std::size_t& length, TerminalInput& input) const;
  void consume(std::size_t count);

  std::map<std::string, TerminalInput, std::less<>> sequences_;
  std::size_t longest_ = 0;
  CharacterReader readCharacter_;
  std::string pending_;
  std::size_t settled_ = 0;  // the first bytes held, which nothing more will complete
};

}  // namespace nivoru
