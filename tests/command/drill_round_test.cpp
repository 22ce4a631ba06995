// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/drill_round.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace nivoru::command::drill {
namespace {

// Items that stand for slots: a box needs only the verb and the key, a draw the share, a check
// the forms.
std::vector<Item> slots(std::size_t count, const std::string& verb = "amo, amavi, amatum") {
  std::vector<Item> items(count);
  for (std::size_t i = 0; i < count; ++i) {
    items[i].verbName = verb;
    // The citation is cut at its first comma, so "amo, amavi, amatum" gives "amo". A name without
    // a comma is taken whole, because substr accepts npos as a length.
    items[i].present = verb.substr(0, verb.find(','));
    // Verb name and key together pick the box. Within one verb the index therefore keeps the slots
    // apart, while two calls with the same verb give slots that share their boxes.
    items[i].key = "slot " + std::to_string(i);
    items[i].review = "forma " + std::to_string(i);
    // The same string fills both fields, so a test can type forms[0].text and count on a right
    // answer.
    items[i].forms = {{"amo" + std::to_string(i), {"amo" + std::to_string(i)}}};
  }
  return items;
}

TEST(DrillRoundTest, ARightAnswerMovesTheBoxUpAndAWrongOneBackToTheFirst) {
  const std::vector<Item> items = slots(2);
  Boxes boxes;
  EXPECT_EQ(boxes.boxOf(items[0]), 0);  // never asked
  const struct {
    bool right;
    // The first right answer leads from 0 straight to 2, as if a new slot had started in box 1.
    // Box 5 is the top and a further right answer stays there; a wrong one drops to 1 from any
    // height, not one step down.
    int box;
  } steps[] = {{true, 2}, {true, 3}, {true, 4}, {true, 5}, {true, 5}, {false, 1}, {true, 2}};
  for (const auto& step : steps) {
    boxes.record(items[0], step.right);
    EXPECT_EQ(boxes.boxOf(items[0]), step.box);
  }
  // A first answer that is wrong gives 1 and not 0, so 0 keeps its meaning of never asked.
  boxes.record(items[1], false);
  EXPECT_EQ(boxes.boxOf(items[1]), 1);
  // The same slot of another verb has a box of its own.
  EXPECT_EQ(boxes.boxOf(slots(1, "moneo, monui, monitum")[0]), 0);
}

TEST(DrillRoundTest, BoxesAreReadBackFromTheirText) {
  const std::vector<Item> items = slots(3);
  Boxes boxes;
  // Two right answers put slot 0 in box 3 (0, 2, 3) and one wrong answer puts slot 2 in box 1.
  // Slot 1 is never answered and so gets no line in the text.
  boxes.record(items[0], true);
  boxes.record(items[0], true);
  boxes.record(items[2], false);
  const std::string text = boxes.text();
  EXPECT_EQ(text,
            "nivoru-practica 1\n"
            "3\tamo, amavi, amatum\tslot 0\n"
            "1\tamo, amavi, amatum\tslot 2\n");
  // Any value but 0 will do here: the check below then shows that a good parse resets it.
  std::size_t badLine = 7;
  const auto read = Boxes::parse(text, badLine);
  ASSERT_TRUE(read);
  EXPECT_EQ(badLine, 0u);
  EXPECT_EQ(read->boxOf(items[0]), 3);
  EXPECT_EQ(read->boxOf(items[1]), 0);
  EXPECT_EQ(read->boxOf(items[2]), 1);
  EXPECT_EQ(read->text(), text);
  // Without its last line end, too.
  EXPECT_TRUE(Boxes::parse(text.substr(0, text.size() - 1), badLine));
}

TEST(DrillRoundTest, ATextThatIsNotBoxesSaysWhichLineIsWrong) {
  const struct {
    std::string text;
    std::size_t badLine;
  } cases[] = {
      {"", 0},
      {"\n", 1},
      {"nivoru-practica 2\n", 1},
      {"nivoru-practica 1\n6\tamo\tslot\n", 2},
      {"nivoru-practica 1\n0\tamo\tslot\n", 2},
      {"nivoru-practica 1\n3\tamo\n", 2},
      {"nivoru-practica 1\n3 amo slot\n", 2},
      {"nivoru-practica 1\n2\tamo\tslot\n33\tamo\tslot\n", 3},
      {"nivoru-practica 1\n2\t\tslot\n", 2},
      {"nivoru-practica 1\n2\tamo\tslot\ttail\n", 2},
      {"nivoru-practica 1\n2\tamo\tslot\r\n", 2},
      {"nivoru-practica 1\n2\tam\xFF\tslot\n", 2},
      {"nivoru-practica 1\n\n", 2},
      {std::string("nivoru-practica 1\n2\tamo\0\tslot\n", 31), 2},
  };
  for (const auto& c : cases) {
    // No case expects 99, so a parse that failed without setting the line would show up.
    std::size_t badLine = 99;
    EXPECT_FALSE(Boxes::parse(c.text, badLine)) << c.text;
    EXPECT_EQ(badLine, c.badLine) << c.text;
  }
}

TEST(DrillRoundTest, ARoundIsTenDifferentSlotsAndTheSameForTheSameSeed) {
  const std::vector<Item> items = slots(40);
  const std::vector<std::size_t> round = drawRound(items, Boxes(), 7, false);
  EXPECT_EQ(round.size(), kRoundLength);
  // A set drops repeats, so equal sizes mean that no index was drawn twice.
  EXPECT_EQ(std::set<std::size_t>(round.begin(), round.end()).size(), round.size());
  EXPECT_EQ(drawRound(items, Boxes(), 7, false), round);
  EXPECT_NE(drawRound(items, Boxes(), 8, false), round);
  // Fewer slots than a round: each once.
  EXPECT_EQ(drawRound(slots(3), Boxes(), 7, false).size(), 3u);
  EXPECT_TRUE(drawRound({}, Boxes(), 7, false).empty());
}

TEST(DrillRoundTest, TheLowBoxesAreDrawnMoreOften) {
  std::vector<Item> items = slots(60);
  Boxes boxes;
  // Slots 0..9 answered wrong, 10..59 right four times (box 5).
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The comparison is itself the answer: false four times leaves slots 0 to 9 in box 1, true
    // four times takes the others through 2, 3 and 4 to 5.
    for (int n = 0; n < 4; ++n) boxes.record(items[i], i >= 10);
  }
  // These count draws for a whole group. The groups differ in size, so the check divides by 10 and
  // by 50 to compare single slots.
  std::size_t low = 0;
  std::size_t high = 0;
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    for (const std::size_t i : drawRound(items, boxes, seed, false)) ++(i < 10 ? low : high);
  }
  // A slot in box 1 weighs sixteen in box 5: drawn many times as often, though at most once a
  // round.
  EXPECT_GT(low / 10, 5 * (high / 50));
  // A gendered slot, one of three, is drawn a third as often as a slot on its own.
  std::vector<Item> shared = slots(60);
  // Slots 0 to 29 keep the default share and no answers are recorded, so the share is the one
  // thing that sets the halves apart.
  for (std::size_t i = 30; i < 60; ++i) shared[i].share = 2;
  std::size_t alone = 0;
  std::size_t gendered = 0;
  for (std::uint64_t seed = 0; seed < 300; ++seed) {
    for (const std::size_t i : drawRound(shared, Boxes(), seed, false)) {
      ++(i < 30 ? alone : gendered);
    }
  }
  // The bound is two and not three because a slot comes at most once a round: taking ten of sixty
  // without repeats pulls the ratio below that of the weights.
  EXPECT_GT(alone, 2 * gendered);
}

TEST(DrillRoundTest, OnlyMistakesAsksWhatWasAnsweredWrongLast) {
  const std::vector<Item> items = slots(20);
  Boxes boxes;
  boxes.record(items[3], false);
  boxes.record(items[5], true);
  boxes.record(items[5], false);  // wrong last
  boxes.record(items[7], false);
  boxes.record(items[7], true);  // right last
  const std::vector<std::size_t> round = drawRound(items, boxes, 1, true);
  // The round has two slots, not ten: it is not filled up with slots that were right or never
  // asked. The set leaves the order of the draw out of the comparison.
  EXPECT_EQ(std::set<std::size_t>(round.begin(), round.end()), (std::set<std::size_t>{3, 5}));
  EXPECT_TRUE(drawRound(items, Boxes(), 1, true).empty());
}

TEST(DrillRoundTest, TheSummarySaysWhatToGoOver) {
  const struct {
    Summary summary;
    const char* text;
  } cases[] = {
      {{0, 0, {}}, "Ninguna respuesta."},
      {{10, 10, {}}, "10 de 10; nada que repasar"},
      {{10, 8, {"pluscuamperfecto de subjuntivo pasivo"}},
       "8 de 10; repasa: pluscuamperfecto de subjuntivo pasivo"},
      {{3, 1, {"gerundivo", "futuro de indicativo activo"}},
       "1 de 3; repasa: gerundivo, futuro de indicativo activo"},
  };
  for (const auto& c : cases) EXPECT_EQ(summaryText(c.summary), c.text);
}

TEST(DrillRoundTest, ASessionRecordsEachAnswerAndSumsUpTheRound) {
  std::vector<Item> items = slots(12);
  items[4].review = items[2].review;  // two slots of one tense: named once
  Session session(items, Boxes(), 3, false);
  ASSERT_EQ(session.length(), kRoundLength);
  std::vector<std::string> wrong;
  for (std::size_t n = 0; !session.finished(); ++n) {
    EXPECT_EQ(session.position(), n);
    const Item& item = session.current();
    // Of the ten answers, numbers 0, 3, 6 and 9 are wrong, which leaves the six right ones
    // expected below.
    const bool right = n % 3 != 0;
    // This builds the expected list by hand: each tense once, in the order of its first mistake.
    // The summary is compared as a vector, so its order counts too.
    if (!right && std::find(wrong.begin(), wrong.end(), item.review) == wrong.end()) {
      wrong.push_back(item.review);
    }
    EXPECT_EQ(session.answer(right ? item.forms[0].text : "mal").right, right);
    // The item is read again after answer() has moved the session on, so current() must refer to
    // something that outlives the step. Each slot is new here, hence box 2 or 1.
    EXPECT_EQ(session.boxes().boxOf(item), right ? 2 : 1);
  }
  const Summary summary = session.summary();
  EXPECT_EQ(summary.asked, 10u);
  EXPECT_EQ(summary.right, 6u);
  EXPECT_EQ(summary.review, wrong);
}

TEST(DrillRoundTest, AStoppedRoundSumsUpWhatWasAnswered) {
  std::vector<Item> items = slots(6);
  std::vector<Item> other = slots(6, "moneo, monui, monitum");
  // The first six slots keep the default verb number, so the list holds two verbs and the summary
  // has to name them.
  for (Item& item : other) item.verb = 1;
  items.insert(items.end(), other.begin(), other.end());
  Session session(items, Boxes(), 11, false);
  const Item& first = session.current();
  session.answer("mal");
  // Stopping cuts the round down to what was answered: length() falls to 1 and finished() turns
  // true, with the other slots left out of the summary.
  session.stop();
  EXPECT_TRUE(session.finished());
  EXPECT_EQ(session.length(), 1u);
  // With two verbs, each slot to go over says whose it is.
  EXPECT_EQ(summaryText(session.summary()),
            "0 de 1; repasa: " + first.review + " (" + first.present + ")");
}

}  // namespace
}  // namespace nivoru::command::drill
