// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/conjugation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/paradigm.h"
#include "engine/verb_state.h"
#include "text/codec.h"

namespace nivoru {
namespace {

using C = Conjugation;

TEST(ConjugationTableTest, EachClassInItsColumnWithItsCodeAndNumber) {
  struct Case {
    Conjugation conjugation;
    std::size_t column;
    const char* code;
    int number;
  };
  const std::vector<Case> cases = {
      {C::First, 0, "1", 1},       {C::Second, 1, "2", 2}, {C::Third, 2, "3", 3},
      {C::ThirdMixed, 3, "3m", 4}, {C::Fourth, 4, "4", 5},
  };
  ASSERT_EQ(cases.size(), kConjugationCount);
  for (const Case& c : cases) {
    ASSERT_NE(conjugationClass(c.conjugation), nullptr) << c.code;
    EXPECT_EQ(kConjugations[c.column], c.conjugation) << c.code;
    EXPECT_EQ(columnOf(c.conjugation), c.column) << c.code;
    EXPECT_EQ(conjugationCode(c.conjugation), c.code);
    EXPECT_EQ(conjugationOfCode(c.code), c.conjugation) << c.code;
    EXPECT_EQ(conjugationOfNumber(c.number), c.conjugation) << c.code;
  }
  EXPECT_EQ(conjugationClass(C::None), nullptr);
  EXPECT_EQ(columnOf(C::None), kConjugationCount);
  EXPECT_EQ(conjugationCode(C::None), "");
  for (const char* code : {"", "0", "5", "3M", "m", " 1", "1 "}) {
    EXPECT_EQ(conjugationOfCode(code), std::nullopt) << '"' << code << '"';
  }
  for (const int number : {0, 6, -1}) EXPECT_EQ(conjugationOfNumber(number), std::nullopt);
}

// The present table's heading names the class with the ordinal sign as the single code page
// 437 byte 0xA6; without a class it names none.
TEST(ConjugationTableTest, HeadingsKeepTheirExactBytes) {
  const std::vector<std::string> expected = {
      std::string("-a (1") + '\xA6', std::string("-e (2") + '\xA6',
      std::string("consonante (3") + '\xA6', std::string("-i (3") + '\xA6' + " mixta",
      std::string("-i (4") + '\xA6'};
  for (std::size_t column = 0; column < kConjugationCount; ++column) {
    EXPECT_EQ(cp437(kConjugationClasses[column].heading()), expected[column]);
  }
  VerbState verb;
  setVerb(verb, {"sequor", "", "secutus", C::Third}, {});
  EXPECT_EQ(presentSystemHeading(verb),
            std::string("Tema de presente en consonante (3") + '\xA6' + "), formas pasivas.");
  setVerb(verb, {"", "amavi", "", C::None}, {});
  EXPECT_EQ(presentSystemHeading(verb), "Tema de presente en ), formas activas y pasivas.");
}

// What tells the two classes of a question apart, on the screen's menu and in
// nivoru-forms's messages, for an active and a deponent present.
TEST(ConjugationTableTest, MenuTailsAndChoiceTexts) {
  struct Case {
    Conjugation conjugation;
    const char* activeTail;
    const char* deponentTail;
    const char* activeChoice;
    const char* deponentChoice;
  };
  const std::vector<Case> cases = {
      {C::First, "  as  are  (1ª)", "  aris  ari  (1ª)", "as, are: 1ª", "aris, ari: 1ª"},
      {C::Third, "  is  ere  (3ª)", "  eris  i    (3ª)", "is, ere: 3ª", "eris, i: 3ª"},
      {C::ThirdMixed, "  is  ere  (3ª m.)", "  eris  i    (3ª m.)", "is, ere: 3ª mixta",
       "eris, i: 3ª mixta"},
      {C::Fourth, "  is  ire  (4ª)", "  iris  iri  (4ª)", "is, ire: 4ª", "iris, iri: 4ª"},
  };
  for (const Case& c : cases) {
    const ConjugationClass& row = *conjugationClass(c.conjugation);
    EXPECT_EQ(row.menuTail(false), c.activeTail);
    EXPECT_EQ(row.menuTail(true), c.deponentTail);
    EXPECT_EQ(row.choiceText(false), c.activeChoice);
    EXPECT_EQ(row.choiceText(true), c.deponentChoice);
  }
}

// The question a class's model present raises is the class's own, and it leaves that class
// open beside its neighbour, in the menu's order.
TEST(ConjugationTableTest, EachQuestionLeavesItsTwoClassesOpen) {
  EXPECT_EQ(classChoices(ClassQuestion::IStem), (std::array{C::ThirdMixed, C::Fourth}));
  EXPECT_EQ(classChoices(ClassQuestion::General), (std::array{C::First, C::Third}));
  for (const ConjugationClass& row : kConjugationClasses) {
    EXPECT_EQ(classQuestionOf(row.modelPresent), row.question) << row.modelPresent;
    EXPECT_EQ(modelVerbParts(row.conjugation).present, row.modelPresent);
    if (row.question == ClassQuestion::None) continue;
    const auto choices = classChoices(row.question);
    EXPECT_TRUE(choices[0] == row.conjugation || choices[1] == row.conjugation) << row.modelPresent;
  }
  EXPECT_EQ(classQuestionOf("moneor"), ClassQuestion::None);
}

}  // namespace
}  // namespace nivoru
