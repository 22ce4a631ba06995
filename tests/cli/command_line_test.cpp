// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace nivoru::cli {
namespace {

constexpr std::array kReplayOptions{Option{"png", '\0', "FICHERO"},
                                    Option{"colores", '\0', {}, {}, "colours"}};

CommandLine parse(const std::vector<std::string>& arguments) {
  return parseCommandLine(arguments, kReplayOptions);
}

TEST(CommandLineTest, OptionsAndOperandsKeepTheirOrder) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<ParsedOption> options;
    std::vector<std::string> operands;
  };
  const Case cases[] = {
      {{}, {}, {}},
      {{"ENTER", "amo"}, {}, {"ENTER", "amo"}},
      {{"1", "--colores", "ENTER"}, {{"colores", ""}}, {"1", "ENTER"}},
      // The English spelling is read as the same option.
      {{"--colours", "1"}, {{"colores", ""}}, {"1"}},
      {{"--png", "a.png", "1"}, {{"png", "a.png"}}, {"1"}},
      {{"--png=a.png", "1"}, {{"png", "a.png"}}, {"1"}},
      // An empty file name is a value like any other; the program decides what it means.
      {{"--png="}, {{"png", ""}}, {}},
      // The value of --png is taken whole, even when it looks like an option.
      {{"--png", "--colores"}, {{"png", "--colores"}}, {}},
      {{"-h"}, {{"help", ""}}, {}},
      // "--" ends the options: what follows is typed, dashes and all, even a second "--".
      {{"2", "--", "-o", "--help", "--", "ENTER"}, {}, {"2", "-o", "--help", "--", "ENTER"}},
      // A lone dash and an empty argument are texts.
      {{"-", ""}, {}, {"-", ""}},
  };
  for (const Case& c : cases) {
    const CommandLine line = parse(c.arguments);
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments.front());
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.options, c.options);
    EXPECT_EQ(line.operands, c.operands);
  }
}

TEST(CommandLineTest, BadArgumentsStopTheReadingWithOneLine) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
    std::size_t optionsBefore;
  };
  const Case cases[] = {
      {{"--bogus"}, "opción desconocida «--bogus»", 0},
      {{"--colores", "-x", "--help"}, "opción desconocida «-x»", 1},
      {{"-5"}, "opción desconocida «-5»", 0},
      // No abbreviations: a typo must not silently pick another option.
      {{"--col"}, "opción desconocida «--col»", 0},
      {{"-hc"}, "opción desconocida «-hc»", 0},
      {{"--bogus=1"}, "opción desconocida «--bogus»", 0},
      {{"--png"}, "la opción --png necesita un valor", 0},
      {{"1", "--colours=yes"}, "la opción --colours no lleva valor", 0},
      // Shown safely on one line, whatever the bytes.
      {{"--b\xc3\xb3gus\n"}, "opción desconocida «--b??gus?»", 0},
      {{"--" + std::string(50, 'x')}, "opción desconocida «--" + std::string(38, 'x') + "…»", 0},
      {{"--help="}, "la opción --help no lleva valor", 0},
  };
  for (const Case& c : cases) {
    const CommandLine line = parse(c.arguments);
    EXPECT_EQ(line.error, c.error);
    EXPECT_EQ(line.options.size(), c.optionsBefore) << c.error;
  }
}

// Forty bytes are shown whole; from forty-one on, the first forty and "…". A byte that is no
// printable ASCII counts as the one "?" it is shown as.
TEST(CommandLineTest, QuotedArgumentsAreCutPastFortyBytes) {
  const std::string x39(39, 'x');
  const std::pair<std::string, std::string> cases[] = {
      {"", "«»"},
      {x39, "«" + x39 + "»"},
      {x39 + "y", "«" + x39 + "y»"},
      {x39 + "yz", "«" + x39 + "y…»"},
      {std::string(38, 'x') + "\xc3\xb3", "«" + std::string(38, 'x') + "??»"},
      {x39 + "\xc3\xb3", "«" + x39 + "?…»"},
  };
  for (const auto& [argument, shown] : cases) {
    EXPECT_EQ(quotedArgument(argument), shown) << argument.size();
  }
}

TEST(CommandLineTest, ValueIsTheLastGiven) {
  const CommandLine line = parse({"--png", "a.png", "--png=b.png"});
  EXPECT_EQ(line.value("png"), "b.png");
  EXPECT_TRUE(line.has("png"));
  EXPECT_FALSE(line.has("colores"));
  EXPECT_EQ(line.value("colores"), "");
}

constexpr std::string_view kHelp = "Uso: ayuda\n";

struct Answer {
  std::optional<int> status;
  std::string out, err;
};

Answer answer(const std::vector<std::string>& arguments) {
  const ProgramInfo program{"nivoru-replay", kReplayOptions, [] { return std::string(kHelp); }};
  std::ostringstream out;
  std::ostringstream err;
  const Reading reading = readCommandLine(arguments, program, out, err);
  return {reading.exitStatus, out.str(), err.str()};
}

// One rule for every program: a bad argument anywhere is status 2, even beside --help; then
// the first of --help and --version answers; only then does the program run.
TEST(CommandLineTest, OneRuleForHelpVersionAndBadArguments) {
  const std::string version = std::string("nivoru-replay ") + NIVORU_VERSION + "\n";
  const std::string bogus =
      "nivoru-replay: opción desconocida «--bogus» (nivoru-replay --help las explica)\n";
  struct Case {
    std::vector<std::string> arguments;
    Answer want;
  };
  const Case cases[] = {
      {{"1", "ENTER"}, {std::nullopt, "", ""}},
      {{"--help"}, {0, std::string(kHelp), ""}},
      {{"ENTER", "-h", "--colores"}, {0, std::string(kHelp), ""}},
      {{"--version"}, {0, version, ""}},
      {{"--version", "--help"}, {0, version, ""}},
      {{"--help", "--version"}, {0, std::string(kHelp), ""}},
      {{"--help", "--help"}, {0, std::string(kHelp), ""}},
      {{"--help", "--bogus"}, {2, "", bogus}},
      {{"--bogus", "--help"}, {2, "", bogus}},
      {{"--version", "--png"},
       {2, "",
        "nivoru-replay: la opción --png necesita un valor (nivoru-replay --help las explica)\n"}},
      // A value is taken whole, even one that looks like --help.
      {{"--png", "--help"}, {std::nullopt, "", ""}},
      {{"--", "--help"}, {std::nullopt, "", ""}},
  };
  for (const Case& c : cases) {
    const Answer got = answer(c.arguments);
    SCOPED_TRACE(c.arguments.front());
    EXPECT_EQ(got.status, c.want.status);
    EXPECT_EQ(got.out, c.want.out);
    EXPECT_EQ(got.err, c.want.err);
  }
}

TEST(CommandLineTest, AnswerThatCannotBeWrittenIsAFailure) {
  const ProgramInfo program{"nivoru-replay", kReplayOptions, [] { return std::string(kHelp); }};
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  std::ostringstream err;
  EXPECT_EQ(readCommandLine({"--help"}, program, out, err).exitStatus, kFailure);
  EXPECT_EQ(err.str(), "nivoru-replay: no se pudo escribir en la salida estándar\n");
}

TEST(CommandLineTest, ErrorsNameTheProgram) {
  std::ostringstream err;
  EXPECT_EQ(reportError("nivoru-forms", "falta el verbo", err, 2), 2);
  EXPECT_EQ(reportBadUsage("nivoru", "argumento inesperado «amo»", err), kBadUsage);
  EXPECT_EQ(err.str(),
            "nivoru-forms: falta el verbo\n"
            "nivoru: argumento inesperado «amo» (nivoru --help las explica)\n");
}

}  // namespace
}  // namespace nivoru::cli
