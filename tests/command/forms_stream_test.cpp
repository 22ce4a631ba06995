// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "command/forms_command.h"
#include "command/output_sink.h"
#include "command/text_analysis.h"

namespace nivoru::command {
namespace {

// What happened, in order: "read N" when line N was handed to the program, the output as it
// reached the sink's writer.
struct Events {
  std::vector<std::string> log;
  // All the output written before line `number` was read.
  std::string outputBefore(std::size_t number) const {
    std::string out;
    for (const std::string& event : log) {
      if (event == "read " + std::to_string(number)) return out;
      if (!event.starts_with("read ")) out += event;
    }
    ADD_FAILURE() << "line " << number << " was never read";
    return out;
  }
};

// Standard input as a pipe from a slow writer gives it: one line at a time, and nothing more
// at hand until the program asks for it.
class LineByLine : public std::streambuf {
 public:
  LineByLine(std::vector<std::string> lines, Events& events)
      : lines_(std::move(lines)), events_(events) {}

 protected:
  int_type underflow() override {
    if (next_ == lines_.size()) return traits_type::eof();
    current_ = lines_[next_++] + '\n';
    events_.log.push_back("read " + std::to_string(next_));
    setg(current_.data(), current_.data(), current_.data() + current_.size());
    return traits_type::to_int_type(current_.front());
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  std::string current_;
  Events& events_;
};

struct Streamed {
  int status;
  std::string out;
  std::string err;
  Events events;
};

Streamed runOnLines(const std::vector<std::string>& arguments,
                    const std::vector<std::string>& lines) {
  Streamed run{0, {}, {}, {}};
  LineByLine input(lines, run.events);
  std::istream in(&input);
  OutputSink sink([&run](std::string_view bytes) {
    run.out += bytes;
    run.events.log.emplace_back(bytes);
    return 0;
  });
  std::ostringstream err;
  run.status = runFormsProgram(arguments, in, sink, err);
  run.err = err.str();
  return run;
}

std::string inMemory(const std::vector<std::string>& arguments, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  runFormsCommand(arguments, in, out, err);
  return out.str();
}

// A reader on the other end of a pipe sees the output of each line before the program waits
// for the next, in every format of the analysis and of a batch of verbs, and the output is
// byte for byte what a run over the whole input at once gives. The first line's output is
// what that line alone gives, without what closes the JSON list.
TEST(FormsStreamTest, EachLineIsWrittenBeforeTheNextIsRead) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> lines;
  };
  const std::vector<std::string> text = {"Amo te, et amas", "", "nada laudavit"};
  const std::vector<std::string> verbs = {"amo amavi amatum", "xyzzy",
                                          "capio cepi captum --conjugacion 3m"};
  std::vector<Case> cases;
  for (const char* format : {"texto", "csv", "json"}) {
    cases.push_back({{"--analizar", "-", "--formato", format}, text});
    cases.push_back({{"--analizar", "-", "--ejemplo", "amo", "--formato", format}, text});
    cases.push_back({{"-", "--formato", format}, verbs});
  }
  cases.push_back({{"-", "--formato", "html"}, verbs});
  for (const Case& c : cases) {
    const std::string name = c.arguments[0] + " " + c.arguments.back();
    const Streamed run = runOnLines(c.arguments, c.lines);
    std::string whole;
    for (const std::string& line : c.lines) whole += line + '\n';
    EXPECT_EQ(run.out, inMemory(c.arguments, whole)) << name;
    std::string first = inMemory(c.arguments, c.lines.front());
    if (c.arguments.back() == "json") first.resize(first.size() - 4);  // "\n]}\n"
    EXPECT_FALSE(first.empty()) << name;
    EXPECT_EQ(run.events.outputBefore(2), first) << name;
  }
}

// Input that is all at hand (a file, a string) is not sent line by line: the sink writes in
// blocks, here one for the whole output.
TEST(FormsStreamTest, InputAtHandIsWrittenInBlocks) {
  std::istringstream in("Amo te,\net amas\net amabo.\n");
  std::vector<std::string> writes;
  OutputSink sink([&writes](std::string_view bytes) {
    writes.emplace_back(bytes);
    return 0;
  });
  std::ostringstream err;
  EXPECT_EQ(runFormsProgram({"--analizar", "-", "--formato", "csv"}, in, sink, err), 0);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes.front(),
            inMemory({"--analizar", "-", "--formato", "csv"}, "Amo te,\net amas\net amabo.\n"));
}

// With nothing to write about, nothing is written: the CSV header and the JSON list come
// with the first word or verb.
TEST(FormsStreamTest, NoWordsNoHeader) {
  struct Case {
    std::vector<std::string> lines;
    int status;
    const char* err;
  };
  const std::vector<Case> analyses = {
      {{}, 1, "nivoru-forms: la entrada estándar no trae ninguna palabra que analizar\n"},
      {{"", " ,;. ", "\t"},
       1,
       "nivoru-forms: la entrada estándar no trae ninguna palabra que analizar\n"},
  };
  const std::vector<Case> batches = {
      {{"# nada", ""}, 2, "nivoru-forms: la entrada estándar no trae ningún verbo\n"},
      {{"xyzzy"}, 1, "nivoru-forms: línea 1: "},
  };
  for (const char* format : {"texto", "csv", "json"}) {
    for (const auto& [cases, arguments] :
         {std::pair{&analyses, std::vector<std::string>{"--analizar", "-", "--formato", format}},
          std::pair{&batches, std::vector<std::string>{"-", "--formato", format}}}) {
      for (const Case& c : *cases) {
        const Streamed run = runOnLines(arguments, c.lines);
        EXPECT_EQ(run.out, "") << arguments[0] << " " << format;
        EXPECT_EQ(run.status, c.status) << arguments[0] << " " << format;
        EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
      }
    }
  }
}

// Output and messages in the order they arrive, as in one file both are sent to: 'o' for
// the output, 'e' for the messages, what comes together joined.
struct Transcript : std::streambuf {
  std::vector<std::pair<char, std::string>> parts;

  void add(char kind, std::string_view bytes) {
    if (parts.empty() || parts.back().first != kind) parts.emplace_back(kind, "");
    parts.back().second += bytes;
  }

 protected:
  std::streamsize xsputn(const char* bytes, std::streamsize count) override {
    add('e', std::string_view(bytes, static_cast<std::size_t>(count)));
    return count;
  }
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      add('e', std::string(1, traits_type::to_char_type(c)));
    }
    return traits_type::not_eof(c);
  }
};

// Even with the input all at hand, so that the output would wait for a whole block, a
// message about line 2 comes after line 1's output and before line 3's.
TEST(FormsStreamTest, AMessageFollowsTheOutputBeforeIt) {
  Transcript transcript;
  std::ostream err(&transcript);
  OutputSink sink([&transcript](std::string_view bytes) {
    transcript.add('o', bytes);
    return 0;
  });
  const std::vector<std::string> arguments = {"-", "--formato", "csv"};
  std::istringstream in("amo\nxyzzy\ncapio\n");
  EXPECT_EQ(runFormsProgram(arguments, in, sink, err), 1);
  ASSERT_EQ(transcript.parts.size(), 3u);
  EXPECT_EQ(transcript.parts[0], std::pair('o', inMemory(arguments, "amo\n")));
  EXPECT_EQ(transcript.parts[1].first, 'e');
  EXPECT_TRUE(transcript.parts[1].second.starts_with("nivoru-forms: línea 2: "));
  EXPECT_EQ(transcript.parts[0].second + transcript.parts[2].second,
            inMemory(arguments, "amo\nxyzzy\ncapio\n"));
  // The stream the messages go to is left as it was given.
  EXPECT_EQ(err.tie(), nullptr);
}

// A text that turns out not to be UTF-8 is said to be Latin-1 once, when its first such line
// is read; from that line on it is read as Latin-1, even a line that would pass for UTF-8.
TEST(FormsStreamTest, Latin1IsNoticedWhereItComes) {
  const std::string warning =
      "nivoru-forms: aviso: el texto no es UTF-8; se lee como Latin-1 (Windows-1252)\n";
  Events events;
  std::ostringstream err;
  std::vector<std::string> errAtRead;
  struct Lines : LineByLine {
    Lines(std::vector<std::string> lines, Events& events, std::ostringstream& err,
          std::vector<std::string>& seen)
        : LineByLine(std::move(lines), events), err_(err), seen_(seen) {}
    int_type underflow() override {
      seen_.push_back(err_.str());
      return LineByLine::underflow();
    }
    std::ostringstream& err_;
    std::vector<std::string>& seen_;
  };
  Lines input({"Am\xc3\xb3 amat", "Laud\xe1vit", "am\xc3\xa9t", "amas"}, events, err, errAtRead);
  std::istream in(&input);
  std::string out;
  OutputSink sink([&out](std::string_view bytes) {
    out += bytes;
    return 0;
  });
  EXPECT_EQ(runFormsProgram({"--analizar", "-", "--formato", "csv"}, in, sink, err), 0);
  EXPECT_EQ(err.str(), warning);
  // Asked for lines 1 to 4 and the end: the warning came with line 2.
  EXPECT_EQ(errAtRead, (std::vector<std::string>{"", "", warning, warning, warning}));
  EXPECT_NE(out.find("\nAmó,1,\"amo, amavi, amatum\""), std::string::npos) << out;
  EXPECT_NE(out.find("\nLaudávit,2,\"laudo, laudavi, laudatum\""), std::string::npos) << out;
  // amét as UTF-8; as Latin-1 amÃ©t, whose © parts it.
  EXPECT_EQ(out.find("amét"), std::string::npos) << out;
  EXPECT_NE(out.find("\namÃ,3,"), std::string::npos) << out;
  EXPECT_NE(out.find("\namas,4,\"amo, amavi, amatum\""), std::string::npos) << out;
}

// The first write that fails is the one kept, and nothing is written after it; the stream on
// the sink stays good, so that only the program says so, once, after its other messages.
TEST(FormsStreamTest, TheFirstWriteErrorIsKept) {
  std::vector<int> answers = {0, ENOSPC, EIO, 0};
  std::size_t calls = 0;
  OutputSink sink([&](std::string_view) { return calls < answers.size() ? answers[calls++] : 0; },
                  8);
  std::ostream out(&sink);
  for (int i = 0; i < 10; ++i) out << "0123456789";
  out.flush();
  EXPECT_EQ(sink.error(), ENOSPC);
  EXPECT_EQ(calls, 2u);
  EXPECT_TRUE(out.good());

  struct Case {
    std::vector<std::string> arguments;
    std::string input;
    std::string errBefore;  // what err says before the failure, from the command itself
  };
  const std::vector<Case> cases = {
      {{"amo", "amavi", "amatum"}, "", ""},
      {{"--analizar", "amavit"}, "", ""},
      {{"--help"}, "", ""},
      {{"--analizar", "-", "--formato", "json"}, "Amo te\net amas\n", ""},
      {{"-", "--formato", "csv"}, "amo\nxyzzy\ncapio\n", "nivoru-forms: línea 2: "},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.input);
    std::size_t writes = 0;
    OutputSink failing(
        [&writes](std::string_view) {
          ++writes;
          return ENOSPC;
        },
        16);
    std::ostringstream err;
    EXPECT_EQ(runFormsProgram(c.arguments, in, failing, err), 1) << c.arguments[0];
    EXPECT_EQ(writes, 1u) << c.arguments[0];
    const std::string said = err.str();
    const std::string last = "nivoru-forms: no se pudo escribir la salida\n";
    ASSERT_TRUE(said.ends_with(last)) << said;
    EXPECT_TRUE(said.starts_with(c.errBefore)) << said;
    EXPECT_EQ(said.find(last), said.size() - last.size()) << said;
    if (c.errBefore.empty()) {
      EXPECT_EQ(said, last);
    }
  }
}

// The page's second program keeps one analyser for text after text: each analysis must say
// exactly what a fresh one says, whatever came before it, the text format's last word
// included.
TEST(FormsStreamTest, AKeptAnalyserAnswersAsAFreshOne) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> runs = {
      {{"--analizar", "-", "--formato", "json"}, "Gallia est omnis divisa amabitque\n"},
      {{"--analizar", "-"}, "amavissent capti essent\nGallia amasti"},
      {{"--analizar", "-", "--formato", "csv"}, "divisa est amabitque amasti xyzzy\n"},
      {{"--analizar", "amo", "--verbo", "amo amavi amatum"}, ""},
      {{"--analizar", "-"}, "est divisa"},
  };
  const auto analysed = [](const auto& run) {
    std::istringstream in(run.second);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runFormsCommand(run.first, in, out, err);
    return std::to_string(status) + "\n" + out.str() + err.str();
  };
  std::vector<std::string> fresh;
  for (const auto& run : runs) fresh.push_back(analysed(run));
  keepAnalyserBetweenRuns(true);
  for (int round = 0; round < 2; ++round) {
    for (std::size_t r = 0; r < runs.size(); ++r) {
      EXPECT_EQ(analysed(runs[r]), fresh[r]) << "round " << round << ", run " << r;
    }
  }
  keepAnalyserBetweenRuns(false);
}

}  // namespace
}  // namespace nivoru::command
