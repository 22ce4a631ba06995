// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

// Output that goes out as it is made, and input read at the pace it comes.
namespace nivoru::command {

// A stream buffer that hands its bytes on in blocks. The first write that fails is kept and
// nothing is written after it, while the stream on it stays good: the command runs to its
// end as it would have, and the program then says once that the output was cut short.
class OutputSink : public std::streambuf {
 public:
  // Writes all the bytes and returns 0, or returns the error (an errno value).
  using Writer = std::function<int(std::string_view bytes)>;
  static constexpr std::size_t kBlockSize = 1 << 16;

  explicit OutputSink(Writer writer, std::size_t blockSize = kBlockSize);
  ~OutputSink() override;
  OutputSink(const OutputSink&) = delete;
  OutputSink& operator=(const OutputSink&) = delete;

  // The first write error, 0 while there is none.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;

 private:
  void drain();
  void send(std::string_view bytes);

  Writer writer_;
  std::vector<char> block_;
  int error_ = 0;
};

// A writer to a C stream: the bytes, then flushed.
OutputSink::Writer fileWriter(std::FILE* file);

// The next line of in, without its line end; false at the end. When in has nothing more at
// hand, what out holds is sent first: a reader at the other end of a pipe sees each line's
// output before the program waits for the next line, and a file is still written in blocks.
bool nextLine(std::istream& in, std::ostream& out, std::string& line);

}  // namespace nivoru::command
