// SPDX-License-Identifier: GPL-2.0-or-later
#include "text/percent_codec.h"

#include "text/codec.h"

namespace nivoru {
namespace {

// Turns bytes into percent-escaped ASCII and back. Both directions work byte by byte, so a
// character of several bytes becomes several escapes, and the decoder can judge the UTF-8 only
// once the whole piece is rebuilt.
bool isUnreserved(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string percentEncoded(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : bytes) {
    // A byte from 0x80 up may be negative as a char, and its shifted value would index kHex out of
    // range.
    const auto byte = static_cast<unsigned char>(c);
    if (isUnreserved(byte)) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

std::optional<std::string> percentDecoded(std::string_view piece) {
  std::string bytes;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    if (piece[i] != '%') {
      bytes += piece[i];
      continue;
    }
    // Both digits must lie inside the piece: "%4" has size 2, and 0 + 2 >= 2 refuses it.
    if (i + 2 >= piece.size()) return std::nullopt;
    const int high = hexValue(piece[i + 1]);
    const int low = hexValue(piece[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes += static_cast<char>(high << 4 | low);
    i += 2;
  }
  if (!wellFormedUtf8(bytes)) return std::nullopt;
  return bytes;
}

}  // namespace nivoru
