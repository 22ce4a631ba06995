// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/drill_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "command/drill_json.h"
#include "command/forms_command.h"
#include "text/codec.h"

namespace nivoru::command {
namespace {

namespace fs = std::filesystem;

// Runs practice rounds from start to end and checks the status, both output streams and the file
// of boxes they leave. Most tests go through run, which feeds the command from strings, while the
// fixture points XDG_STATE_HOME at a temporary folder, so the boxes file is what links one run to
// the next inside a test. Fixed seeds make the questions repeatable, so that prepared answers fit
// them. The last test plays the same round through the JSON functions and compares its boxes with
// the command's.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Reads in binary, so comparisons are exact to the byte. A file that cannot be opened gives an
// empty string rather than an error.
std::string contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Compares with tests/golden/<name>; NIVORU_UPDATE_GOLDEN=1 rewrites the file instead.
void expectGoldenOutput(const std::string& actual, const std::string& name) {
  const std::string path = std::string(NIVORU_SOURCE_DIR) + "/tests/golden/" + name;
  const char* update = std::getenv("NIVORU_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    // The temporary stream is flushed and closed at the end of this statement. Nothing is compared
    // in this mode.
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  // A failed ASSERT returns from this helper only; the test that called it goes on with its next
  // check.
  ASSERT_TRUE(fs::exists(path)) << "missing " << path << " (NIVORU_UPDATE_GOLDEN=1 writes it)";
  EXPECT_EQ(actual, contents(path)) << name;
}

// Counts line ends, so a last line without one is left out: "a\nb" counts 1.
std::size_t lineCount(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// Each test keeps its boxes in a fresh state folder of its own.
class DrillCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's final name over the six X's in place, so it needs a writable
    // buffer of our own.
    std::string folder = (fs::temp_directory_path() / "nivoru-drill-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    root = folder;
    const char* before = std::getenv("XDG_STATE_HOME");
    // Copied, because the pointer from getenv may not outlive the setenv below.
    if (before != nullptr) stateHome = before;
    ::setenv("XDG_STATE_HOME", root.c_str(), 1);
  }
  void TearDown() override {
    // The environment belongs to the whole process, so it must go back as it was for later tests.
    // A variable that was unset is unset again, which differs from setting it to an empty string.
    if (stateHome) {
      ::setenv("XDG_STATE_HOME", stateHome->c_str(), 1);
    } else {
      ::unsetenv("XDG_STATE_HOME");
    }
    // With an error code remove_all reports a failure instead of throwing, and a leftover folder
    // does not fail the test.
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  // Each call has streams of its own. With no input given, the command meets the end of the input
  // at its first question, so the round closes without an answer.
  static Outcome run(const std::vector<std::string>& arguments, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runFormsCommand(arguments, in, out, err);
    return {status, out.str(), err.str()};
  }

  // Where the command keeps its boxes once SetUp has made root the state home. The file and its
  // parent folder do not exist until a round saves something or a test creates them.
  fs::path boxes() const { return root / "nivoru" / "practica"; }

  fs::path root;
  // Empty when XDG_STATE_HOME was not set before the test.
  std::optional<std::string> stateHome;
};

// The answers of a whole round, right, in their variants and wrong in each part.
const char kCapioAnswers[] =
    "capiām\ncepisse\ncapiebastis\ncapta  erat\nCAPIEBANTUR\ncapi\ncaperer\ncapissent\n"
    "captus esses\ncapiebam\n";

TEST_F(DrillCommandTest, AWholeRoundOnStandardInput) {
  // Seed 7 fixes which ten forms are asked and in what order; the ten prepared answers fit that
  // draw alone. Six are right, the length mark of "capiām" and the capitals of "CAPIEBANTUR" being
  // accepted; "capiebastis", "capta  erat", "capi" and "capissent" are wrong.
  const Outcome capio = run({"--practicar", "capio", "--semilla", "7"}, kCapioAnswers);
  EXPECT_EQ(capio.status, 0);
  EXPECT_EQ(capio.err, "");
  expectGoldenOutput(capio.out, "practice_capio.txt");
  // Every slot asked has its box: 2 after a right answer, 1 after a wrong one.
  const std::string kept = contents(boxes());
  // One header line and ten boxes, one for each question.
  EXPECT_EQ(lineCount(kept), 11u);
  // A box is its number, the verb and the slot, parted by tabs. An infinitive has no person or
  // number, yet the commas of its empty fields stay.
  EXPECT_NE(kept.find("2\tcapio, cepi, captum\tnominal,infinitivo,perfecto,activa,,,,\n"),
            std::string::npos);
  EXPECT_NE(kept.find("1\tcapio, cepi, captum\tperfecto,indicativo,futuro perfecto,pasiva,3,"
                      "singular,femenino,\n"),
            std::string::npos);

  // Two verbs; an empty line ends the round, and the summary names the verb.
  const Outcome two = run({"--practicar", "amo", "sequor", "--semilla", "1"},
                          "amassent\namabit\nsecuti   sumus\n"
                          "\namabatur\n");
  EXPECT_EQ(two.status, 0);
  expectGoldenOutput(two.out, "practice_two_verbs.txt");
}

TEST_F(DrillCommandTest, OnlyTheMistakesComeBack) {
  // No box exists yet, so there is no mistake to ask, and that is no error: the status is 0.
  const Outcome none = run({"--practicar", "capio", "--solo-fallos"});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out,
            "No hay fallos que repasar: ninguna de estas formas se respondió mal la última "
            "vez.\n");
  run({"--practicar", "capio", "--semilla", "7"}, kCapioAnswers);
  // The four answered wrong come back, and wrong again they stay in the first box.
  const std::vector<std::string> mistakes = {"--practicar", "capio", "--solo-fallos", "--semilla",
                                             "5"};
  // "x" is wrong for each of the four, so the boxes are left as they were and the same arguments
  // draw the same questions again below.
  const Outcome again = run(mistakes, "x\nx\nx\nx\n");
  EXPECT_NE(again.out.find(". 4 preguntas;"), std::string::npos) << again.out;
  const std::map<std::string, std::string> rightAnswers = {
      {"capio — 2.ª persona plural, imperfecto de indicativo, activa", "capiebatis"},
      {"capio — 3.ª persona singular, futuro perfecto de indicativo, pasiva (femenino)",
       "capta erit"},
      {"capio — 2.ª persona singular, presente de imperativo, activa", "cape"},
      {"capio — 3.ª persona plural, pluscuamperfecto de subjuntivo, activa", "cepissent"},
  };
  // The answers are put in the order of the questions by reading them back from the output, so the
  // test does not rely on the order in which seed 5 asks them.
  std::string answers;
  std::istringstream lines(again.out);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t dot = line.find(". capio — ");
    // Only the lines that ask a question hold this text; verdicts and the summary are passed over.
    if (dot == std::string::npos) continue;
    // Skipping the two characters of ". " leaves the question as the map has it. The check comes
    // first because at would throw on an unknown one.
    ASSERT_TRUE(rightAnswers.contains(line.substr(dot + 2))) << line;
    answers += rightAnswers.at(line.substr(dot + 2)) + "\n";
  }
  EXPECT_NE(again.out.find("\n0 de 4; repasa: "), std::string::npos) << again.out;
  // The same draw, answered right this time: nothing is left to go over.
  EXPECT_TRUE(run(mistakes, answers).out.ends_with("\n4 de 4; nada que repasar\n"));
  // The right answers have moved all four out of the first box, so the round has nothing to ask,
  // as before any practice.
  const Outcome after = run({"--practicar", "capio", "--solo-fallos"});
  EXPECT_EQ(after.out.rfind("No hay fallos", 0), 0u) << after.out;
}

TEST_F(DrillCommandTest, TheEndOfTheInputEndsTheRoundAndNothingIsWrittenWithoutAnswers) {
  // The end of the input, an empty line and a line of blanks all end the round at the first
  // question.
  for (const char* input : {"", "\n", "   \n"}) {
    const Outcome run0 = run({"--practicar", "capio", "--semilla", "7"}, input);
    EXPECT_EQ(run0.status, 0);
    EXPECT_TRUE(run0.out.ends_with(
        "1. capio — 1.ª persona singular, futuro de indicativo, activa\n\nNinguna respuesta.\n"))
        << run0.out;
    // Not even the folder is made, so the next input starts from the same state.
    EXPECT_FALSE(fs::exists(root / "nivoru"));
  }
  // The last line without its line end is an answer all the same.
  const Outcome last = run({"--practicar", "capio", "--semilla", "7"}, "capiam");
  // Ten questions were drawn, but the summary counts only the one that was answered.
  EXPECT_TRUE(last.out.ends_with("\n1 de 1; nada que repasar\n")) << last.out;
  EXPECT_TRUE(fs::exists(boxes()));
}

TEST_F(DrillCommandTest, ADamagedStateFileIsSaidKeptAsideAndStartedAfresh) {
  // Opening the stream creates the file but not its folders, so they must be there first.
  fs::create_directories(boxes().parent_path());
  std::ofstream(boxes(), std::ios::binary) << "cajas de otro programa\n";
  const Outcome damaged = run({"--practicar", "capio", "--semilla", "7"}, "capiam\n");
  EXPECT_EQ(damaged.status, 0);
  EXPECT_EQ(damaged.err,
            "nivoru-forms: las cajas de práctica estaban dañadas (línea 1): se guardan aparte en "
            "«" +
                boxes().string() + ".danado» y se empieza de nuevo\n");
  // The old bytes are kept unchanged under the new name.
  EXPECT_EQ(contents(boxes().string() + ".danado"), "cajas de otro programa\n");
  // The fresh file holds its header and the single slot answered, in box 2 because "capiam" was
  // right.
  EXPECT_EQ(contents(boxes()),
            "nivoru-practica 1\n2\tcapio, cepi, captum\tpresente,indicativo,futuro,activa,1,"
            "singular,,\n");
}

TEST_F(DrillCommandTest, WithoutAHomeTheRoundRunsAndKeepsNothing) {
  const char* home = std::getenv("HOME");
  // Copied before the variable is removed, since the pointer may then no longer be valid. TearDown
  // restores XDG_STATE_HOME alone, so this test has to put HOME back itself.
  const std::string savedHome = home != nullptr ? home : "";
  ::unsetenv("XDG_STATE_HOME");
  ::unsetenv("HOME");
  const Outcome homeless = run({"--practicar", "capio", "--semilla", "7"}, "capiam\n");
  if (home != nullptr) ::setenv("HOME", savedHome.c_str(), 1);
  // Having no place for the boxes is only a warning. A place that exists but cannot be written
  // gives status 1, as the next test shows.
  EXPECT_EQ(homeless.status, 0);
  EXPECT_EQ(homeless.err,
            "nivoru-forms: sin HOME ni XDG_STATE_HOME las cajas de práctica no se guardan\n");
  EXPECT_TRUE(homeless.out.ends_with("1 de 1; nada que repasar\n"));
}

TEST_F(DrillCommandTest, BoxesThatCannotBeSavedMakeTheStatusOne) {
  // A plain file named like the folder makes the path below it impossible to create, whatever
  // rights the user has.
  std::ofstream(root / "nivoru", std::ios::binary) << "a file where the folder goes";
  const Outcome blocked = run({"--practicar", "capio", "--semilla", "7"}, "capiam\n");
  EXPECT_EQ(blocked.status, 1);
  EXPECT_EQ(blocked.err, "nivoru-forms: no se pudieron guardar las cajas de práctica en «" +
                             boxes().string() + "»\n");
}

TEST_F(DrillCommandTest, SeveralVerbsAreSeveralArgumentsOrCommaSeparated) {
  const std::string header =
      "Práctica: capio, cepi, captum; moneo, monui, monitum. 10 preguntas; responde cada una en "
      "una línea (una línea vacía termina).\n";
  // Commas, separate arguments, a repeated option and a verb named before the option add up to the
  // same two verbs. In the third spelling the blank after the comma is dropped and the second
  // capio counts once.
  for (const auto& arguments :
       std::vector<std::vector<std::string>>{{"--practicar", "capio,moneo"},
                                             {"--practicar", "capio", "moneo"},
                                             {"--practicar=capio, moneo,capio"},
                                             {"--practicar", "capio", "--practicar", "moneo"},
                                             {"moneo", "--practicar", "capio"}}) {
    // Without input no answer is given and no box is written, so the cases do not affect one
    // another.
    const Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    // The verbs in the order of their slots: capio's first where it is given first.
    EXPECT_TRUE(outcome.out.starts_with(header) ||
                outcome.out.starts_with(
                    "Práctica: moneo, monui, monitum; capio, cepi, captum. 10 preguntas"))
        << outcome.out;
  }
  // A verb by its parts, in one argument.
  const Outcome parts = run({"--practicar", "laudo laudavi laudatum", "--conjugacion", "1"});
  // Blanks inside one argument join the parts of a single verb, where separate arguments would be
  // separate verbs.
  EXPECT_EQ(parts.status, 0) << parts.err;
  EXPECT_TRUE(parts.out.starts_with("Práctica: laudo, laudavi, laudatum. 10 preguntas"));
}

TEST_F(DrillCommandTest, BadOptionsAreOneLineAndWriteNothing) {
  // Status 2 is for arguments that are refused, status 1 for the last case, whose options are each
  // valid but together leave no form to ask. The two seeds refused lie just outside the range of a
  // 64-bit unsigned number: -1 below 0, and one more than 18446744073709551615.
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string message;  // after "nivoru-forms: "; empty: the command-line layer's own
  } cases[] = {
      {{"--practicar"}, 2, ""},
      {{"--practicar", ","}, 2, "--practicar necesita un verbo: --practicar capio"},
      {{"--practicar", "capio", "--modo", "optativo"},
       2,
       "--modo no tiene «optativo»: elige indicativo, subjuntivo, imperativo, infinitivo, "
       "gerundio, participio, gerundivo o supino"},
      {{"--practicar", "capio", "--voz", "media"},
       2,
       "--voz no tiene «media»: elige activa o pasiva"},
      {{"capio", "--modo", "subjuntivo"}, 2, "--modo va con --practicar"},
      {{"capio", "--solo-fallos"}, 2, "--solo-fallos va con --practicar"},
      {{"capio", "--semilla", "3"}, 2, "--semilla va con --practicar"},
      {{"--practicar", "capio", "--semilla", "-1"},
       2,
       "--semilla necesita un número entero de 0 a 18446744073709551615, no «-1»"},
      {{"--practicar", "capio", "--semilla", "18446744073709551616"},
       2,
       "--semilla necesita un número entero de 0 a 18446744073709551615, no "
       "«18446744073709551616»"},
      {{"--practicar", "capio", "--analizar", "amo"},
       2,
       "--practicar no se combina con --analizar ni con --verbo"},
      {{"--practicar", "capio", "--formato", "csv"}, 2, "--formato no va con --practicar"},
      {{"--practicar", "capio", "--ejemplo", "amo"},
       2,
       "--practicar no se combina con --ejemplo: nombra el verbo por su presente"},
      {{"--practicar", "capio", "--re"},
       2,
       "--re y --ere no van con --practicar: valen las dos terminaciones"},
      {{"--practicar", "capio", "--sin-teoricas"},
       2,
       "--sin-teoricas no va con --practicar: nunca pregunta las formas teóricas"},
      {{"--practicar", "amo", "amo amavi amatum amare"},
       2,
       "sobran argumentos: un verbo tiene como mucho tres partes (presente, perfecto y supino)"},
      {{"--practicar", "capio", "--modo", "imperativo", "--tiempo", "pluscuamperfecto"},
       1,
       "con esas opciones no hay ninguna forma que preguntar"},
  };
  for (const auto& c : cases) {
    // The input holds a right answer, so a case accepted by mistake would save a box and be caught
    // by the check after the loop.
    const Outcome outcome = run(c.arguments, "capiam\n");
    EXPECT_EQ(outcome.status, c.status) << c.arguments.back();
    EXPECT_EQ(outcome.out, "") << c.arguments.back();
    EXPECT_EQ(lineCount(outcome.err), 1u) << outcome.err;
    if (!c.message.empty()) {
      EXPECT_EQ(outcome.err, "nivoru-forms: " + c.message + "\n");
    }
  }
  EXPECT_FALSE(fs::exists(root / "nivoru"));
}

TEST_F(DrillCommandTest, AnyBytesOnStandardInput) {
  // The standard fixes the numbers mt19937 gives for a seed, so the same inputs come back on each
  // run and a failure can be repeated.
  std::mt19937 random(7);
  // The last literal is split in two because a hex escape takes every hex digit after it: unsplit,
  // the "ba" of "bamus" would join \xE9.
  std::vector<std::string> inputs = {std::string(1 << 20, 'x') + "\ncapiam\n",
                                     "\xFF\xFE\xFD\n\xC3\n\x80\x80\n", std::string(64, '\n'),
                                     "capi\xE9"
                                     "bamus\r\n"};
  for (int n = 0; n < 20; ++n) {
    // From 0 to 1999 bytes of any value, line ends and zero bytes among them, so one input may
    // hold several answers or none.
    std::string bytes(random() % 2000, '\0');
    for (char& c : bytes) c = static_cast<char>(random() % 256);
    inputs.push_back(bytes);
  }
  // The boxes carry over from one input to the next, so each round also has to read back what the
  // earlier ones saved.
  for (const std::string& input : inputs) {
    const Outcome outcome = run({"--practicar", "capio", "--semilla", "2"}, input);
    EXPECT_EQ(outcome.status, 0);
    // Broken bytes may come in, such as a lone \xC3, the first half of a two-byte character, but
    // the output must still be whole UTF-8.
    EXPECT_TRUE(wellFormedUtf8(outcome.out));
    EXPECT_TRUE(wellFormedUtf8(outcome.err));
    EXPECT_LE(lineCount(outcome.err), 1u);
    // Each line of the output is short whatever the answer: the answer is never echoed whole.
    std::istringstream lines(outcome.out);
    // Counted in bytes; the first input has a line of 1048576, so an echo of it would stand out.
    for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 400u);
  }
}

TEST_F(DrillCommandTest, ThePageRunsTheSameRoundInJson) {
  std::optional<drill::Session> session;
  const std::vector<std::string> arguments = {"--practicar", "capio", "--semilla", "7"};
  // The slot has no box yet and shows as 0; a wrong answer puts it in box 1, as in the verdict
  // checked below.
  EXPECT_EQ(drill::startPracticeJson(session, arguments, "", 7),
            "{\"pregunta\": {\"numero\": 1, \"de\": 10, \"verbo\": \"capio, cepi, captum\", "
            "\"pregunta\": \"capio — 1.ª persona singular, futuro de indicativo, activa\", "
            "\"caja\": 0}, \"resumen\": null, \"aviso\": \"\"}");
  std::istringstream answers(kCapioAnswers);
  std::string json;
  // One call takes one answer and returns its verdict together with the next question. After the
  // loop json holds the reply to the tenth.
  for (std::string answer; std::getline(answers, answer);) {
    json = drill::answerPracticeJson(session, answer);
    // The third answer, so the reply already carries question 4. The difference is given for the
    // ending alone, "iebastis" against "iebatis", not for the whole word.
    if (answer == "capiebastis") {
      EXPECT_TRUE(json.starts_with(
          "{\"veredicto\": {\"bien\": false, \"respuesta\": \"capiebastis\", \"formas\": "
          "[\"capiebatis\"], \"diferencias\": [{\"parte\": \"la terminación\", \"escrito\": "
          "\"iebastis\", \"correcto\": \"iebatis\"}], \"texto\": \"No: capiebatis. Falla la "
          "terminación: «-iebastis» por «-iebatis».\\u000aRepásalo en «Impf. ind.» (pantalla "
          "presente).\", \"leyenda\": \"Impf. ind.\", \"pantalla\": \"presente\", \"caja\": 1}, "
          "\"pregunta\": {\"numero\": 4,"))
          << json;
    }
  }
  // The last answer comes with the summary and the boxes to keep, as the terminal keeps them.
  EXPECT_NE(json.find("\"pregunta\": null, \"resumen\": {\"preguntas\": 10, \"bien\": 6, "
                      "\"repasa\": [\"imperfecto de indicativo activo\", "),
            std::string::npos)
      << json;
  // The session outlives its last question, which lets its boxes still be read; without one the
  // next line would read an empty optional.
  ASSERT_TRUE(session);
  // Taken as a copy before the session is started again below.
  const std::string kept = session->boxes().text();
  run(arguments, kCapioAnswers);
  // Same seed, same answers and no boxes beforehand on either side, so the two texts must agree
  // byte for byte.
  EXPECT_EQ(kept, contents(boxes()));
  // Started again from those boxes, only the mistakes; a blank answer ends the round.
  const std::vector<std::string> mistakes = {"--practicar", "capio", "--solo-fallos"};
  EXPECT_NE(drill::startPracticeJson(session, mistakes, kept, 1).find("\"de\": 4,"),
            std::string::npos);
  EXPECT_TRUE(drill::answerPracticeJson(session, " ")
                  .starts_with("{\"veredicto\": null, \"pregunta\": null, \"resumen\": "
                               "{\"preguntas\": 0, \"bien\": 0, \"repasa\": [], \"texto\": "
                               "\"Ninguna respuesta.\"}"));
  // The blank answer closed the round, so a further answer finds none to belong to and gets the
  // error, with the estado 2 of a refused argument.
  EXPECT_EQ(drill::answerPracticeJson(session, "capiam"),
            "{\"error\": \"no hay ninguna ronda empezada: empieza una con --practicar\", "
            "\"estado\": 2}");
  // Damaged boxes start afresh, with a warning; arguments nivoru-forms refuses are an error.
  EXPECT_NE(drill::startPracticeJson(session, arguments, "basura", 7)
                .find("\"aviso\": \"las cajas de práctica estaban dañadas (línea 1): se empieza "
                      "de nuevo\""),
            std::string::npos);
  EXPECT_EQ(drill::startPracticeJson(session, {"capio"}, "", 7),
            "{\"error\": \"falta --practicar con los verbos que practicar\", \"estado\": 2}");
  // A refused start leaves no session behind, not even the one begun from the damaged boxes just
  // before.
  EXPECT_FALSE(session);
  EXPECT_EQ(drill::startPracticeJson(session, {"--practicar", "capio", "--modo", "x"}, "", 7)
                .rfind("{\"error\": \"--modo no tiene «x»", 0),
            0u);
}

}  // namespace
}  // namespace nivoru::command
