// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/output_sink.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace nivoru::command {

// Bytes gather in block_ and reach writer_ through drain and send when room runs out, on a flush
// or at destruction. Once error_ is set, send discards everything. The block has at least one
// byte, because overflow stores its character right after draining.
OutputSink::OutputSink(Writer writer, std::size_t blockSize)
    : writer_(std::move(writer)), block_(blockSize > 0 ? blockSize : 1) {
  setp(block_.data(), block_.data() + block_.size());
}

OutputSink::~OutputSink() { drain(); }

void OutputSink::send(std::string_view bytes) {
  if (error_ == 0 && !bytes.empty()) error_ = writer_(bytes);
}

// The put area is emptied even when the write failed, so callers find room again.
void OutputSink::drain() {
  send({pbase(), static_cast<std::size_t>(pptr() - pbase())});
  setp(block_.data(), block_.data() + block_.size());
}

// Never eof: a failed write must not put the stream in a bad state (see error()).
OutputSink::int_type OutputSink::overflow(int_type c) {
  drain();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

std::streamsize OutputSink::xsputn(const char* bytes, std::streamsize count) {
  if (count <= 0) return 0;
  const auto size = static_cast<std::size_t>(count);
  // With a block of 8 holding 5, 4 more bytes drain the 5 and are then copied; 8 or more go
  // straight out, after the drain to keep the order.
  if (size > static_cast<std::size_t>(epptr() - pptr())) {
    drain();
    // What would fill a block by itself goes out as it is.
    if (size >= block_.size()) {
      send({bytes, size});
      return count;
    }
  }
  std::memcpy(pptr(), bytes, size);
  pbump(static_cast<int>(size));
  return count;
}

int OutputSink::sync() {
  drain();
  return 0;
}

OutputSink::Writer fileWriter(std::FILE* file) {
  return [file](std::string_view bytes) {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
        std::fflush(file) == 0) {
      return 0;
    }
    // EIO covers a failure that left errno at 0, since returning 0 would mean success.
    return errno != 0 ? errno : EIO;
  };
}

bool nextLine(std::istream& in, std::ostream& out, std::string& line) {
  if (in.rdbuf() == nullptr) return false;
  if (in.rdbuf()->in_avail() <= 0) out.flush();
  return static_cast<bool>(std::getline(in, line));
}

}  // namespace nivoru::command
