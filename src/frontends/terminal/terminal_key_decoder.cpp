// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_key_decoder.h"

#include <algorithm>
#include <utility>

namespace nivoru {

// Turns the terminal's raw bytes, however they were cut, into keys and typed characters. The bytes
// collect in pending_; next() tries the front of them against the key table, then as an ASCII
// byte, then through the locale's reader, and drops what it used. When it returns nothing while
// bytes are still held, the caller waits and then either takes more or calls stopWaiting(), which
// lets the following next() settle them as they stand.
KeyDecoder::KeyDecoder(const std::vector<KeySequence>& sequences, CharacterReader readCharacter)
    : readCharacter_(std::move(readCharacter)) {
  for (const KeySequence& sequence : sequences) {
    if (sequence.bytes.empty()) continue;
    sequences_.insert_or_assign(sequence.bytes, sequence.input);
    longest_ = std::max(longest_, sequence.bytes.size());
  }
}

void KeyDecoder::take(std::string_view bytes) { pending_ += bytes; }

void KeyDecoder::consume(std::size_t count) {
  count = std::min(count, pending_.size());
  pending_.erase(0, count);
  // With 3 bytes settled and 1 used, the other 2 stay settled.
  settled_ = settled_ > count ? settled_ - count : 0;
}

// The shortest key the bytes begin with (the first one reached, as curses reads keys; no
// terminal has a key that begins another), or whether they begin one.
KeyDecoder::Match KeyDecoder::match(std::string_view bytes, std::size_t& length,
                                    TerminalInput& input) const {
  const std::size_t most = std::min(bytes.size(), longest_);
  for (std::size_t n = 1; n <= most; ++n) {
    const auto found = sequences_.find(bytes.substr(0, n));
    if (found != sequences_.end()) {
      length = n;
      input = found->second;
      return Match::Whole;
    }
  }
  // The map is sorted, so if a sequence begins with these bytes, the first one not less than them
  // does.
  const auto after = sequences_.lower_bound(bytes);
  if (after != sequences_.end() && after->first.starts_with(bytes)) return Match::Prefix;
  return Match::None;
}

std::optional<TerminalInput> KeyDecoder::next() {
  while (!pending_.empty()) {
    // Bytes taken after stopWaiting() make pending_ longer than settled_, so waiting is allowed
    // again.
    const bool settled = pending_.size() <= settled_;
    std::size_t length = 0;
    TerminalInput input;
    const Match found = match(pending_, length, input);
    if (found == Match::Whole) {
      consume(length);
      return input;
    }
    if (found == Match::Prefix && !settled) return std::nullopt;
    // No key: the first byte alone, and the rest read afresh after it.
    const auto lead = static_cast<unsigned char>(pending_[0]);
    if (lead < 0x80) {
      consume(1);
      return typedInput(lead);
    }
    const CharacterRead character = readCharacter_(pending_);
    switch (character.status) {
      case CharacterRead::Status::Complete:
        consume(std::max<std::size_t>(character.length, 1));
        return typedInput(character.codePoint);
      case CharacterRead::Status::Incomplete:
        if (!settled) return std::nullopt;
        consume(pending_.size());
        break;
      case CharacterRead::Status::Invalid:
        // At least one byte goes, or a length of 0 would loop for ever.
        consume(std::max<std::size_t>(character.length, 1));
        break;
    }
  }
  return std::nullopt;
}

}  // namespace nivoru
