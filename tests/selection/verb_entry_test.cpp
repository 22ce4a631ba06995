// SPDX-License-Identifier: GPL-2.0-or-later
#include "selection/verb_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_menu.h"
#include "selection/screens.h"
#include "support/grammar_names.h"
#include "support/screen_fixture.h"
#include "widgets/menu_chooser.h"

namespace nivoru {
namespace {

using namespace grammar_names;
using testing::expectGolden;
using testing::lineHasColour;

// Tests how a verb is typed in: the prompts for its parts, the question that settles its
// conjugation, and the stem and forms that follow. Some tests run the classification alone, others
// the whole entry screen, and one the whole program. Scripted keys answer the questions; a run
// without enough keys gives false and leaves the menu on the screen, where its items can be read.
// Tests therefore often run the same verb twice, first to look and then to answer.
class VerbEntryTest : public testing::ScreenTest {
 protected:
  // Classifies a present form as the entry screen does once the reply is in.
  bool classify(const std::string& presentForm) {
    return run([&](Program& p) -> Task<> {
      const Conjugation conjugation = co_await classifyPresentStem(p.screen, presentForm);
      // Reached only once the question is answered or was not needed; when the keys run out, the
      // verb keeps its earlier value. The perfect and supine are left empty because they play no
      // part in the class.
      setVerb(p.verb, {presentForm, "", "", conjugation}, p.endings);
    });
  }
  const VerbState& verb() const { return program.verb; }
  // The class's number in kConjugationClasses, 1..5; 0 for none.
  int conjugation() const {
    const ConjugationClass* row = conjugationClass(verb().conjugation);
    return row ? row->number : 0;
  }
  std::string form(const MoodTense& tense, Voice voice, PersonNumber person) const {
    return presentSystemForm(verb(), program.tables, tense, voice, person);
  }
  // The second person singular passive of the present indicative: amaris.
  std::string presentPassive2() const { return form(kPresentIndicative, Voice::Passive, kS2); }
  // The class menu as shown: its title (0, row 13) and its two items (rows 15 and 16),
  // without the pointers and the box's sides.
  std::string item(int i) const {
    const std::string shown = row(i == 0 ? 13 : 14 + i);
    // Built front to back: an in-place replace trips a false -Wrestrict of GCC 12 at -O3.
    std::string text;
    // Works on UTF-8 bytes. Each mark takes several bytes but becomes one blank, and other bytes
    // are copied singly, which keeps letters such as ª whole.
    for (std::size_t at = 0; at < shown.size();) {
      bool marked = false;
      for (const std::string_view mark : {"►", "◄", "│"}) {
        if (shown.compare(at, mark.size(), mark) == 0) {
          text += ' ';
          at += mark.size();
          marked = true;
          break;
        }
      }
      if (!marked) text += shown[at++];
    }
    const auto first = text.find_first_not_of(' ');
    // A blank row gives an empty string; without this test substr would be called with npos and
    // throw.
    return first == std::string::npos ? ""
                                      : text.substr(first, text.find_last_not_of(' ') - first + 1);
  }
};

TEST_F(VerbEntryTest, StemEndingInEIsSecondClassWithoutQuestion) {
  struct Case {
    const char* present;
    VerbVoice voice;
    const char* stem;
  };
  // The ending is one letter for an active verb and two for a deponent: moneo gives mone, vereor
  // gives vere. creo lands in the second class as well, although Latin has creare, because the e
  // before the ending decides.
  for (const Case& c : std::vector<Case>{{"moneo", VerbVoice::Active, "mone"},
                                         {"vereor", VerbVoice::Deponent, "vere"},
                                         {"creo", VerbVoice::Active, "cre"}}) {
    // No key is given: a question would run out of keys.
    ASSERT_TRUE(classify(c.present)) << c.present << " asked a question";
    EXPECT_EQ(conjugation(), 2) << c.present;
    EXPECT_EQ(verb().voice, c.voice) << c.present;
    EXPECT_EQ(verb().presentStem, c.stem) << c.present;
    EXPECT_EQ(row(13), std::string(80, ' ')) << c.present;
  }
  // The verb is still creo, the last one of the loop.
  EXPECT_EQ(form(kPresentIndicative, Voice::Active, kS1), "creo");
}

TEST_F(VerbEntryTest, IStemAsksBetweenThirdMixedAndFourth) {
  ASSERT_FALSE(classify("capio"));  // waiting in the menu
  EXPECT_EQ(item(0), "¿Cómo es el enunciado?");
  EXPECT_EQ(item(1), "capio  is  ere  (3ª m.)");
  EXPECT_EQ(item(2), "capio  is  ire  (4ª)");
  // The waiting menu is not resumed: the key is for a new run, which asks the question from the
  // start.
  keys({"1"});
  ASSERT_TRUE(classify("capio"));
  EXPECT_EQ(conjugation(), 4);
  // The mixed class drops the i from the stem, and its endings bring it back: cap + iunt. The
  // fourth conjugation keeps it, as audi shows below.
  EXPECT_EQ(verb().presentStem, "cap");
  EXPECT_EQ(form(kPresentIndicative, Voice::Active, kP3), "capiunt");
  EXPECT_EQ(form(kFutureImperative, Voice::Active, kP3), "capiunto");

  ASSERT_FALSE(classify("audio"));
  EXPECT_EQ(item(1), "audio  is  ere  (3ª m.)");
  keys({"2"});
  ASSERT_TRUE(classify("audio"));
  EXPECT_EQ(conjugation(), 5);
  EXPECT_EQ(verb().presentStem, "audi");
}

TEST_F(VerbEntryTest, EscapeTakesTheSecondItem) {
  // Escape stands for the last item in this menu, so the same key gives the fourth conjugation for
  // an i stem and the third for the others.
  keys({"ESC"});
  ASSERT_TRUE(classify("audio"));
  EXPECT_EQ(conjugation(), 5);
  EXPECT_EQ(verb().presentStem, "audi");
  EXPECT_EQ(form(kPresentImperative, Voice::Active, kS2), "audi");

  keys({"ESC"});
  ASSERT_TRUE(classify("duco"));
  EXPECT_EQ(conjugation(), 3);
  EXPECT_EQ(verb().presentStem, "duc");
}

TEST_F(VerbEntryTest, DeponentIStemItemsCarryPassiveTails) {
  ASSERT_FALSE(classify("orior"));
  // The short i is padded to three cells so that the class labels of the two items line up.
  EXPECT_EQ(item(1), "orior  eris  i    (3ª m.)");
  EXPECT_EQ(item(2), "orior  iris  iri  (4ª)");
  // The menu opens on its first item, so one step down reaches the second.
  keys({"DOWN", "ENTER"});
  ASSERT_TRUE(classify("orior"));
  EXPECT_EQ(conjugation(), 5);
  EXPECT_EQ(verb().presentStem, "ori");
}

TEST_F(VerbEntryTest, OtherStemsAskBetweenFirstAndThird) {
  struct Case {
    const char* present;
    const char* key;
    int conjugation;
    const char* stem;
    const char* first;
    const char* second;
  };
  const std::vector<Case> cases = {
      {"amo", "1", 1, "am", "amo  as  are  (1ª)", "amo  is  ere  (3ª)"},
      {"duco", "2", 3, "duc", "duco  as  are  (1ª)", "duco  is  ere  (3ª)"},
      {"utor", "2", 3, "ut", "utor  aris  ari  (1ª)", "utor  eris  i    (3ª)"},
      {"sequor", "2", 3, "sequ", "sequor  aris  ari  (1ª)", "sequor  eris  i    (3ª)"},
      // A one-letter present leaves an empty stem; the bare endings are its forms.
      {"o", "1", 1, "", "o  as  are  (1ª)", "o  is  ere  (3ª)"},
      {"r", "2", 3, "", "r  aris  ari  (1ª)", "r  eris  i    (3ª)"},
      // Only a lower-case r makes a deponent.
      {"AMOR", "1", 1, "AMO", "AMOR  as  are  (1ª)", "AMOR  is  ere  (3ª)"},
  };
  for (const Case& c : cases) {
    // This first run has no keys and only puts the items on the screen; the run below answers.
    ASSERT_FALSE(classify(c.present)) << c.present;  // waiting in the menu
    EXPECT_EQ(item(1), c.first);
    EXPECT_EQ(item(2), c.second);
    keys({c.key});
    ASSERT_TRUE(classify(c.present)) << c.present;
    EXPECT_EQ(conjugation(), c.conjugation) << c.present;
    EXPECT_EQ(verb().presentStem, c.stem) << c.present;
  }
  // AMOR counts as active, so only its last letter was cut off. The stem AMO then takes the usual
  // o, which gives AMOo rather than the form that was typed.
  EXPECT_EQ(form(kPresentIndicative, Voice::Active, kS1), "AMOo");
}

TEST_F(VerbEntryTest, MenuIsClearedAfterTheChoice) {
  keys({"2"});
  ASSERT_TRUE(classify("duco"));
  for (int r = 11; r <= 28; ++r) EXPECT_EQ(row(r), std::string(80, ' ')) << "row " << r;
  // The blanks stop at column 40 of row 18 and leave the cursor on the row below.
  EXPECT_EQ(program.screen.row(), 19);
  EXPECT_EQ(program.screen.column(), 1);
  // Row 11 begins at pixel line (11 - 1) * 16 = 160. Looking at pixels catches remains of the box
  // that a reading by characters could miss.
  for (int y = 160; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      ASSERT_EQ(surface().pixel(x, y), 0) << "pixel (" << x << ", " << y << ")";
    }
  }
}

TEST_F(VerbEntryTest, PresentFormTooLongForTheMenuIsCutInTheItems) {
  // 60 characters: the menu would be 86 wide, and its pointers would fall off the screen.
  const std::string present = std::string(59, 'a') + "o";
  // UP from the first item wraps to the second, which puts the pointers on row 16.
  keys({"UP"});
  ASSERT_FALSE(classify(present));  // waiting in the menu

  // The present gets 43 cells: 42 letters and the mark that shows the cut.
  const std::string shown = std::string(42, 'a') + "»";
  EXPECT_EQ(item(1), shown + "  as  are  (1ª)");
  EXPECT_EQ(item(2), shown + "  is  ere  (3ª)");
  // Built from the width limit and not from the items, so it describes the widest box the question
  // may take; the box and pointers drawn must stand exactly there.
  const MenuGeometry g = menuGeometry(2, kWidestClassificationMenu, 22);
  EXPECT_GE(g.leftPointerColumn, 1);
  EXPECT_LE(g.rightPointerColumn, 80);
  EXPECT_EQ(textAt(16, g.leftPointerColumn, 1), "►");
  EXPECT_EQ(textAt(16, g.rightPointerColumn, 1), "◄");
  // Converting to cp437 makes one byte per cell. The UTF-8 length would be too large, since » and
  // ª take two bytes each.
  EXPECT_EQ(textAt(16, g.left + 3, cp437(item(2)).size()), shown + "  is  ere  (3ª)");
  // Both items stay clear of the right edge of the box.
  for (int i = 1; i <= 2; ++i) {
    // The active item is 43 + 15 = 58 cells wide here.
    EXPECT_LT(cp437(item(i)).size(), std::size_t{kWidestClassificationMenu});
  }
  EXPECT_GE(g.boxLeft, 0);
  EXPECT_LT(g.boxRight, kScreenWidth);
  EXPECT_TRUE(lineHasColour(surface(), g.boxLeft, g.boxTop, g.boxRight, g.boxTop, 12));
  EXPECT_TRUE(lineHasColour(surface(), g.boxLeft, g.boxBottom, g.boxRight, g.boxBottom, 12));
  EXPECT_TRUE(lineHasColour(surface(), g.boxLeft, g.boxTop, g.boxLeft, g.boxBottom, 12));
  EXPECT_TRUE(lineHasColour(surface(), g.boxRight, g.boxTop, g.boxRight, g.boxBottom, 12));

  // The choice still classifies the whole form.
  keys({"2"});
  ASSERT_TRUE(classify(present));
  EXPECT_EQ(conjugation(), 3);
  // The cut is for display only: the stem has all 59 letters and no » in it.
  EXPECT_EQ(verb().presentStem, std::string(59, 'a'));
  EXPECT_EQ(form(kPresentIndicative, Voice::Active, kS2), std::string(59, 'a') + "is");
}

TEST_F(VerbEntryTest, PresentFormOfFortyThreeLettersIsShownWhole) {
  // 41 + 2 = 43 letters is the longest present that fits, so no mark may appear; with the longer
  // label of the mixed class this also tests a wider item.
  const std::string present = std::string(41, 'c') + "io";
  ASSERT_FALSE(classify(present));  // waiting in the menu
  EXPECT_EQ(item(1), present + "  is  ere  (3ª m.)");
  keys({"1"});
  ASSERT_TRUE(classify(present));
  EXPECT_EQ(conjugation(), 4);
  EXPECT_EQ(verb().presentStem, std::string(41, 'c'));
}

TEST_F(VerbEntryTest, TypedActiveVerb) {
  // The second ENTER answers the class menu, taking its first item; the others end the typed
  // replies.
  keys({"amo", "ENTER", "ENTER", "amavi", "ENTER", "amatum", "ENTER"});
  ASSERT_TRUE(run(enterVerb));
  EXPECT_EQ(verb().presentForm, "amo");
  EXPECT_EQ(verb().perfectForm, "amavi");
  EXPECT_EQ(verb().supineForm, "amatum");
  EXPECT_EQ(verb().voice, VerbVoice::Active);
  EXPECT_EQ(conjugation(), 1);
  EXPECT_EQ(verb().presentStem, "am");
  EXPECT_EQ(presentPassive2(), "amaris");

  EXPECT_EQ(textAt(3, 15, 35), "Si no metes algún dato, pulsa ENTER");
  EXPECT_EQ(textAt(6, 10, 35), "1ª persona sing. presente de indic.");
  EXPECT_EQ(textAt(6, 57, 5), "? amo");
  // The blank at the end belongs to the prompt, which is 43 cells long.
  EXPECT_EQ(textAt(10, 10, 43), "1ª persona sing. perfecto de indic. activo ");
  EXPECT_EQ(textAt(10, 57, 7), "? amavi");
  EXPECT_EQ(textAt(13, 10, 30), "Supino (o participio perfecto)");
  EXPECT_EQ(textAt(13, 57, 8), "? amatum");
  EXPECT_EQ(colourAt(6, 10), 1);
  EXPECT_EQ(colourAt(6, 57), 4);
  EXPECT_EQ(colourAt(6, 59), 4);
  EXPECT_EQ(colourAt(13, 10), 1);
  // The reply starts in column 59, so column 64 is the last letter of amatum.
  EXPECT_EQ(colourAt(13, 64), 4);
  expectGolden(surface(), "selection_verb_entry_amo");
}

TEST_F(VerbEntryTest, CapioQuestionMenu) {
  keys({"capio", "ENTER"});
  ASSERT_FALSE(run(enterVerb));
  expectGolden(surface(), "selection_verb_entry_capio_menu");
}

TEST_F(VerbEntryTest, TypedDeponentAsksOnlyForTheParticiple) {
  // The digit chooses at once, without ENTER, so usus already goes to the next prompt.
  keys({"utor", "ENTER", "2", "usus", "ENTER"});
  ASSERT_TRUE(run(enterVerb));
  EXPECT_EQ(verb().presentForm, "utor");
  EXPECT_EQ(verb().perfectForm, "");
  EXPECT_EQ(verb().supineForm, "usus");
  EXPECT_EQ(verb().voice, VerbVoice::Deponent);
  EXPECT_EQ(conjugation(), 3);
  EXPECT_EQ(verb().presentStem, "ut");
  EXPECT_EQ(presentPassive2(), "uteris");
  EXPECT_EQ(
      presentNominalForm(verb(), program.tables, NominalKind::PresentInfinitive, Voice::Passive),
      "uti");
  // For a deponent the participle is asked in row 10, where an active verb is asked for its
  // perfect.
  EXPECT_EQ(textAt(10, 10, 22), "Participio perfecto   ");
  EXPECT_EQ(textAt(10, 57, 6), "? usus");
  // Shows that no third prompt was written and that nothing is left of the class menu.
  for (int r = 11; r <= 30; ++r) EXPECT_EQ(row(r), std::string(80, ' ')) << "row " << r;
}

TEST_F(VerbEntryTest, EmptyAnswersLeaveNoVerb) {
  setVerb(program.verb, exampleVerbParts(3), program.endings);  // an earlier verb
  // Three ENTERs are enough, one for each prompt: an empty present has no stem to classify, so no
  // question is asked. The earlier verb must be wiped, not kept.
  keys({"ENTER", "ENTER", "ENTER"});
  ASSERT_TRUE(run(enterVerb));
  EXPECT_EQ(verb().presentForm, "");
  EXPECT_EQ(verb().perfectForm, "");
  EXPECT_EQ(verb().supineForm, "");
  EXPECT_EQ(verb().presentStem, "");
  EXPECT_EQ(verb().voice, VerbVoice::None);
  EXPECT_EQ(verb().conjugation, Conjugation::None);
  EXPECT_EQ(buildHeader(verb()), "      ");
  EXPECT_EQ(textAt(10, 57, 2), "? ");
  EXPECT_EQ(textAt(13, 57, 2), "? ");
}

TEST_F(VerbEntryTest, EmptyAnswersGiveTheSixItemMenu) {
  // The 2 opens verb entry from the main menu, the three ENTERs leave its prompts empty, and ESC
  // ends the program from the menu that comes back.
  keys({"2", "ENTER", "ENTER", "ENTER", "ESC"});
  ASSERT_TRUE(runProgramToEnd());
  EXPECT_EQ(buildHeader(verb()), "      ");
  EXPECT_EQ(textAt(11, 34, 9), "OPCIONES:");
  EXPECT_EQ(textAt(13, 30, 8), "Ejemplos");
  // The items run from row 13 to row 18, and this is the sixth.
  EXPECT_EQ(textAt(18, 30, 5), "Salir");
  EXPECT_NE(row(19).find("└"), std::string::npos);  // the box closes under six items
}

TEST_F(VerbEntryTest, RejectedReplyIsAskedAgain) {
  // A comma outside quotes makes the reply invalid. The second amo answers the repeated question,
  // 1 picks the class, and the last two ENTERs leave the other parts empty.
  keys({"amo, amavi", "ENTER", "amo", "ENTER", "1", "ENTER", "ENTER"});
  ASSERT_TRUE(run(enterVerb));
  EXPECT_EQ(verb().presentForm, "amo");
  EXPECT_EQ(conjugation(), 1);
  EXPECT_EQ(textAt(8, 1, 15), "Redo from start");
  // Only the question mark is repeated, at the left edge, without the prompt text. The next prompt
  // still finds its usual row.
  EXPECT_EQ(textAt(9, 1, 5), "? amo");
  EXPECT_EQ(textAt(10, 10, 42), "1ª persona sing. perfecto de indic. activo");
}

TEST_F(VerbEntryTest, LongestReplyWrapsAndLaterPromptsStayInPlace) {
  // 170 characters are typed; the reply keeps the first 160.
  const std::string typed = std::string(159, 'a') + "o" + std::string(10, 'x');
  const std::string longPerfect = std::string(160, 'v');
  keys({typed, "ENTER", "2", longPerfect, "ENTER", "s", "ENTER"});
  ASSERT_TRUE(run(enterVerb));
  EXPECT_EQ(verb().presentForm, std::string(159, 'a') + "o");
  EXPECT_EQ(conjugation(), 3);
  EXPECT_EQ(verb().presentStem, std::string(159, 'a'));
  EXPECT_EQ(verb().perfectForm, longPerfect);
  EXPECT_EQ(verb().supineForm, "s");
  // The present reply runs from column 59 of row 6 over rows 7 and 8.
  EXPECT_EQ(textAt(6, 59, 22), std::string(22, 'a'));
  // The 160 letters fill 22 cells of row 6, all 80 of row 7 and 58 of row 8.
  EXPECT_EQ(row(7), std::string(80, 'a'));
  EXPECT_EQ(row(8), std::string(57, 'a') + "o" + std::string(22, ' '));
  // The perfect reply takes rows 10 to 12; the supine prompt stands three rows lower.
  EXPECT_EQ(textAt(10, 59, 22), std::string(22, 'v'));
  EXPECT_EQ(row(11), std::string(80, 'v'));
  EXPECT_EQ(textAt(12, 1, 58), std::string(58, 'v'));
  // The distance is counted from the row where the perfect reply ends: 12 + 3 = 15, just as a
  // reply that stays on row 10 puts this prompt on row 13.
  EXPECT_EQ(textAt(15, 10, 30), "Supino (o participio perfecto)");
  EXPECT_EQ(textAt(15, 57, 3), "? s");
  EXPECT_EQ(textAt(1, 3, 6), "Nivoru");  // nothing scrolled
}

TEST_F(VerbEntryTest, OddCharactersAreTakenAsTyped) {
  // A quoted reply keeps its comma and blanks; á and » are single cells like any letter.
  keys({"  \"»á, ñ·¿r\"  ", "ENTER", "1", "ª", "ENTER"});
  ASSERT_TRUE(run(enterVerb));
  EXPECT_EQ(toUtf8(verb().presentForm), "»á, ñ·¿r");
  EXPECT_EQ(verb().voice, VerbVoice::Deponent);
  EXPECT_EQ(conjugation(), 1);
  // A deponent loses its last two characters whatever they are, here ¿ and r. They are counted as
  // cells, not as UTF-8 bytes, or half of a letter could be left behind.
  EXPECT_EQ(toUtf8(verb().presentStem), "»á, ñ·");
  EXPECT_EQ(toUtf8(presentPassive2()), "»á, ñ·aris");
  EXPECT_EQ(toUtf8(verb().supineForm), "ª");
  // The screen keeps the reply as typed, outer blanks and quotes included, although the stored
  // form has neither.
  EXPECT_EQ(textAt(6, 57, 14), "?   \"»á, ñ·¿r\"");
}

}  // namespace
}  // namespace nivoru
