// SPDX-License-Identifier: GPL-2.0-or-later
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace nivoru {
namespace {

// Checks how arguments are split into options and operands and how the standard options are
// answered from that result. Reading stops at the first bad argument with a single error text, and
// the options read before it are kept. The answering step turns the parsed line into a status: -1
// lets the program go on, 0 means that help or version was printed, and 2 reports a usage error.
// Output is captured so that the tests can tell standard output from standard error.
constexpr std::array kReplayOptions{OptionSpec{"png", '\0', true}, OptionSpec{"colours"},
                                    kHelpOption, kVersionOption};

// Reads with the replay options throughout: png is the one that takes a value, and a value given
// to another is an error.
CommandLine parse(std::vector<const char*> arguments) {
  return parseCommandLine(arguments, kReplayOptions);
}

TEST(CommandLineTest, OptionsAndOperandsKeepTheirOrder) {
  struct Case {
    std::vector<const char*> arguments;
    std::vector<ParsedOption> options;
    std::vector<std::string> operands;
  };
  const Case cases[] = {
      {{}, {}, {}},
      {{"ENTER", "amo"}, {}, {"ENTER", "amo"}},
      {{"1", "--colours", "ENTER"}, {{"colours", ""}}, {"1", "ENTER"}},
      {{"--png", "a.png", "1"}, {{"png", "a.png"}}, {"1"}},
      {{"--png=a.png", "1"}, {{"png", "a.png"}}, {"1"}},
      // An empty file name is a value like any other; the program decides what it means.
      {{"--png="}, {{"png", ""}}, {}},
      // The value of --png is taken whole, even when it looks like an option.
      {{"--png", "--colours"}, {{"png", "--colours"}}, {}},
      {{"-h"}, {{"help", ""}}, {}},
      // "--" ends the options: what follows is typed, dashes and all, even a second "--".
      {{"2", "--", "-o", "--help", "--", "ENTER"}, {}, {"2", "-o", "--help", "--", "ENTER"}},
      // A lone dash and an empty argument are texts.
      {{"-", ""}, {}, {"-", ""}},
  };
  for (const Case& c : cases) {
    const CommandLine line = parse(c.arguments);
    // front() on an empty vector is undefined, and the first case has no arguments.
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.front());
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.options, c.options);
    EXPECT_EQ(line.operands, c.operands);
  }
}

TEST(CommandLineTest, BadArgumentsStopTheReadingWithOneLine) {
  struct Case {
    std::vector<const char*> arguments;
    const char* error;
    std::size_t optionsBefore;
  };
  // A dash before a digit still makes an option, so -5 needs a preceding -- to be taken as text.
  // An equals sign counts as giving a value even with nothing after it, as in --help=.
  const Case cases[] = {
      {{"--bogus"}, "opción desconocida «--bogus»", 0},
      {{"--colours", "-x", "--help"}, "opción desconocida «-x»", 1},
      {{"-5"}, "opción desconocida «-5»", 0},
      // No abbreviations: a typo must not silently pick another option.
      {{"--col"}, "opción desconocida «--col»", 0},
      {{"-hc"}, "opción desconocida «-hc»", 0},
      {{"--bogus=1"}, "opción desconocida «--bogus»", 0},
      {{"--png"}, "la opción --png necesita un valor", 0},
      {{"1", "--colours=yes"}, "la opción --colours no lleva valor", 0},
      {{"--help="}, "la opción --help no lleva valor", 0},
  };
  for (const Case& c : cases) {
    const CommandLine line = parse(c.arguments);
    EXPECT_EQ(line.error, c.error);
    // Options before the bad argument count and later ones do not: --colours is kept, while the
    // --help after -x is never added.
    EXPECT_EQ(line.options.size(), c.optionsBefore) << c.error;
  }
}

TEST(CommandLineTest, ValueIsTheLastGiven) {
  // Both spellings of the option feed the same value, and the later one wins.
  const CommandLine line = parse({"--png", "a.png", "--png=b.png"});
  EXPECT_EQ(line.value("png"), "b.png");
  EXPECT_TRUE(line.has("png"));
  EXPECT_FALSE(line.has("colours"));
  // An option that was not given has an empty value, the same as --png= would leave; has() tells
  // the two apart.
  EXPECT_EQ(line.value("colours"), "");
}

struct Answer {
  int status;
  std::string out, err;
};

Answer answer(std::vector<const char*> arguments) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = answerStandardOptions(parse(arguments), "nivoru-replay", "Uso: ayuda\n");
  // Both captures have to be closed before the next call, because only one capture per stream can
  // be open at a time.
  std::string out = testing::internal::GetCapturedStdout();
  return {status, out, testing::internal::GetCapturedStderr()};
}

TEST(CommandLineTest, StandardOptionsAnswerLikeGetopt) {
  const std::string version = std::string("nivoru-replay ") + NIVORU_VERSION + "\n";
  const std::string usageError =
      "nivoru-replay: opción desconocida «--bogus» (nivoru-replay --help las explica)\n";
  struct Case {
    std::vector<const char*> arguments;
    Answer want;
  };
  // The order of the arguments decides. Help and version go to standard output with status 0, a
  // usage error goes to standard error with status 2, and after -- even --help is an operand that
  // leaves the status at -1.
  const Case cases[] = {
      {{"1", "ENTER"}, {-1, "", ""}},
      {{"--help"}, {0, "Uso: ayuda\n", ""}},
      {{"ENTER", "-h", "--colours"}, {0, "Uso: ayuda\n", ""}},
      {{"--version"}, {0, version, ""}},
      // The first of the two wins.
      {{"--version", "--help"}, {0, version, ""}},
      // A bad argument after --help never gets read; one before it stops everything.
      {{"--help", "--bogus"}, {0, "Uso: ayuda\n", ""}},
      {{"--bogus", "--help"}, {2, "", usageError}},
      {{"--", "--help"}, {-1, "", ""}},
  };
  for (const Case& c : cases) {
    const Answer got = answer(c.arguments);
    SCOPED_TRACE(c.arguments.front());
    EXPECT_EQ(got.status, c.want.status);
    EXPECT_EQ(got.out, c.want.out);
    EXPECT_EQ(got.err, c.want.err);
  }
}

TEST(CommandLineTest, InteractiveProgramsTakeNoOperands) {
  const std::vector<const char*> arguments{"amo"};
  testing::internal::CaptureStderr();
  const int status = answerInteractiveOptions(arguments, "nivoru-term", Screens::TerminalOnly);
  // The output is fetched before the status is checked, which also ends the capture before the
  // second call.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "nivoru-term: argumento inesperado «amo» (nivoru-term --help las explica)\n");
  EXPECT_EQ(status, 2);
  EXPECT_EQ(answerInteractiveOptions({}, "nivoru-term", Screens::TerminalOnly), -1);
}

TEST(CommandLineTest, HelpNamesTheProgramAndWhereItShowsItself) {
  const std::string window = interactiveHelp("nivoru", Screens::WindowOrTerminal);
  const std::string terminal = interactiveHelp("nivoru-term", Screens::TerminalOnly);
  // rfind() with position 0 can match only at the start, so this asks whether the help begins with
  // the usage line.
  EXPECT_EQ(window.rfind("Uso: nivoru [OPCIÓN]\n", 0), 0u);
  EXPECT_EQ(terminal.rfind("Uso: nivoru-term [OPCIÓN]\n", 0), 0u);
  EXPECT_NE(window.find("ventana"), std::string::npos);
  EXPECT_EQ(terminal.find("ventana"), std::string::npos);
}

}  // namespace
}  // namespace nivoru
