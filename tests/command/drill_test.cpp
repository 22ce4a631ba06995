// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/drill.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "command/drill_round.h"
#include "command/forms_request.h"
#include "engine/readings.h"
#include "engine/verb_forms.h"
#include "text/codec.h"

namespace nivoru::command::drill {
namespace {

// The tables are loaded at the first call and then shared by the tests of this program, which only
// read them.
const ParadigmTables& tables() {
  static const ParadigmTables kTables = loadParadigmTables();
  return kTables;
}

// The request may resolve to something other than a list of verbs. That fails the test with the
// verb's name and gives an empty list, where std::get alone would throw.
std::vector<NamedVerb> verbNamed(const std::string& verb) {
  FormsRequest request;
  request.parts = {verb};
  const auto found = resolveVerbs(request);
  EXPECT_TRUE(std::holds_alternative<std::vector<NamedVerb>>(found)) << verb;
  return std::holds_alternative<std::vector<NamedVerb>>(found)
             ? std::get<std::vector<NamedVerb>>(found)
             : std::vector<NamedVerb>{};
}

// Everything a drill asks of one verb, found as nivoru-forms finds it ("capio" alone).
const std::vector<Item>& itemsOfVerb(const std::string& verb) {
  // Building the items of a verb is done once and kept by name. The result can be handed out by
  // reference because a std::map does not move its values when others are added.
  static std::map<std::string, std::vector<Item>> built;
  const auto found = built.find(verb);
  if (found != built.end()) return found->second;
  // The empty selection sets no limit, so all the slots of the verb are built. The assignment
  // yields the stored vector, not the temporary it was filled from.
  return built[verb] = itemsOf(verbNamed(verb), tables(), {});
}

// The slot must match the prompt to the letter, accents and commas included. If nothing matches,
// the failure is noted and a static empty item returned, so the caller still holds a valid
// reference and its own checks go on.
const Item& itemAsked(const std::string& verb, const std::string& slot) {
  static const Item kNone;
  const std::string prompt = verb + " — " + slot;
  for (const Item& item : itemsOfVerb(verb)) {
    if (item.prompt == prompt) return item;
  }
  ADD_FAILURE() << "no prompt «" << prompt << "»";
  return kNone;
}

TEST(DrillTest, PromptsNameTheVerbAndTheSlotAsTheScreensDo) {
  struct Case {
    const char* verb;
    const char* slot;
    const char* caption;
    const char* screen;
    // The review text is worded on its own, not cut from the prompt: the voice agrees with the
    // tense, so "pasiva" in the prompt becomes "pasivo" here, and person, number and gender are
    // left out.
    const char* review;
  };
  const Case cases[] = {
      {"capio", "3.ª persona plural, pluscuamperfecto de subjuntivo, pasiva (masculino)",
       "Plusc. subj.", "perfecto", "pluscuamperfecto de subjuntivo pasivo"},
      {"sequor", "participio de futuro activo", "Participio futuro activo", "nominales",
       "participio de futuro activo"},
      {"fero", "2.ª persona singular, presente de indicativo, activa", "Pres. ind.", "presente",
       "presente de indicativo activo"},
      // A deponent and a semideponent have one voice in each tense: the prompt names none.
      {"sequor", "1.ª persona plural, presente de indicativo", "Pres. ind.", "presente",
       "presente de indicativo"},
      {"gaudeo", "1.ª persona singular, perfecto de indicativo (masculino)", "Perf. ind.",
       "perfecto", "perfecto de indicativo"},
      {"amo", "1.ª persona singular, futuro de indicativo, perifrástica activa (masculino)",
       "Fut. ind.", "perifrasis", "futuro de indicativo de la perifrástica activa"},
      {"audio", "infinitivo de futuro perfecto activo", "Infinitivo fut. perf. activo", "nominales",
       "infinitivo de futuro perfecto activo"},
      {"moneo", "2.ª persona plural, futuro de imperativo, activa", "Fut. imp.", "presente",
       "futuro de imperativo activo"},
      {"duco", "gerundivo", "Adjetivo verbal", "nominales", "gerundivo"},
  };
  for (const Case& c : cases) {
    const Item& item = itemAsked(c.verb, c.slot);
    EXPECT_EQ(item.caption, c.caption) << c.slot;
    EXPECT_EQ(item.screen, c.screen) << c.slot;
    EXPECT_EQ(item.review, c.review) << c.slot;
  }
  // The prompt has the verb as it was asked for, "capio", while verbName holds the full citation,
  // which is also what the boxes are written under.
  EXPECT_EQ(itemAsked("capio", "supino").verbName, "capio, cepi, captum");
}

struct VariantCase {
  const char* verb;
  const char* slot;
  std::vector<std::string> answers;
};
// Each answer listed must be right for its slot. A string is cut in two after a \x escape when the
// next letter could be a hexadecimal digit: "\x81bamus" would otherwise take the b and the a into
// the escape.
const std::vector<VariantCase> kVariants = {
    // -ris and -re; capitals, macrons and accents do not count.
    {"amo",
     "2.ª persona singular, presente de indicativo, pasiva",
     {"amaris", "amare", "AMĀRIS", "amāre", "amáris"}},
    // -erunt and -ere, and the contracted perfects.
    {"amo",
     "3.ª persona plural, perfecto de indicativo, activa",
     {"amaverunt", "amavere", "amarunt", "amaverūnt"}},
    {"amo",
     "2.ª persona singular, perfecto de indicativo, activa",
     {"amavisti", "amasti", "amauisti", "AMAVISTI"}},
    {"amo", "infinitivo de perfecto activo", {"amavisse", "amasse"}},
    {"moneo", "3.ª persona plural, futuro de imperativo, activa", {"monento"}},
    // The older imperative beside duc.
    {"duco", "2.ª persona singular, presente de imperativo, activa", {"duc", "duce"}},
    // Any blanks between the participle and sum.
    {"capio",
     "3.ª persona plural, pluscuamperfecto de subjuntivo, pasiva (masculino)",
     {"capti essent", "capti   essent", " Capti\tessent ", "CAPTĪ ESSENT"}},
    {"capio", "3.ª persona plural, futuro de imperativo, activa", {"capiunto"}},
    {"capio",
     "1.ª persona plural, imperfecto de indicativo, activa",
     {"capiebamus", "capiébamus",
      "capie\xCC\x81"
      "bamus"}},
    // The older -und- of the gerundive; the citation as the screen writes it.
    {"capio", "gerundivo", {"capiendus", "capiundus", "capiendus, a, um", "capiendus -a -um"}},
    {"audio", "3.ª persona plural, futuro de imperativo, activa", {"audiunto"}},
    {"audio",
     "1.ª persona plural, pluscuamperfecto de subjuntivo, activa",
     {"audivissemus", "audiissemus", "audissemus"}},
    {"audio", "1.ª persona singular, perfecto de indicativo, activa", {"audivi", "audii"}},
    {"sequor",
     "participio de futuro activo",
     {"secuturus", "secūtūrus", "secutura", "secuturus, a, um", "secuturus, -a, -um"}},
    {"sequor", "2.ª persona singular, presente de indicativo", {"sequeris", "sequere"}},
    {"gaudeo", "1.ª persona singular, perfecto de indicativo (masculino)", {"gavisus sum"}},
    // j as i, u as v.
    {"iubeo", "3.ª persona singular, presente de indicativo, activa", {"iubet", "jubet", "IVBET"}},
    {"sum", "1.ª persona singular, imperfecto de subjuntivo", {"essem", "forem"}},
    {"sum", "infinitivo de futuro activo", {"futurum esse", "fore"}},
    {"fero", "2.ª persona singular, presente de indicativo, activa", {"fers"}},
    {"fero", "2.ª persona singular, presente de indicativo, pasiva", {"ferris", "ferre"}},
    {"eo", "1.ª persona singular, perfecto de indicativo, activa", {"ivi", "ii", "iui"}},
    {"eo", "infinitivo de perfecto activo", {"isse", "iisse", "ivisse"}},
    {"eo", "participio de presente activo", {"iens", "euntis", "iens, euntis"}},
};

TEST(DrillTest, EveryRealVariantOfTheSlotIsRight) {
  for (const VariantCase& c : kVariants) {
    const Item& item = itemAsked(c.verb, c.slot);
    // An answer is checked on its own against the whole slot, so it may match any of the forms and
    // not just the first. "audii" is as right as "audivi".
    for (const std::string& answer : c.answers) {
      EXPECT_TRUE(check(item, answer).right) << c.verb << " — " << c.slot << ": " << answer;
    }
  }
  // Latin-1, as a terminal in that encoding sends capiébamus.
  EXPECT_TRUE(check(itemAsked("capio", "1.ª persona plural, imperfecto de indicativo, activa"),
                    "capi\xE9"
                    "bamus")
                  .right);
}

// The differences are written out as text, in the order in which check() must give them. An empty
// part before the slash stands for something the person left out.
struct WrongCase {
  const char* verb;
  const char* slot;
  const char* answer;
  std::vector<std::string> differences;  // part: written / right
};
// The ending starts where the stem stops, not at the first letter that differs: "amabatis" and
// "amabamus" share amaba-, but the stem is am-, so "abatis / abamus" is shown. When stem and
// ending both differ, as in "cepebamus", one difference gives the two whole words. In a compound,
// "captus" alone counts as the participle without its auxiliary and gives two differences, while
// "ceperant", of another stem, is set against the whole form.
const std::vector<WrongCase> kWrongAnswers = {
    {"amo",
     "1.ª persona plural, imperfecto de indicativo, activa",
     "amabatis",
     {"la terminación: abatis / abamus"}},
    {"capio",
     "2.ª persona singular, imperfecto de subjuntivo, pasiva",
     "caperis",
     {"la terminación: eris / ereris"}},
    {"capio",
     "1.ª persona plural, imperfecto de indicativo, activa",
     "cepiebamus",
     {"el tema: cep / cap"}},
    {"duco",
     "3.ª persona singular, perfecto de indicativo, activa",
     "ducit",
     {"el tema: duc / dux"}},
    {"capio",
     "1.ª persona plural, imperfecto de indicativo, activa",
     "cepebamus",
     {"el tema y la terminación: cepebamus / capiebamus"}},
    {"capio",
     "1.ª persona plural, imperfecto de indicativo, activa",
     "xyz",
     {"la forma: xyz / capiebamus"}},
    // A compound: the auxiliary, the participle's ending, or both.
    {"capio",
     "3.ª persona plural, pluscuamperfecto de subjuntivo, pasiva (masculino)",
     "capti esset",
     {"el auxiliar: esset / essent"}},
    {"capio",
     "3.ª persona plural, pluscuamperfecto de subjuntivo, pasiva (masculino)",
     "captus  essent",
     {"la terminación: us / i"}},
    {"capio",
     "3.ª persona plural, pluscuamperfecto de subjuntivo, pasiva (masculino)",
     "capta esset",
     {"la terminación: a / i", "el auxiliar: esset / essent"}},
    {"capio",
     "3.ª persona plural, pluscuamperfecto de subjuntivo, pasiva (masculino)",
     "capti",
     {"el auxiliar:  / essent"}},
    {"capio",
     "3.ª persona plural, pluscuamperfecto de subjuntivo, pasiva (masculino)",
     "captus",
     {"la terminación: us / i", "el auxiliar:  / essent"}},
    {"capio",
     "3.ª persona plural, pluscuamperfecto de subjuntivo, pasiva (masculino)",
     "ceperant",
     {"la forma: ceperant / capti essent"}},
    {"capio", "infinitivo de presente pasivo", "capti essent", {"la forma: capti essent / capi"}},
    // As the person wrote it: macrons and capitals kept in what is shown.
    {"sequor", "participio de futuro activo", "SECŪTŪRIS", {"la terminación: ŪRIS / urus"}},
    {"fero",
     "2.ª persona singular, presente de indicativo, activa",
     "feris",
     {"la terminación: is / s"}},
    {"gaudeo",
     "1.ª persona singular, perfecto de indicativo (masculino)",
     "gavisus es",
     {"el auxiliar: es / sum"}},
    {"eo",
     "2.ª persona singular, presente de indicativo, activa",
     "ies",
     {"la terminación: es / s"}},
    {"sum", "3.ª persona plural, presente de indicativo", "sumt", {"la terminación: mt / nt"}},
    {"amo",
     "1.ª persona plural, imperfecto de indicativo, activa",
     "amabamuss",
     {"la terminación: abamuss / abamus"}},
};

TEST(DrillTest, AWrongAnswerNamesThePartThatDiffers) {
  for (const WrongCase& c : kWrongAnswers) {
    // The answer goes in as typed, so the macrons and capitals of "SECŪTŪRIS" must survive the
    // comparison and come back in the written part.
    const Verdict verdict = check(itemAsked(c.verb, c.slot), c.answer);
    EXPECT_FALSE(verdict.right) << c.answer;
    std::vector<std::string> found;
    for (const Difference& d : verdict.differences) {
      // Both separators stay even when a part is empty, which is why a missing auxiliary reads "el
      // auxiliar:  / essent" with two blanks.
      found.push_back(std::string(partName(d.part)) + ": " + d.written + " / " + d.right);
    }
    // The lists are compared whole, so a difference too many or in another order fails as well as
    // a missing one.
    EXPECT_EQ(found, c.differences) << c.verb << " — " << c.slot << ": " << c.answer;
  }
}

TEST(DrillTest, AWrongAnswerShowsEveryRightFormThePersonCouldGive) {
  const struct {
    const char* verb;
    const char* slot;
    std::vector<std::string> forms;
  } cases[] = {
      {"capio", "2.ª persona singular, presente de indicativo, pasiva", {"caperis", "capere"}},
      {"amo",
       "3.ª persona plural, perfecto de indicativo, activa",
       {"amaverunt", "amarunt", "amavere"}},
      // A citation stands for its cases; the older spelling of its head is shown too.
      {"capio", "gerundivo", {"capiendus, a, um", "capiundus"}},
      {"sum", "infinitivo de futuro activo", {"futurum esse", "fore"}},
  };
  for (const auto& c : cases) {
    // "nada" is wrong in each of these slots. The forms are compared in order: the usual one comes
    // first and the variants after it, as "caperis" before "capere".
    EXPECT_EQ(check(itemAsked(c.verb, c.slot), "nada").forms, c.forms) << c.slot;
  }
}

TEST(DrillTest, AnyBytesAreAnAnswer) {
  // A compound slot is used because it makes check() split the answer into words as well as
  // compare stem and ending.
  const Item& item = itemAsked("capio",
                               "3.ª persona plural, pluscuamperfecto de subjuntivo, "
                               "pasiva (masculino)");
  // The seed is fixed and the standard defines the sequence of mt19937, so a failing answer comes
  // up again in the next run.
  std::mt19937 random(20260101);
  std::vector<std::string> answers = {"",
                                      "   ",
                                      std::string(100000, 'a'),
                                      std::string(5000, ' ') + "capti essent",
                                      "capti\xFF essent",
                                      "\xC3",
                                      "1234",
                                      "κάπτι",
                                      "capti-essent"};
  for (int n = 0; n < 300; ++n) {
    // Lengths run from 0 to 39 and any byte may turn up, zero included, so an answer cannot be
    // treated as a C string.
    std::string bytes(random() % 40, '\0');
    for (char& c : bytes) c = static_cast<char>(random() % 256);
    answers.push_back(bytes);
  }
  for (const std::string& answer : answers) {
    const Verdict verdict = check(item, answer);
    // Whatever the bytes were, what is shown must be valid UTF-8. That holds for a long answer
    // too: shortening it may not cut a character in half.
    EXPECT_TRUE(wellFormedUtf8(verdict.answer));
    // The bound is 323 bytes, so the answer of 100000 letters has to be shortened before it is
    // shown.
    EXPECT_LE(verdict.answer.size(), 80u * 4 + 3);
    for (const Difference& d : verdict.differences) EXPECT_TRUE(wellFormedUtf8(d.written));
  }
  // The shown answer has its blanks tidied: those at the ends go, the carriage return among them,
  // and the tab becomes one space. The capital stays as it was typed.
  EXPECT_EQ(check(item, " Capti\tessent\r").answer, "Capti essent");
  EXPECT_FALSE(check(item, "").right);
  EXPECT_FALSE(check(item, std::string(5000, ' ') + "capti essent").right);  // past any form
}

// Every form an item takes is one the engine builds and marks real; a theoretical one (gaudeor,
// sequere as an infinitive, eor) is never asked, whatever the draw.
TEST(DrillTest, TheoreticalFormsAreNeverDrawn) {
  for (const char* verb : {"gaudeo", "sequor", "eo"}) {
    const std::vector<NamedVerb> named = verbNamed(verb);
    // The code below uses named[0], so the test stops here if the verb was not found or its name
    // fits several.
    ASSERT_EQ(named.size(), 1u);
    // One spelling can be in both sets: "sequere" is theoretical as an infinitive but real as a
    // second person. Drawn forms are therefore looked up among the real ones, not checked for
    // absence from the others.
    std::set<std::string> real;
    std::set<std::string> theoretical;
    const Paradigm paradigm = buildVerbForms(named[0].entry(), tables(), EndingChoice{});
    for (const Form& form : paradigm.forms()) {
      (form.slot.theoretical ? theoretical : real).insert(toUtf8(form.text));
    }
    // The items also take forms from the readings, which the paradigm may not list. Without adding
    // them, a right form could be reported as not real.
    for (const Form& form : buildReadings(named[0].entry(), tables())) {
      real.insert(toUtf8(form.text));
    }
    const std::vector<Item>& items = itemsOfVerb(verb);
    std::set<std::string> drawn;
    // Up to 3000 slots are drawn for each verb. Empty boxes are passed each time, so nothing but
    // the seed changes the draw.
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
      for (const std::size_t i : drawRound(items, Boxes(), seed, false)) {
        drawn.insert(items[i].prompt);
        for (const RightForm& form : items[i].forms) {
          EXPECT_TRUE(real.contains(form.text)) << items[i].prompt << ": " << form.text;
        }
      }
    }
    // These two checks keep the test from passing for nothing: the draws must reach over a hundred
    // different prompts, and the verb must have theoretical forms that could have been asked.
    EXPECT_GT(drawn.size(), 100u) << verb;
    EXPECT_FALSE(theoretical.empty()) << verb;
  }
  // The slots whose every form is theoretical have no item at all.
  for (const Item& item : itemsOfVerb("gaudeo")) {
    // The comma and the blank are part of the search, so it looks for the voice of a finite form
    // as the prompts write it, not for the word anywhere.
    EXPECT_EQ(item.prompt.find(", pasiva"), std::string::npos) << item.prompt;
  }
  for (const Item& item : itemsOfVerb("sequor")) {
    EXPECT_NE(item.prompt, "sequor — infinitivo de presente pasivo");
  }
  for (const Item& item : itemsOfVerb("eo")) {
    EXPECT_NE(item.prompt, "eo — 1.ª persona singular, presente de indicativo, pasiva");
  }
}

TEST(DrillTest, TheSelectionTakesTheCsvFieldsValues) {
  const std::vector<NamedVerb> capio = verbNamed("capio");
  Selection selection;
  // The values pass through selectionValue() first, as the fields hold them in plain lower case:
  // "Subjuntivo" becomes "subjuntivo" and "Futuro-Perfecto" becomes "futuro perfecto".
  selection.moods = {selectionValue("Subjuntivo")};
  selection.voices = {selectionValue("pasiva")};
  // Tenses in one field are alternatives, while the fields together narrow the choice. The future
  // perfect adds nothing here, since the result holds no subjunctive of that tense.
  selection.tenses = {selectionValue("pluscuamperfecto"), selectionValue("Futuro-Perfecto")};
  // The pluperfect subjunctive passive in six persons and three genders, and that of the
  // passive periphrastic conjugation.
  std::map<std::string, int> reviews;
  // A name not met before starts at 0 in the map, so this counts the items for each review text.
  // Comparing the whole map also rules out any other tense.
  for (const Item& item : itemsOf(capio, tables(), selection)) ++reviews[item.review];
  EXPECT_EQ(reviews, (std::map<std::string, int>{
                         {"pluscuamperfecto de subjuntivo pasivo", 18},
                         {"pluscuamperfecto de subjuntivo de la perifrástica pasiva", 1}}));
  Selection nominal;
  // One field is set and the others stay empty, which sets no limit on mood, tense or voice. The
  // name of the system is "nominal", that of the screen "nominales".
  nominal.systems = {selectionValue("nominal")};
  for (const Item& item : itemsOf(capio, tables(), nominal)) EXPECT_EQ(item.screen, "nominales");
  Selection periphrastic;
  periphrastic.systems = {selectionValue("perifrastica")};
  EXPECT_EQ(itemsOf(capio, tables(), periphrastic).size(), 20u);

  // An empty string means that all the values are known; otherwise the text is the message for the
  // person.
  EXPECT_EQ(unknownSelection(selection, tables()), "");
  Selection wrong;
  // The value is already in plain lower case, so it can be put in directly. The message names the
  // option it belongs to and lists what that option takes.
  wrong.moods = {"optativo"};
  EXPECT_EQ(unknownSelection(wrong, tables()),
            "--modo no tiene «optativo»: elige indicativo, subjuntivo, imperativo, infinitivo, "
            "gerundio, participio, gerundivo o supino");
  // Blanks at the ends and accents are dropped, and an underscore becomes a blank just as a hyphen
  // does above.
  EXPECT_EQ(selectionValue("  Perifrástica "), "perifrastica");
  EXPECT_EQ(selectionValue("futuro_perfecto"), "futuro perfecto");
}

}  // namespace
}  // namespace nivoru::command::drill
