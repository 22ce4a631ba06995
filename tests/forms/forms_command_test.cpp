// SPDX-License-Identifier: GPL-2.0-or-later
#include "forms/forms_command.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "text/codec.h"

namespace nivoru::forms {
namespace {

// The exit status with the two streams kept apart, so a test can read one and require the other to
// be empty.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome runForms(const std::vector<std::string>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  // The command runs inside the test process and writes to the streams it is handed. The arguments
  // start after the program name.
  const int status = runFormsCommand(arguments, out, err);
  return {status, out.str(), err.str()};
}

// Compares with tests/golden/<name>; NIVORU_UPDATE_GOLDEN=1 rewrites the file instead.
void expectGoldenOutput(const std::string& actual, const std::string& name) {
  // The path starts from the source directory set by the build, so the working directory of the
  // test run does not matter.
  const std::string path = std::string(NIVORU_SOURCE_DIR) + "/tests/golden/" + name;
  const char* update = std::getenv("NIVORU_UPDATE_GOLDEN");
  // Only the exact value 1 rewrites; an unset variable or any other value compares. The null check
  // has to come first, because a string cannot be built from a null pointer.
  if (update != nullptr && std::string(update) == "1") {
    // In this mode nothing is compared, so the golden test accepts whatever the command printed.
    // The changed files have to be read before they are kept.
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream file(path, std::ios::binary);
  // A failed ASSERT leaves this helper only; the calling test goes on to its next case.
  ASSERT_TRUE(file) << "missing " << path << " (NIVORU_UPDATE_GOLDEN=1 writes it)";
  const std::string expected((std::istreambuf_iterator<char>(file)),
                             std::istreambuf_iterator<char>());
  // Comparing line by line lets a failure name the first line that differs instead of printing two
  // whole outputs.
  std::istringstream expectedLines(expected);
  std::istringstream actualLines(actual);
  std::string want;
  std::string got;
  for (int line = 1; std::getline(expectedLines, want); ++line) {
    if (!std::getline(actualLines, got)) {
      ADD_FAILURE() << name << ": output ends before line " << line << ": " << want;
      return;
    }
    ASSERT_EQ(got, want) << name << ", line " << line;
  }
  // The loop ends when the expected lines run out, so surplus output has to be looked for
  // separately.
  EXPECT_FALSE(std::getline(actualLines, got)) << name << ": more output than expected: " << got;
}

TEST(FormsCommandTest, GoldenOutputs) {
  struct Case {
    std::vector<std::string> arguments;
    const char* golden;
  };
  // Each output format is covered once. The deponent sequor is reached as a named example, amo by
  // its three parts.
  const std::vector<Case> cases = {
      {{"amo", "amavi", "amatum"}, "forms_amo.txt"},
      {{"amo", "amavi", "amatum", "--formato", "csv"}, "forms_amo.csv"},
      {{"--ejemplo", "sequor", "--formato", "json"}, "forms_sequor.json"},
  };
  for (const Case& c : cases) {
    const Outcome run = runForms(c.arguments);
    // The error text is printed with a wrong status, since it usually says why the command
    // refused.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    expectGoldenOutput(run.out, c.golden);
  }
}

// The same verb however it is named: by example name or number, typed with or without
// macrons, the options before, after or joined to their values.
TEST(FormsCommandTest, OneVerbManyWaysToNameIt) {
  // The reference is the command's own output, so this test proves only that the spellings agree;
  // the golden file pins the content.
  const std::string expected = runForms({"amo", "amavi", "amatum", "--formato", "csv"}).out;
  // Besides the order of the options, these cover capitals in an example's name, blanks around a
  // part and a class given although the three parts already settle it.
  const std::vector<std::vector<std::string>> spellings = {
      {"--ejemplo", "amo", "--formato", "csv"},
      {"--ejemplo", "1", "--formato", "csv"},
      {"--ejemplo=AMO", "--formato=csv"},
      {"--formato", "csv", "amō", "amāvī", "amātum"},
      {"amo", "amavi", "amatum", "--conjugacion", "1", "--formato", "csv"},
      {"  amo ", "amavi", "amatum", "--formato", "csv"},
  };
  for (const auto& arguments : spellings) {
    const Outcome run = runForms(arguments);
    EXPECT_EQ(run.status, 0) << arguments[0] << ": " << run.err;
    EXPECT_EQ(run.out, expected) << arguments[0];
  }
}

// Records of an analysis over the examples, as CSV lines after the header.
std::vector<std::string> analysisLines(const std::vector<std::string>& arguments, int status) {
  std::vector<std::string> withFormat = arguments;
  // Callers pass arguments without a format, as CSV is added here. Appending works after typed
  // parts too, because options may follow them.
  withFormat.insert(withFormat.end(), {"--formato", "csv"});
  const Outcome run = runForms(withFormat);
  EXPECT_EQ(run.status, status) << run.err;
  std::istringstream in(run.out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // The header is dropped so that expected values hold records only. Erasing from an empty list
  // would be undefined, hence the check.
  if (!lines.empty()) lines.erase(lines.begin());
  return lines;
}

TEST(FormsCommandTest, AnalysisFindsEveryReading) {
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> records;
  };
  // The fields are verb, system, tense, voice, person, gender and form, and those that do not
  // apply stay empty. A form with commas is quoted, as "amandus, a, um" is. "amata sumus" is read
  // as neuter plural: amata with a plural verb cannot be the feminine singular.
  const std::vector<Case> cases = {
      {{"--analizar", "amaveris"},
       {"amo,perfecto,Fut. perf.,activa,s2,,amaveris",
        "amo,perfecto,Perf. subj.,activa,s2,,amaveris"}},
      {{"--analizar", "AMĀVERIS"},
       {"amo,perfecto,Fut. perf.,activa,s2,,amaveris",
        "amo,perfecto,Perf. subj.,activa,s2,,amaveris"}},
      {{"--analizar", "amare"},
       {"amo,presente,Pres. imp.,pasiva,s2,,amare",
        "amo,nominal,Infinitivo presente,activa,,,amare"}},
      // A deponent's -ri infinitive is active in meaning, its -re one passive in shape.
      {{"--analizar", "sequi"}, {"sequor,nominal,Infinitivo presente,activa,,,sequi"}},
      {{"--analizar", "fatus sum"}, {"for,perfecto,Perf. ind.,activa,s1,m,fatus sum"}},
      // A form with its declension answers to its first word; blanks inside are one.
      {{"--analizar", "amandus"}, {"amo,nominal,Adjetivo verbal,,,,\"amandus, a, um\""}},
      {{"--analizar", "  amandus   sum "}, {"amo,perifrástica,Pres. ind.,pasiva,s1,m,amandus sum"}},
      {{"--analizar", "amata sumus"}, {"amo,perfecto,Perf. ind.,pasiva,p1,n,amata sumus"}},
  };
  for (const Case& c : cases) {
    // Element 1 is the analysed form, which labels the failure. Whole lists are compared, so an
    // extra reading or a different order fails as well.
    EXPECT_EQ(analysisLines(c.arguments, 0), c.records) << c.arguments[1];
  }
}

TEST(FormsCommandTest, AnalysisOfOneVerbAndTheEndingSwitches) {
  // With one verb named, the records lose their leading verb field and start with the system.
  EXPECT_EQ(analysisLines({"--analizar", "amare", "amo", "amavi", "amatum"}, 0),
            (std::vector<std::string>{"presente,Pres. imp.,pasiva,s2,,amare",
                                      "nominal,Infinitivo presente,activa,,,amare"}));
  // The switch turns amaris into amare, so the same spelling gains a third reading, the present
  // indicative.
  EXPECT_EQ(analysisLines({"--re", "--analizar", "amare", "amo", "amavi", "amatum"}, 0),
            (std::vector<std::string>{"presente,Pres. ind.,pasiva,s2,,amare",
                                      "presente,Pres. imp.,pasiva,s2,,amare",
                                      "nominal,Infinitivo presente,activa,,,amare"}));
  // Without the switch, -ris: with it, the -ris forms are gone.
  EXPECT_EQ(analysisLines({"--analizar", "amaris", "--ejemplo", "amo"}, 0).size(), 1u);
  // The form existed a moment ago without the switch; now nothing matches and the status changes
  // from 0 to 1.
  EXPECT_TRUE(analysisLines({"--re", "--analizar", "amaris", "--ejemplo", "amo"}, 1).empty());
  // The other switch works on the perfect: the third person plural amaverunt is replaced by
  // amavere.
  EXPECT_EQ(analysisLines({"--ere", "--analizar", "amavere", "--ejemplo", "amo"}, 0),
            (std::vector<std::string>{"perfecto,Perf. ind.,activa,p3,,amavere"}));
}

TEST(FormsCommandTest, NothingFoundIsStatusOneInEveryFormat) {
  struct Case {
    std::vector<std::string> arguments;
    const char* out;
  };
  // Each format keeps its shape when empty: CSV prints its header, JSON an empty list, text a
  // sentence. The sentence names what was searched, either the examples or the parts of the one
  // verb, and shows a tab as "?".
  const std::vector<Case> cases = {
      {{"--analizar", "amavizz", "--formato", "csv"},
       "verbo,sistema,tiempo,voz,persona,genero,forma\n"},
      {{"--analizar", "amavizz", "--formato", "json"}, "{\n  \"formas\": []\n}\n"},
      {{"--analizar", "amavizz"}, "«amavizz» no es ninguna forma de los ejemplos.\n"},
      {{"--analizar", "amo", "duco", "--conjugacion", "3"}, "«amo» no es ninguna forma de duco.\n"},
      {{"--analizar", "", "--ejemplo", "2"}, "«» no es ninguna forma de moneo, monui, monitum.\n"},
      // Characters no form holds: nothing can match.
      {{"--analizar", "αμο"}, "«αμο» no es ninguna forma de los ejemplos.\n"},
      {{"--analizar", "am\to"}, "«am?o» no es ninguna forma de los ejemplos.\n"},
  };
  for (const Case& c : cases) {
    const Outcome run = runForms(c.arguments);
    EXPECT_EQ(run.status, 1) << c.arguments[1];
    EXPECT_EQ(run.out, c.out) << c.arguments[1];
    // Finding nothing is an answer, not an error, so the message goes to standard output and this
    // stream stays empty.
    EXPECT_EQ(run.err, "");
  }
}

TEST(FormsCommandTest, AnalysisTextForAPerson) {
  const Outcome run = runForms({"--analizar", "amaveris"});
  // Columns are as wide as their widest cell plus two blanks, and the last one is not padded.
  // Width goes by characters: Género takes six places although its é is two bytes in UTF-8, so 15
  // blanks follow s2, seven to finish Persona and eight for the empty gender.
  EXPECT_EQ(run.out,
            "«amaveris» en los ejemplos:\n"
            "\n"
            "  Verbo  Sistema   Tiempo       Voz     Persona  Género  Forma\n"
            "  amo    perfecto  Fut. perf.   activa  s2               amaveris\n"
            "  amo    perfecto  Perf. subj.  activa  s2               amaveris\n");
}

TEST(FormsCommandTest, BadInputIsOneSpanishLineAndStatusTwo) {
  struct Case {
    std::vector<std::string> arguments;
    const char* message;  // the start of the line after "nivoru-forms: "
  };
  // Several groups share the table: missing verbs, faulty options, classes and characters in the
  // parts. An ambiguous present lists the classes that fit: rapio may be 3m or 4, laudo 1 or 3.
  // The 161 letters are one more than the longest part allowed, and a deponent given three parts
  // is refused because it has two.
  const std::vector<Case> cases = {
      {{}, "falta el verbo"},
      {{"--formato", "csv"}, "falta el verbo"},
      {{"", "", ""}, "falta el verbo: sus tres partes están vacías"},
      {{"--bogus", "amo"}, "opción desconocida «--bogus»"},
      {{"-x"}, "opción desconocida «-x»"},
      {{"--formato", "xml", "amo"}, "formato desconocido «xml»: elige texto, csv o json"},
      {{"amo", "--formato"}, "la opción --formato necesita un valor"},
      {{"--re=si", "amo"}, "la opción --re no lleva valor"},
      {{"--ejemplo", "amare"}, "no hay ningún ejemplo «amare»"},
      {{"--ejemplo", "9"}, "no hay ningún ejemplo «9»"},
      {{"--ejemplo", "0"}, "no hay ningún ejemplo «0»"},
      {{"--ejemplo", "amo", "amo"}, "--ejemplo no se combina con partes escritas"},
      {{"--ejemplo", "capio", "--conjugacion", "4"}, "la conjugación «4» no encaja con «capio»"},
      {{"rapio", "rapui", "raptum"},
       "«rapio» puede ser de dos conjugaciones: elige --conjugacion 3m (is, ere: 3ª mixta) o "
       "--conjugacion 4 (is, ire: 4ª)"},
      // An example's present alone is a typed verb like any other; only all its parts name it.
      {{"capio"},
       "«capio» puede ser de dos conjugaciones: elige --conjugacion 3m (is, ere: 3ª mixta) o "
       "--conjugacion 4 (is, ire: 4ª)"},
      {{"amo", "amavi"}, "«amo» puede ser de dos conjugaciones"},
      {{"laudo"},
       "«laudo» puede ser de dos conjugaciones: elige --conjugacion 1 (as, are: 1ª) o "
       "--conjugacion 3 (is, ere: 3ª)"},
      {{"hortor", "hortatus"},
       "«hortor» puede ser de dos conjugaciones: elige --conjugacion 1 "
       "(aris, ari: 1ª) o --conjugacion 3 (eris, i: 3ª)"},
      {{"rapio", "--conjugacion", "1"}, "la conjugación «1» no encaja con «rapio»: elige"},
      {{"laudo", "--conjugacion", "3m"}, "la conjugación «3m» no encaja con «laudo»"},
      {{"moneo", "--conjugacion", "1"}, "la conjugación «1» no encaja con «moneo»"},
      {{"amo", "--conjugacion", "5"}, "conjugación desconocida «5»"},
      {{"", "amavi", "--conjugacion", "1"}, "sin presente no hay conjugación que elegir"},
      {{"--analizar", "amo", "--conjugacion", "1"}, "--conjugacion necesita un verbo"},
      {{"a", "b", "c", "d"}, "sobran argumentos"},
      {{"sequor", "secutus", "secutum"}, "«sequor» es deponente"},
      {{"amo,", "amavi"}, "el presente «amo,» no puede llevar comas"},
      {{"amo", "ama\x01vi"}, "el perfecto «ama?vi» lleva un carácter que no se admite (U+0001)"},
      {{"sequor", "secut,us"}, "el participio «secut,us» no puede llevar comas"},
      {{"amo", "amavi", "amatυm"},
       "el supino «amatυm» lleva un carácter que no se admite (U+03C5)"},
      // What a screen's reply refuses: ¤ is Latin-1, but code page 437 has no cell for it.
      {{"am¤o", "--conjugacion", "1"},
       "el presente «am¤o» lleva un carácter que no se admite (U+00A4)"},
      // What a screen's reply takes: α has a cell, so only the class is left to ask.
      {{"amαo"}, "«amαo» puede ser de dos conjugaciones"},
      {{"am\xff"}, "el presente no es texto UTF-8 válido"},
      {{"am\xc0\xaf"}, "el presente no es texto UTF-8 válido"},      // an overlong "/"
      {{"am\xed\xa0\x80"}, "el presente no es texto UTF-8 válido"},  // a surrogate
      {{"amo", std::string(161, 'a')}, "el perfecto es demasiado largo (más de 160 caracteres)"},
      {{"--analizar", "am\xe2\x82"}, "la forma que analizar no es texto UTF-8 válido"},
  };
  for (const Case& c : cases) {
    std::string shown;
    // The arguments are joined only to label a failure, since many cases differ in a single one.
    for (const auto& a : c.arguments) shown += a + " ";
    const Outcome run = runForms(c.arguments);
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.out, "") << shown;
    // Only the start of the message is fixed, so explanations after it may be reworded without
    // touching the table.
    EXPECT_EQ(run.err.rfind(std::string("nivoru-forms: ") + c.message, 0), 0u)
        << shown << "\n  " << run.err;
    // The first line break must also be the last character, which demands one complete line with
    // its ending.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown << ": not one line";
  }
}

TEST(FormsCommandTest, HelpAndVersion) {
  const Outcome version = runForms({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("nivoru-forms ") + NIVORU_VERSION + "\n");
  // A request for help wins even after a bad format: the third case would end with status 2
  // without its -h.
  for (const auto& arguments : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"amo", "--formato", "xml", "-h"}}) {
    const Outcome help = runForms(arguments);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Uso: nivoru-forms", 0), 0u);
    EXPECT_NE(help.out.find("Ejemplos:"), std::string::npos);
    EXPECT_EQ(help.err, "");
  }
  // Every example the help gives works as shown.
  const std::string help = runForms({"--help"}).out;
  // The examples are taken from the help itself, so a new one is tested as soon as it is written
  // there. The first line read is the heading, and a blank line ends the block.
  std::istringstream lines(help.substr(help.find("Ejemplos:")));
  std::string line;
  std::getline(lines, line);
  int examples = 0;
  while (std::getline(lines, line) && !line.empty()) {
    if (!line.starts_with("  nivoru-forms ")) continue;  // what the example does
    // The prefix is 15 characters, two blanks included. The search for the next double blank
    // starts at 2 to get past that indent, and a description may follow it. Where there is none,
    // the length is still huge after subtracting 15, so the rest of the line is taken.
    std::istringstream words(line.substr(15, line.find("  ", 2) - 15));
    std::vector<std::string> arguments;
    // Words are split at blanks without a shell, so reading stops at a redirection or a
    // parenthesis. A pair of quotation marks stands for an empty argument and is translated below.
    for (std::string word; words >> word && word[0] != '>' && word[0] != '(';) {
      arguments.push_back(word == "\"\"" ? "" : word);
    }
    // Status 0 is required, so an example that analyses a form must also find it.
    EXPECT_EQ(runForms(arguments).status, 0) << line;
    ++examples;
  }
  // Without a minimum count, a change of layout that hid every example would let the loop pass
  // untested.
  EXPECT_GE(examples, 5);
  // An unknown option stands out even beside --help.
  EXPECT_EQ(runForms({"--bogus", "--help"}).status, 2);
  EXPECT_TRUE(help.ends_with("\n\nMás información: man nivoru-forms\n"));
  // After "--" they are parts: "--help" is a present form like any other.
  EXPECT_EQ(runForms({"--", "--help"}).status, 2);
  // Here "--re" is the present, not the switch. It does not end in r, so it is active and loses
  // one letter; the stem "--r" with the first-class ending o gives the "--ro" looked for below.
  const Outcome parts = runForms({"--formato", "csv", "--conjugacion", "1", "--", "--re"});
  EXPECT_EQ(parts.status, 0) << parts.err;
  EXPECT_NE(parts.out.find("presente,Pres. ind.,activa,s1,,--ro\n"), std::string::npos);
}

// Whatever the arguments, the command ends with a status it documents, UTF-8 on both
// streams and at most one line of message.
TEST(FormsCommandTest, AnyArgumentsAnyBytes) {
  // The fixed seed makes every run produce the same arguments, so a failure can be repeated.
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    // Unsigned arithmetic wraps at 32 bits by definition. The lowest bit of such a sequence simply
    // alternates, so the low eight are dropped before the callers take remainders.
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  // Options are mixed with plausible values, an empty string, a lone dash and an option joined to
  // nothing, so that random order yields both valid and broken command lines.
  const std::vector<std::string> options = {
      "--formato", "--conjugacion", "--ejemplo", "--analizar", "--re", "--ere", "--",
      "csv",       "json",          "3m",        "1",          "amo",  "r",     "",
      "-",         "--formato="};
  for (int round = 0; round < 400; ++round) {
    std::vector<std::string> arguments;
    const std::uint32_t count = next() % 6;
    for (std::uint32_t i = 0; i < count; ++i) {
      // About half the arguments come from the list, and the others are up to 11 characters of
      // noise.
      if (next() % 2 == 0) {
        arguments.push_back(options[next() % options.size()]);
        continue;
      }
      std::string bytes(next() % 12, ' ');
      // Roughly one byte in three may have any value, NUL and broken UTF-8 included; the others
      // are small letters, so some arguments get past the character checks.
      for (char& b : bytes)
        b = static_cast<char>(next() % 3 == 0 ? next() % 256 : 'a' + next() % 26);
      arguments.push_back(bytes);
    }
    const Outcome run = runForms(arguments);
    EXPECT_TRUE(run.status >= 0 && run.status <= 2);
    EXPECT_TRUE(wellFormedUtf8(run.out));
    EXPECT_TRUE(wellFormedUtf8(run.err));
    if (run.status == 2) {
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1);
    }
  }
  // Long parts are refused; a long form to analyse simply matches nothing.
  const std::string huge(1 << 20, 'o');
  // A part of about a million letters meets the limit of 160. The analysed form has no such limit
  // and ends below as a plain miss with status 1.
  EXPECT_EQ(runForms({huge}).status, 2);
  const Outcome longAnalysis = runForms({"--analizar", huge, "--formato", "csv"});
  EXPECT_EQ(longAnalysis.status, 1);
  // 159 letters and the final o make exactly 160, the longest part accepted. The class is given
  // because a present in -o could otherwise be ambiguous.
  const Outcome longest = runForms({std::string(159, 'a') + "o", "--conjugacion", "1"});
  EXPECT_EQ(longest.status, 0) << longest.err;
}

}  // namespace
}  // namespace nivoru::forms
