// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/forms_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "text/codec.h"

namespace nivoru::command {
namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// The command reads and writes through the streams it is handed, so a test needs no process and no
// terminal. Each call starts with fresh streams; when no input is given, a command that reads "-"
// finds an empty text.
Outcome runForms(const std::vector<std::string>& arguments, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = runFormsCommand(arguments, in, out, err);
  return {status, out.str(), err.str()};
}

// Compares with tests/golden/<name>; NIVORU_UPDATE_GOLDEN=1 rewrites the file instead.
void expectGoldenOutput(const std::string& actual, const std::string& name) {
  const std::string path = std::string(NIVORU_SOURCE_DIR) + "/tests/golden/" + name;
  const char* update = std::getenv("NIVORU_UPDATE_GOLDEN");
  // getenv returns null for an unset variable, and building a string from null is undefined, so
  // the null test has to come first. A value other than exactly 1 leaves the comparison on.
  if (update != nullptr && std::string(update) == "1") {
    // The unnamed stream is closed at the end of this statement, which flushes the text. The
    // function then returns without comparing, so a run in update mode says nothing about whether
    // the output was right.
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream file(path, std::ios::binary);
  // A failed ASSERT leaves this function only. The loop in GoldenOutputs goes on with its next
  // case, so one absent file does not hide the others.
  ASSERT_TRUE(file) << "missing " << path << " (NIVORU_UPDATE_GOLDEN=1 writes it)";
  const std::string expected((std::istreambuf_iterator<char>(file)),
                             std::istreambuf_iterator<char>());
  std::istringstream expectedLines(expected);
  std::istringstream actualLines(actual);
  std::string want;
  std::string got;
  // Comparing line by line instead of as one string lets a failure name the first line that
  // differs, counted from 1. The walk stops there, because after an inserted or dropped line the
  // rest would differ as well.
  for (int line = 1; std::getline(expectedLines, want); ++line) {
    if (!std::getline(actualLines, got)) {
      ADD_FAILURE() << name << ": output ends before line " << line << ": " << want;
      return;
    }
    ASSERT_EQ(got, want) << name << ", line " << line;
  }
  EXPECT_FALSE(std::getline(actualLines, got)) << name << ": more output than expected: " << got;
}

TEST(FormsCommandTest, GoldenOutputs) {
  // Two verbs from standard input; a sentence through standard input, in each format.
  const std::string verbs = "amo amavi amatum\n\n# a comment\ncapio cepi captum --conjugacion 3m\n";
  // Two lines give the analysis two line numbers to report. Tenditque carries an enclitic, amavere
  // is the -ere perfect, and amasti and Audierat are syncopated, so the marks for enclitic,
  // variant and syncopation all come up.
  const std::string sentence =
      "Gallia est omnis divisa in partes tres,\nTenditque manus; amavere, amasti. Audierat!\n";
  struct Case {
    std::vector<std::string> arguments;
    const char* golden;
    std::string input = {};
  };
  const std::vector<Case> cases = {
      {{"amo", "amavi", "amatum"}, "forms_amo.txt"},
      {{"amo", "amavi", "amatum", "--formato", "csv"}, "forms_amo.csv"},
      {{"amo", "amavi", "amatum", "--formato", "html"}, "forms_amo.html"},
      {{"--ejemplo", "sequor", "--formato", "json"}, "forms_sequor.json"},
      {{"-", "--formato", "csv"}, "forms_two_verbs.csv", verbs},
      {{"--analizar", "-"}, "analysis_sentence.txt", sentence},
      {{"--analizar", "-", "--formato", "csv"}, "analysis_sentence.csv", sentence},
      {{"--analizar", "-", "--formato", "json"}, "analysis_sentence.json", sentence},
  };
  for (const Case& c : cases) {
    const Outcome run = runForms(c.arguments, c.input);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    expectGoldenOutput(run.out, c.golden);
  }
}

// The same verb however it is named: by example name or number, typed with or without
// macrons, the options before, after or joined to their values.
TEST(FormsCommandTest, OneVerbManyWaysToNameIt) {
  // The baseline comes from the command itself, so this test shows agreement, not correctness.
  // GoldenOutputs checks the same five arguments against forms_amo.csv.
  const std::string expected = runForms({"amo", "amavi", "amatum", "--formato", "csv"}).out;
  // Case, blanks around a part and macrons have to disappear before the output is built, since the
  // whole CSV is compared. The present alone works without --conjugacion because the lexicon
  // settles it, while amo with amavi alone is refused in BadInputIsOneSpanishLineAndStatusTwo.
  const std::vector<std::vector<std::string>> spellings = {
      {"--ejemplo", "amo", "--formato", "csv"},
      {"--ejemplo", "1", "--formato", "csv"},
      {"--ejemplo=AMO", "--formato=csv"},
      {"--formato", "csv", "amō", "amāvī", "amātum"},
      {"amo", "amavi", "amatum", "--conjugacion", "1", "--formato", "csv"},
      {"  amo ", "amavi", "amatum", "--formato", "csv"},
      {"AMO", "AMAVI", "AMATUM", "--formato", "csv"},
      // The present alone: the rest from the lexicon.
      {"amo", "--formato", "csv"},
      {"Amo", "--conjugacion", "1", "--formato", "csv"},
  };
  for (const auto& arguments : spellings) {
    const Outcome run = runForms(arguments);
    EXPECT_EQ(run.status, 0) << arguments[0] << ": " << run.err;
    EXPECT_EQ(run.out, expected) << arguments[0];
  }
}

// The readings of each word, one line each: verb|mood|tense|voice|person|number|gender|
// case|variant|syncopated|enclitic, from the CSV of an analysis.
std::vector<std::string> readingLines(const std::vector<std::string>& arguments, int status,
                                      const std::string& input = "") {
  std::vector<std::string> withFormat = arguments;
  withFormat.insert(withFormat.end(), {"--formato", "csv"});
  const Outcome run = runForms(withFormat, input);
  // A negative status means that the caller does not care, as for words that may or may not have a
  // reading.
  if (status >= 0) {
    EXPECT_EQ(run.status, status) << run.err;
  }
  std::istringstream in(run.out);
  std::vector<std::string> lines;
  std::string line;
  std::getline(in, line);
  // The header is pinned because the loop below picks columns by number. A column added or moved
  // is reported here, which explains the wrong readings that follow from it.
  EXPECT_EQ(line,
            "palabra,linea,verbo,enclitico,sistema,modo,tiempo,voz,persona,numero,genero,caso,"
            "variante,sincopada,teorica,leyenda,forma,unimorph");
  while (std::getline(in, line)) {
    // palabra and linea, then the verb in quotes (it has commas) or nothing.
    std::vector<std::string> f(1);
    // A quote mark flips this state and is dropped, and a comma splits only outside quotes. A row
    // that begins Amo,1,"amo, amavi, amatum", therefore yields amo, amavi, amatum as one field,
    // the third.
    bool quoted = false;
    for (const char c : line) {
      if (c == '"') {
        quoted = !quoted;
      } else if (c == ',' && !quoted) {
        f.emplace_back();
      } else {
        f.back() += c;
      }
    }
    // The highest column read below is 13, so a row cut short has to be reported and skipped
    // before the indexing.
    if (f.size() < 17) {
      ADD_FAILURE() << line;
      continue;
    }
    // Column 2 is the verb, 5 to 13 run from the mood to the syncopation mark, and the enclitic of
    // column 3 goes last. Column 4, sistema, is left out. For amavitque this gives "amo, amavi,
    // amatum|indicativo|perfecto|activa|3|singular|||||que", where the empty places are gender,
    // case, variant and syncopated.
    std::string shown = f[2];
    for (const std::size_t i : {5, 6, 7, 8, 9, 10, 11, 12, 13, 3}) shown += "|" + f[i];
    lines.push_back(shown);
  }
  return lines;
}

// Real forms, each kind a reader meets, searched in the whole lexicon.
TEST(FormsCommandTest, AnalysisFindsEveryReading) {
  struct Case {
    const char* word;
    std::vector<std::string> readings;
  };
  const std::string amo = "amo, amavi, amatum";
  const std::string audio = "audio, audivi, auditum";
  // Participles and gerundives give one row for each combination of gender, number and case that
  // the form can stand for: amantium has three, one per gender, all genitive plural. Columns that
  // do not apply stay empty, so a participle has no person and a gerund no gender.
  const std::vector<Case> cases = {
      // Both endings of each pair, whatever the switches, each named.
      {"amavere", {amo + "|indicativo|perfecto|activa|3|plural|||-ere||"}},
      {"tenuerunt", {"teneo, tenui, tentum|indicativo|perfecto|activa|3|plural|||-erunt||"}},
      {"laudabere", {"laudo, laudavi, laudatum|indicativo|futuro|pasiva|2|singular|||-re||"}},
      // amaris is also amaveris contracted.
      {"amaris",
       {amo + "|indicativo|presente|pasiva|2|singular|||-ris||",
        amo + "|indicativo|futuro perfecto|activa|2|singular||||sí|",
        amo + "|subjuntivo|perfecto|activa|2|singular||||sí|"}},
      // Syncopated perfects, marked.
      {"amasti", {amo + "|indicativo|perfecto|activa|2|singular||||sí|"}},
      {"amarunt", {amo + "|indicativo|perfecto|activa|3|plural|||-erunt|sí|"}},
      {"audierat", {"audio, audivi, auditum|indicativo|pluscuamperfecto|activa|3|singular||||sí|"}},
      // The dictionary has novi as a verb of its own too.
      {"norunt",
       {"novi, notum|indicativo|perfecto|activa|3|plural|||-erunt|sí|",
        "nosco, novi, notum|indicativo|perfecto|activa|3|plural|||-erunt|sí|"}},
      {"audisse", {"audio, audivi, auditum|infinitivo|perfecto|activa||||||sí|"}},
      // Declined participles, gerundive, gerund and supines.
      {"amatu", {amo + "|supino||||singular||ablativo|||"}},
      {"amantium",
       {amo + "|participio|presente|activa||plural|masculino|genitivo|||",
        amo + "|participio|presente|activa||plural|femenino|genitivo|||",
        amo + "|participio|presente|activa||plural|neutro|genitivo|||"}},
      {"amandi",
       {amo + "|gerundio||||singular||genitivo|||",
        amo + "|gerundivo||pasiva||singular|masculino|genitivo|||",
        amo + "|gerundivo||pasiva||plural|masculino|nominativo|||",
        amo + "|gerundivo||pasiva||plural|masculino|vocativo|||",
        amo + "|gerundivo||pasiva||singular|neutro|genitivo|||"}},
      // The older -und- of the fourth and third mixed classes, marked.
      {"audiundi",
       {audio + "|gerundio||||singular||genitivo|antigua||",
        audio + "|gerundivo||pasiva||singular|masculino|genitivo|antigua||",
        audio + "|gerundivo||pasiva||plural|masculino|nominativo|antigua||",
        audio + "|gerundivo||pasiva||plural|masculino|vocativo|antigua||",
        audio + "|gerundivo||pasiva||singular|neutro|genitivo|antigua||"}},
      {"faciundum",
       {"facio, feci, factum|gerundio||||singular||acusativo|antigua||",
        "facio, feci, factum|gerundivo||pasiva||singular|masculino|acusativo|antigua||",
        "facio, feci, factum|gerundivo||pasiva||singular|neutro|nominativo|antigua||",
        "facio, feci, factum|gerundivo||pasiva||singular|neutro|acusativo|antigua||",
        "facio, feci, factum|gerundivo||pasiva||singular|neutro|vocativo|antigua||"}},
      {"amaturae",
       {amo + "|participio|futuro|activa||singular|femenino|genitivo|||",
        amo + "|participio|futuro|activa||singular|femenino|dativo|||",
        amo + "|participio|futuro|activa||plural|femenino|nominativo|||",
        amo + "|participio|futuro|activa||plural|femenino|vocativo|||"}},
      // Folding, punctuation and enclitics.
      {"«ÁMĀVIT.»", {amo + "|indicativo|perfecto|activa|3|singular|||||"}},
      {"amavitque", {amo + "|indicativo|perfecto|activa|3|singular|||||que"}},
      {"amatne", {amo + "|indicativo|presente|activa|3|singular|||||ne"}},
      // Two entries of the dictionary with the same parts (iuvo "help", iuvo "please") give
      // one reading, not the same one twice.
      {"iuvat", {"iuvo, iuvi, iutum|indicativo|presente|activa|3|singular|||||"}},
  };
  for (const Case& c : cases) {
    // The list must match as a whole and in order, so a surplus reading fails as surely as an
    // absent one. A verb added to the lexicon that shares a form with one of these words changes
    // what is expected here.
    EXPECT_EQ(readingLines({"--analizar", c.word}, 0), c.readings) << c.word;
  }
}

// The irregular, defective and impersonal verbs of real texts, and the forms of regular verbs
// that do not follow their parts: each word has at least this reading.
TEST(FormsCommandTest, AnalysisReadsTheIrregularVerbs) {
  struct Case {
    const char* word;
    std::string reading;
  };
  const std::string sum = "sum, fui, futurus";
  const std::string eo = "eo, ivi, itum";
  // A word comes twice when two verbs share it: est belongs to sum and, as the alternativa
  // variant, to edo. An edition's spelling is reported under the verb that the lexicon has, so
  // inminet is read as immineo, while conlocat is found under conloco itself.
  const std::vector<Case> cases = {
      {"est", sum + "|indicativo|presente|activa|3|singular|||||"},
      {"est", "edo, edi, essum|indicativo|presente|activa|3|singular|||alternativa||"},
      {"erant", sum + "|indicativo|imperfecto|activa|3|plural|||||"},
      {"fore", sum + "|infinitivo|futuro|activa|||||alternativa||"},
      {"possunt", "possum, potui|indicativo|presente|activa|3|plural|||||"},
      {"prodest", "prosum, profui, profuturus|indicativo|presente|activa|3|singular|||||"},
      {"afuit", "absum, afui, afuturus|indicativo|perfecto|activa|3|singular|||||"},
      {"fert", "fero, tuli, latum|indicativo|presente|activa|3|singular|||||"},
      {"ferri", "fero, tuli, latum|infinitivo|presente|pasiva|||||||"},
      {"attulit", "affero, attuli, allatum|indicativo|perfecto|activa|3|singular|||||"},
      {"sublatum", "suffero, sustuli, sublatum|supino||||singular||acusativo|||"},
      {"it", eo + "|indicativo|presente|activa|3|singular|||||"},
      {"iit", eo + "|indicativo|perfecto|activa|3|singular||||sí|"},
      {"ierunt", eo + "|indicativo|perfecto|activa|3|plural|||-erunt|sí|"},
      {"euntem", eo + "|participio|presente|activa||singular|masculino|acusativo|||"},
      {"redisse", "redeo, redivi, reditum|infinitivo|perfecto|activa||||||sí|"},
      {"nequit", "nequeo, nequivi, nequitum|indicativo|presente|activa|3|singular|||||"},
      {"fit", "fio, factus|indicativo|presente|activa|3|singular|||||"},
      {"fieri", "fio, factus|infinitivo|presente|activa|||||||"},
      {"vult", "volo, volui|indicativo|presente|activa|3|singular|||||"},
      {"volt", "volo, volui|indicativo|presente|activa|3|singular|||alternativa||"},
      {"nolle", "nolo, nolui|infinitivo|presente|activa|||||||"},
      {"noli", "nolo, nolui|imperativo|presente|activa|2|singular|||||"},
      {"mavult", "malo, malui|indicativo|presente|activa|3|singular|||||"},
      {"estis", "edo, edi, essum|indicativo|presente|activa|2|plural|||alternativa||"},
      {"ait", "aio|indicativo|presente|activa|3|singular|||||"},
      {"inquit", "inquam|indicativo|perfecto|activa|3|singular|||||"},
      {"coepit", "coepio, coepi, coeptum|indicativo|perfecto|activa|3|singular|||||"},
      {"meminerunt", "memini|indicativo|perfecto|activa|3|plural|||-erunt||"},
      {"memento", "memini|imperativo|futuro|activa|2|singular|||||"},
      {"odit", "odi, osum|indicativo|perfecto|activa|3|singular|||||"},
      {"oportet", "oporteo, oportui|indicativo|presente|activa|3|singular|||||"},
      {"licuit", "liceo, licui, licitum|indicativo|perfecto|activa|3|singular|||||"},
      {"fac", "facio, feci, factum|imperativo|presente|activa|2|singular|||||"},
      {"dic", "dico, dixi, dictum|imperativo|presente|activa|2|singular|||||"},
      {"ausim", "audeo, ausus|subjuntivo|presente|activa|1|singular|||antigua||"},
      {"educ", "educo, eduxi, eductum|imperativo|presente|activa|2|singular|||||"},
      {"effice", "efficio, effeci, effectum|imperativo|presente|activa|2|singular|||||"},
      {"moriturus", "|participio|futuro|activa||singular|masculino|nominativo|||"},
      // The spellings of real editions.
      {"inminet", "immineo|indicativo|presente|activa|3|singular|||||"},
      {"conlocat", "conloco, conlocavi, conlocatum|indicativo|presente|activa|3|singular|||||"},
      {"amarier", "amo, amavi, amatum|infinitivo|presente|pasiva|||||||"},
      {"moderantum", "moderor, moderatus|participio|presente|activa||plural|neutro|genitivo|||"},
      {"dixti", "dico, dixi, dictum|indicativo|perfecto|activa|2|singular|||||"},
  };
  for (const Case& c : cases) {
    const auto readings = readingLines({"--analizar", c.word}, 0);
    const bool found = std::any_of(readings.begin(), readings.end(), [&](const std::string& r) {
      // A reading that begins with a bar leaves the verb open: for moriturus only the text after
      // the verb's parts has to agree. The other rows need full equality. front() needs a
      // non-empty string, so a row must not leave its reading empty.
      return r == c.reading || (c.reading.front() == '|' && r.ends_with(c.reading));
    });
    EXPECT_TRUE(found) << c.word << " has no reading " << c.reading;
  }
  // An impersonal verb has no first or second person; a deponent no -re infinitive.
  for (const char* none : {"deceo", "decemus", "recordare"}) {
    // The status is left open, because such a word can still have a reading of another kind:
    // recordare may be an imperative, as sequere is for sequor. What must not come up is an
    // infinitive or the verb deceo.
    for (const std::string& r : readingLines({"--analizar", none}, -1)) {
      EXPECT_EQ(r.find("infinitivo"), std::string::npos) << none << ": " << r;
      EXPECT_EQ(r.find("deceo"), std::string::npos) << none << ": " << r;
    }
  }
}

// The forms the tables build that no text has are marked, left out with --sin-teoricas and
// carry no UniMorph features; the real ones carry no mark.
TEST(FormsCommandTest, TheoreticalFormsAreMarked) {
  // Returns the forms of the rows marked sí, in the order of the output. The arguments have to ask
  // for CSV, since the rows are taken apart by their commas.
  const auto theoretical = [](const std::vector<std::string>& arguments) {
    std::vector<std::string> marked;
    std::istringstream in(runForms(arguments).out);
    for (std::string line; std::getline(in, line);) {
      // ...,sincopada,teorica,leyenda,forma,unimorph: the form is the second field from the end.
      if (line.find(",sí,") == std::string::npos) continue;
      // In a row that ends in gaudeor and a comma, the last field is empty, so end is the last
      // index and the form lies between the two last commas. A UniMorph value after that comma
      // would put end before the last character, which the check below reports.
      const std::size_t end = line.rfind(',');
      const std::size_t start = line.rfind(',', end - 1) + 1;
      EXPECT_EQ(end, line.size() - 1) << "UniMorph for a theoretical form: " << line;
      marked.push_back(line.substr(start, end - start));
    }
    return marked;
  };
  // The empty second argument holds the place of the perfect, so that gavisus is taken as the
  // third part.
  const auto gaudeo = theoretical({"gaudeo", "", "gavisus", "--formato", "csv"});
  EXPECT_NE(std::find(gaudeo.begin(), gaudeo.end(), "gaudeor"), gaudeo.end());
  EXPECT_NE(std::find(gaudeo.begin(), gaudeo.end(), "gauderi"), gaudeo.end());
  for (const char* real : {"gaudeo", "gaudebam", "gavisus sum", "gaudendus, a, um"}) {
    EXPECT_EQ(std::find(gaudeo.begin(), gaudeo.end(), real), gaudeo.end()) << real;
  }
  EXPECT_EQ(theoretical({"testor", "testatus", "--conjugacion", "1", "--formato", "csv"}),
            std::vector<std::string>{"testare"});
  EXPECT_EQ(theoretical({"amo", "--formato", "csv"}), std::vector<std::string>{});
  const Outcome without = runForms({"gaudeo", "", "gavisus", "--formato", "csv", "--sin-teoricas"});
  EXPECT_EQ(without.out.find("gaudeor"), std::string::npos);
  // This second check guards against an option that drops too much: gaudebam belongs to the same
  // table and has to stay.
  EXPECT_NE(without.out.find("gaudebam"), std::string::npos);
}

TEST(FormsCommandTest, AnalysisOfOneVerbIgnoresTheEndingSwitches) {
  const std::vector<std::string> amare = {
      "amo, amavi, amatum|indicativo|presente|pasiva|2|singular|||-re||",
      "amo, amavi, amatum|imperativo|presente|pasiva|2|singular|||||",
      "amo, amavi, amatum|infinitivo|presente|activa|||||||"};
  // --verbo takes the parts as one argument, separated by blanks, and --ejemplo in the next check
  // names the same verb. With --re and --ere added the three readings stay the same, because the
  // switches must not narrow the search.
  EXPECT_EQ(readingLines({"--analizar", "amare", "--verbo", "amo amavi amatum"}, 0), amare);
  EXPECT_EQ(readingLines({"--re", "--ere", "--analizar", "amare", "--ejemplo", "amo"}, 0), amare);
  EXPECT_EQ(readingLines({"--re", "--analizar", "amaris", "--ejemplo", "amo"}, 0).size(), 3u);
  // A deponent: the -ri infinitive is its own; the -re one is theoretical and no reading.
  EXPECT_EQ(
      readingLines({"--analizar", "sequere sequi", "--ejemplo", "sequor"}, 0),
      (std::vector<std::string>{"sequor, secutus|indicativo|presente|pasiva|2|singular|||-re||",
                                "sequor, secutus|indicativo|futuro|pasiva|2|singular|||-re||",
                                "sequor, secutus|imperativo|presente|pasiva|2|singular|||||",
                                "sequor, secutus|infinitivo|presente|activa|||||||"}));
}

// A text: every word in order, each with its line, the words without a reading kept.
TEST(FormsCommandTest, ASentenceThroughStandardInput) {
  const Outcome run = runForms({"--analizar", "-", "--ejemplo", "amo", "--formato", "csv"},
                               "Amo te,\n\nquia amas; et amabo.");
  EXPECT_EQ(run.status, 0) << run.err;
  std::istringstream in(run.out);
  std::vector<std::string> firstFields;
  for (std::string line; std::getline(in, line);) {
    // The inner find gives the first comma and the outer one the second, and the text before that
    // is kept, so a row that begins Amo,1,"amo, is cut to Amo,1. The quoted verb comes later, so
    // its commas do no harm.
    firstFields.push_back(line.substr(0, line.find(',', line.find(',') + 1)));
  }
  // te, quia and et have no reading under amo and still get a row. Each word here takes exactly
  // one row, which is what lets the list follow the text word for word.
  EXPECT_EQ(firstFields, (std::vector<std::string>{"palabra,linea", "Amo,1", "te,1", "quia,3",
                                                   "amas,3", "et,3", "amabo,3"}));
}

TEST(FormsCommandTest, NothingFoundIsStatusOneInEveryFormat) {
  struct Case {
    std::vector<std::string> arguments;
    const char* out;
  };
  // An empty result still has to fit its format: the JSON keeps the word with an empty lecturas
  // list. With --verbo the message names the parts that were searched, and duxi and ductum there
  // were not typed but come from the lexicon.
  const std::vector<Case> cases = {
      {{"--analizar", "amavizz", "--formato", "json"},
       "{\"palabras\": [\n  {\"palabra\": \"amavizz\", \"linea\": 1, \"lecturas\": []}\n]}\n"},
      {{"--analizar", "amavizz"}, "«amavizz» no es ninguna forma de los verbos del léxico.\n"},
      {{"--analizar", "amo", "--verbo", "duco", "--conjugacion", "3"},
       "«amo» no es ninguna forma de duco, duxi, ductum.\n"},
      // Characters no Latin word has: nothing can match.
      {{"--analizar", "αμο"}, "«αμο» no es ninguna forma de los verbos del léxico.\n"},
  };
  for (const Case& c : cases) {
    const Outcome run = runForms(c.arguments);
    // Status 1 stands for a well-formed request that finds nothing, and here it goes with an empty
    // error stream. Input that the command refuses ends with 2 instead.
    EXPECT_EQ(run.status, 1) << c.arguments[1];
    EXPECT_EQ(run.out, c.out) << c.arguments[1];
    EXPECT_EQ(run.err, "");
  }
  // Empty input says so; digits are no words, but keep their place.
  const Outcome empty = runForms({"--analizar", "-"}, "");
  // An empty text on standard input is status 1 as well, but its message goes to the error stream.
  // An empty argument after --analizar is refused with status 2.
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.err, "nivoru-forms: la entrada estándar no trae ninguna palabra que analizar\n");
  EXPECT_EQ(runForms({"--analizar", "-"}, "123 ... 456\n").status, 1);
}

TEST(FormsCommandTest, AnalysisTextForAPerson) {
  // One argument with two words is split like a text, and a word with two readings gets two rows.
  // The full text is compared, so the padding that lines up the columns counts: Fut. perf. is
  // followed by one more blank than Perf. subj.
  const Outcome run = runForms({"--analizar", "amaveris amat", "--ejemplo", "amo"});
  EXPECT_EQ(run.out,
            "«amaveris» (línea 1):\n"
            "  amo, amavi, amatum  Fut. perf.   indicativo futuro perfecto activa 2.ª persona "
            "singular\n"
            "  amo, amavi, amatum  Perf. subj.  subjuntivo perfecto activa 2.ª persona singular\n"
            "«amat» (línea 1):\n"
            "  amo, amavi, amatum  Pres. ind.  indicativo presente activa 3.ª persona singular\n");
}

// A present alone takes its parts from the lexicon; the irregular verbs are refused.
TEST(FormsCommandTest, PartsFromTheLexicon) {
  struct Case {
    const char* present;
    const char* header;
  };
  // The parts are set three blanks apart. A deponent has an empty perfect, whose two gaps run
  // together into the six blanks between HORTOR and HORTATUS.
  const std::vector<Case> cases = {
      {"laudo", "LAUDO   LAUDAVI   LAUDATUM"}, {"porto", "PORTO   PORTAVI   PORTATUM"},
      {"video", "VIDEO   VIDI   VISUM"},       {"habeo", "HABEO   HABUI   HABITUM"},
      {"rego", "REGO   REXI   RECTUM"},        {"mitto", "MITTO   MISI   MISSUM"},
      {"capio", "CAPIO   CEPI   CAPTUM"},      {"facio", "FACIO   FECI   FACTUM"},
      {"venio", "VENIO   VENI   VENTUM"},      {"sentio", "SENTIO   SENSI   SENSUM"},
      {"hortor", "HORTOR      HORTATUS"},      {"sequor", "SEQUOR      SECUTUS"},
  };
  for (const Case& c : cases) {
    const Outcome run = runForms({c.present});
    EXPECT_EQ(run.status, 0) << c.present << ": " << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), c.header) << c.present;
  }
  // The irregular verbs: their parts from the lexicon, their present system from its table.
  const std::vector<Case> irregular = {
      {"sum", "SUM   FUI   FUTURUS"},  {"possum", "POSSUM   POTUI"},
      {"fero", "FERO   TULI   LATUM"}, {"aufero", "AUFERO   ABSTULI   ABLATUM"},
      {"eo", "EO   IVI   ITUM"},       {"abeo", "ABEO   ABIVI   ABITUM"},
      {"volo", "VOLO   VOLUI"},        {"nolo", "NOLO   NOLUI"},
      {"fio", "FIO      FACTUS"},      {"inquam", "INQUAM"},
  };
  // Irregular verbs named by their present alone succeed like the others. VOLO   VOLUI and INQUAM
  // show that parts lacking at the end leave no blanks, while FIO, without a perfect but with a
  // participle, keeps the double gap.
  for (const Case& c : irregular) {
    const Outcome run = runForms({c.present});
    EXPECT_EQ(run.status, 0) << c.present << ": " << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), c.header) << c.present;
    EXPECT_NE(run.out.find("Tema de presente irregular"), std::string::npos) << c.present;
  }
  EXPECT_EQ(runForms({"fero", "tuli", "latum"}).status, 0);
  // A verb without a perfect takes its participle second, as a deponent does.
  EXPECT_EQ(runForms({"fio", "factus"}).out, runForms({"fio"}).out);
  // Left empty, the perfect holds its place and factus is the third part; the check above drops
  // the place altogether. Both have to give what the lexicon gives for fio alone.
  EXPECT_EQ(runForms({"fio", "", "factus"}).out, runForms({"fio"}).out);
  // A defective verb by its perfect: its perfect system only.
  for (const char* perfect : {"memini", "odi", "coepi"}) {
    const Outcome run = runForms({perfect});
    EXPECT_EQ(run.status, 0) << perfect << ": " << run.err;
    EXPECT_EQ(run.out.find("Tema de presente"), std::string::npos) << perfect;
    EXPECT_NE(run.out.find("Tema de perfecto"), std::string::npos) << perfect;
  }
  EXPECT_NE(runForms({"memini"}).out.find("mementote"), std::string::npos);
  EXPECT_NE(runForms({"amavi"}).status, 0);
  // edo, edi, esum "eat" beside edo, edidi, editum; an impersonal verb by its third person.
  EXPECT_NE(runForms({"edo", "edi", "esum"}).out.find("Tema de presente irregular (como edo)"),
            std::string::npos);
  // CSV puts commas on both sides of an inner field, so ",licet," matches only a whole field and
  // not part of a longer form. In the same way the first person liceo has to be absent as a form.
  const Outcome licet = runForms({"licet", "--formato", "csv"});
  EXPECT_EQ(licet.status, 0) << licet.err;
  EXPECT_NE(licet.out.find(",licet,"), std::string::npos);
  EXPECT_EQ(licet.out.find(",liceo,"), std::string::npos);
  // The regular verb beside an irregular one, by its parts.
  EXPECT_EQ(runForms({"volo", "volavi", "volatum", "--conjugacion", "1"}).status, 0);
  // Several verbs with one present: a question, status 2.
  const Outcome several = runForms({"dico"});
  // Without a class dico stays open, and the command asks instead of picking a verb. Adding
  // --conjugacion 3 is enough to settle it.
  EXPECT_EQ(several.status, 2);
  EXPECT_NE(several.err.find("dico puede ser"), std::string::npos) << several.err;
  EXPECT_EQ(runForms({"dico", "--conjugacion", "3"}).status, 0);
}

TEST(FormsCommandTest, BadInputIsOneSpanishLineAndStatusTwo) {
  struct Case {
    std::vector<std::string> arguments;
    const char* message;  // the start of the line after "nivoru-forms: "
  };
  // The messages are compared by their beginning, so a row can stop early. Some rows fix limits:
  // example 0 does not exist and 9 is past the last, a part of 161 letters is too long, and a
  // control character is shown as a question mark instead of being passed on. After "--" even
  // --help is read as a part, and its hyphen is what gets refused.
  const std::vector<Case> cases = {
      {{}, "falta el verbo"},
      {{"--formato", "csv"}, "falta el verbo"},
      {{"", "", ""}, "falta el verbo: sus tres partes están vacías"},
      {{"--bogus", "amo"}, "opción desconocida «--bogus»"},
      {{"-x"}, "opción desconocida «-x»"},
      {{"--formato", "xml", "amo"}, "formato desconocido «xml»: elige texto, csv, json o html"},
      // The readings of a text have no sheet: the page reads an analysis as JSON.
      {{"--analizar", "amo", "--formato", "html"},
       "--formato html es para las formas de un verbo: --analizar escribe texto, csv o json"},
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
      // A present the lexicon lacks, alone, is asked about like a typed one.
      {{"zzlaudo"},
       "«zzlaudo» puede ser de dos conjugaciones: elige --conjugacion 1 (as, are: 1ª) o "
       "--conjugacion 3 (is, ere: 3ª)"},
      {{"amo", "amavi"}, "«amo» puede ser de dos conjugaciones"},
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
      // Parts no Latin word could be: digits, inner blanks, hyphens, other signs and letters.
      {{"amo,", "amavi"}, "el presente «amo,» lleva «,», que ninguna palabra latina tiene"},
      {{"123", "--conjugacion", "1"}, "el presente «123» lleva «1»"},
      {{"am o", "--conjugacion", "1"}, "el presente «am o» lleva « »"},
      {{"am-o", "--conjugacion", "1"}, "el presente «am-o» lleva «-»"},
      {{"amo", "ama\x01vi"}, "el perfecto «ama?vi» lleva «?»"},
      {{"sequor", "secut,us"}, "el participio «secut,us» lleva «,»"},
      {{"amo", "amavi", "amatυm"}, "el supino «amatυm» lleva «υ»"},
      {{"am¤o", "--conjugacion", "1"}, "el presente «am¤o» lleva «¤»"},
      {{"amαo"}, "el presente «amαo» lleva «α»"},
      {{"--", "--help"}, "el presente «--help» lleva «-»"},
      {{"--analizar", ""}, "--analizar necesita una palabra latina o un texto"},
      {{"--analizar", " ,;. "}, "--analizar necesita una palabra latina o un texto"},
      {{"-"}, "la entrada estándar no trae ningún verbo"},
      {{"am\xff"}, "el presente no es texto UTF-8 válido"},
      {{"am\xc0\xaf"}, "el presente no es texto UTF-8 válido"},      // an overlong "/"
      {{"am\xed\xa0\x80"}, "el presente no es texto UTF-8 válido"},  // a surrogate
      {{"amo", std::string(161, 'a')}, "el perfecto es demasiado largo (más de 160 caracteres)"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& a : c.arguments) shown += a + " ";
    const Outcome run = runForms(c.arguments);
    EXPECT_EQ(run.status, 2) << shown;
    EXPECT_EQ(run.out, "") << shown;
    EXPECT_EQ(run.err.rfind(std::string("nivoru-forms: ") + c.message, 0), 0u)
        << shown << "\n  " << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown << ": not one line";
  }
}

TEST(FormsCommandTest, HelpAndVersion) {
  const Outcome version = runForms({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("nivoru-forms ") + NIVORU_VERSION + "\n");
  // -h wins over the unknown format xml that stands before it. An unknown option is different:
  // further down, --bogus beside --help ends with status 2.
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
  // The examples are read from the help text itself, so a new one is tested as soon as it is
  // added. The heading line is thrown away next, and the first blank line ends the section.
  std::istringstream lines(help.substr(help.find("Ejemplos:")));
  std::string line;
  std::getline(lines, line);
  int examples = 0;
  while (std::getline(lines, line) && !line.empty()) {
    if (!line.starts_with("  nivoru-forms ")) continue;  // what the example does
    // The prefix "  nivoru-forms " is 2 + 12 + 1 = 15 characters long, so the arguments start at
    // 15. They run to the next double blank; without one, find gives npos and substr takes the
    // rest of the line.
    std::istringstream words(line.substr(15, line.find("  ", 2) - 15));
    std::vector<std::string> arguments;
    // Redirections are the shell's work and not the command's, so the words stop there, as they do
    // at a parenthesis. No shell strips the quotes either, which is why "" is turned into an empty
    // argument by hand.
    for (std::string word; words >> word && word[0] != '>' && word[0] != '<' && word[0] != '(';) {
      arguments.push_back(word == "\"\"" ? "" : word);
    }
    EXPECT_EQ(runForms(arguments, "amo amavi amatum\n").status, 0) << line;
    ++examples;
  }
  // A minimum keeps the loop from passing because it found no examples, for instance after a
  // change of the indentation.
  EXPECT_GE(examples, 5);
  // An unknown option stands out even beside --help.
  EXPECT_EQ(runForms({"--bogus", "--help"}).status, 2);
  EXPECT_TRUE(help.ends_with("\n\nMás información: man nivoru-forms\n"));
  // After "--" they are parts, and a part is a Latin word.
  EXPECT_EQ(runForms({"--formato", "csv", "--conjugacion", "1", "--", "--re"}).status, 2);
}

// Whatever the arguments, the command ends with a status it documents, UTF-8 on both
// streams and at most one line of message.
TEST(FormsCommandTest, AnyArgumentsAnyBytes) {
  // A fixed seed makes each run try the same arguments, so a failure can be repeated.
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    // The low bits of such a generator repeat with short periods, the lowest one simply
    // alternating, so they are shifted out. Otherwise the choice by next() % 2 below would follow
    // a pattern.
    return seed >> 8;
  };
  // Options, their values and fragments are mixed, so that random picks also form command lines
  // that nearly work, such as --formato followed by 3m.
  const std::vector<std::string> options = {
      "--formato", "--conjugacion", "--ejemplo", "--analizar", "--re", "--ere", "--",
      "csv",       "json",          "3m",        "1",          "amo",  "r",     "",
      "-",         "--formato="};
  for (int round = 0; round < 400; ++round) {
    std::vector<std::string> arguments;
    const std::uint32_t count = next() % 6;
    for (std::uint32_t i = 0; i < count; ++i) {
      if (next() % 2 == 0) {
        arguments.push_back(options[next() % options.size()]);
        continue;
      }
      // A string has 0 to 11 bytes. About a third of them can take any value, zero and broken
      // UTF-8 included, and the rest are lower-case letters, so that some strings look like words.
      std::string bytes(next() % 12, ' ');
      for (char& b : bytes)
        b = static_cast<char>(next() % 3 == 0 ? next() % 256 : 'a' + next() % 26);
      arguments.push_back(bytes);
    }
    const Outcome run = runForms(arguments);
    EXPECT_TRUE(run.status >= 0 && run.status <= 2);
    // Arguments that are not UTF-8 may show up in results or messages, but must not get through as
    // raw bytes.
    EXPECT_TRUE(wellFormedUtf8(run.out));
    EXPECT_TRUE(wellFormedUtf8(run.err));
    if (run.status == 2) {
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1);
    }
  }
  // Long parts are refused; a long form to analyse simply matches nothing.
  const std::string huge(1 << 20, 'o');
  EXPECT_EQ(runForms({huge}).status, 2);
  const Outcome longAnalysis = runForms({"--analizar", huge, "--formato", "csv"});
  EXPECT_EQ(longAnalysis.status, 1);
  // 159 + 1 = 160 letters is the longest part allowed; 161 are refused in
  // BadInputIsOneSpanishLineAndStatusTwo. The final o is what lets it pass as a present of the
  // first conjugation.
  const Outcome longest = runForms({std::string(159, 'a') + "o", "--conjugacion", "1"});
  EXPECT_EQ(longest.status, 0) << longest.err;
}

// Input as it comes: a batch with a line that cannot be conjugated, texts in Latin-1, marks
// on the typed parts, the verb of an analysis given the old way.
TEST(FormsCommandTest, RealInput) {
  const Outcome batch =
      runForms({"-", "--formato", "csv"}, "amo\nxyzzy\ncapio\ndico\nmon3o\nfero\n");
  EXPECT_EQ(batch.status, 1);
  EXPECT_NE(batch.out.find("\"capio, cepi, captum\""), std::string::npos);
  EXPECT_NE(batch.out.find("\"fero, tuli, latum\""), std::string::npos);
  std::istringstream errors(batch.err);
  std::vector<std::string> lines;
  // "nivoru-forms: línea 2: " takes 24 bytes, not 23, because í is two bytes in UTF-8. Cutting
  // there keeps the line number and leaves the wording of the message free.
  for (std::string line; std::getline(errors, line);) lines.push_back(line.substr(0, 24));
  EXPECT_EQ(lines, (std::vector<std::string>{"nivoru-forms: línea 2: ", "nivoru-forms: línea 4: ",
                                             "nivoru-forms: línea 5: "}))
      << batch.err;

  // "Amó amavit." in Latin-1: one warning, the words as they are.
  const Outcome latin1 = runForms({"--analizar", "-", "--formato", "csv"}, "Am\xf3 amavit.");
  EXPECT_EQ(latin1.status, 0);
  EXPECT_EQ(latin1.err,
            "nivoru-forms: aviso: el texto no es UTF-8; se lee como Latin-1 (Windows-1252)\n");
  // The byte \xf3 is ó in Latin-1, but before a blank it is not valid UTF-8. The output is UTF-8
  // all the same, with the accent kept in the word shown, while the search finds amo without it.
  EXPECT_NE(latin1.out.find("Amó,1,\"amo, amavi, amatum\""), std::string::npos) << latin1.out;
  // Said once, whichever of several words was not UTF-8.
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"--analizar", "Am\xf3", "amat"},
        {"--analizar", "amat", "Am\xf3"}}) {
    EXPECT_EQ(runForms(words).err,
              "nivoru-forms: aviso: el texto no es UTF-8; se lee como Latin-1 (Windows-1252)\n");
  }

  for (const char* present : {"ámo", "AMŌ", "AMÓ"}) {
    EXPECT_EQ(runForms({present}).out, runForms({"amo"}).out) << present;
  }
  // Whole outputs are compared, so case and macrons have to vanish from all three parts, headings
  // included.
  EXPECT_EQ(runForms({"AMŌ", "AMĀVĪ", "AMĀTUM"}).out, runForms({"amo", "amavi", "amatum"}).out);

  // Two words, not a word and a verb; the old way still works, with a line that says so.
  const auto two = readingLines({"--analizar", "amavissent", "amare"}, 0);
  // amare has three readings as a form of amo, and amavissent adds its own, so a count above three
  // shows that both were analysed as words.
  EXPECT_GT(two.size(), 3u);
  // Here the three words after amare are taken as the parts of a verb. The output has to equal
  // that of the --verbo spelling, and the advice to use it goes to the error stream, so a script
  // that reads the output notices no difference.
  const Outcome old = runForms({"--analizar", "amare", "amo", "amavi", "amatum"});
  EXPECT_EQ(old.status, 0);
  EXPECT_EQ(old.out, runForms({"--analizar", "amare", "--verbo", "amo amavi amatum"}).out);
  EXPECT_NE(old.err.find("--verbo \"amo amavi amatum\""), std::string::npos) << old.err;
}

}  // namespace
}  // namespace nivoru::command
