// SPDX-License-Identifier: GPL-2.0-or-later
#include "lexicon/lexicon.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace nivoru::lexicon {
namespace {

// Looks up Latin verbs in the lexicon and compares the records found with parts written out by
// hand. A lookup can return several verbs for one spelling, so the tests search the candidates for
// the one they mean, mostly through hasVerb, instead of taking the first. Regular verbs are
// matched on their parts and class, irregular ones on the model they are marked with. The closing
// tests walk the whole table for spelling and order, then check the stems in both directions: from
// a verb to its stems, and from a stem key back to its verb.
struct Expected {
  const char* present;
  const char* perfect;
  const char* supine;
  int conjugation;  // 1..5, 4 the mixed third
};

// True if one of the verbs with this present has exactly these parts and class.
bool hasVerb(const Expected& e) {
  // One present can belong to several verbs, so a candidate that differs is passed over and not
  // counted as a failure. For edo, the irregular verb is skipped and the regular edo, edidi,
  // editum still matches.
  for (const LexiconVerb* verb : findByPresent(e.present)) {
    if (verb->perfect == e.perfect && verb->supine == e.supine &&
        static_cast<int>(verb->conjugation) == e.conjugation &&
        verb->irregular == Irregular::None) {
      return true;
    }
  }
  // Also reached when the lookup returns no candidates, so a verb absent from the lexicon fails
  // the caller's expectation.
  return false;
}

TEST(LexiconTest, RegularVerbsOfEveryClassHaveTheirParts) {
  const std::vector<Expected> cases = {
      // first
      {"amo", "amavi", "amatum", 1},
      {"laudo", "laudavi", "laudatum", 1},
      {"do", "dedi", "datum", 1},
      {"iuvo", "iuvi", "iutum", 1},  // the dictionary's j read as i
      // second
      {"moneo", "monui", "monitum", 2},
      {"video", "vidi", "visum", 2},
      {"deleo", "delevi", "deletum", 2},
      {"iubeo", "iussi", "iussum", 2},
      // third
      {"duco", "duxi", "ductum", 3},
      {"mitto", "misi", "missum", 3},
      {"divido", "divisi", "divisum", 3},
      {"peto", "petivi", "petitum", 3},
      {"nosco", "novi", "notum", 3},
      {"edo", "edidi", "editum", 3},  // "put forth": the dictionary has it as a first
      // third mixed
      {"capio", "cepi", "captum", 4},
      {"facio", "feci", "factum", 4},
      {"iacio", "ieci", "iactum", 4},
      // fourth
      {"audio", "audivi", "auditum", 5},
      {"venio", "veni", "ventum", 5},
      {"cio", "civi", "citum", 5},  // not a compound of eo
  };
  for (const Expected& e : cases) EXPECT_TRUE(hasVerb(e)) << e.present << ' ' << e.perfect;
}

TEST(LexiconTest, DeponentsAndSemideponentsGiveTheParticipleAsSupine) {
  // The perfect is empty here, and hasVerb compares it too, so a deponent stored with some perfect
  // form would not match. The third part is the participle in -us, not a supine in -um.
  const std::vector<Expected> deponents = {
      {"hortor", "", "hortatus", 1}, {"vereor", "", "veritus", 2}, {"sequor", "", "secutus", 3},
      {"patior", "", "passus", 4},   {"utor", "", "usus", 3},      {"largior", "", "largitus", 5},
  };
  for (const Expected& e : deponents) {
    EXPECT_TRUE(hasVerb(e)) << e.present;
    for (const LexiconVerb* verb : findByPresent(e.present)) {
      // Homographs with other parts may share the present; only the verb whose participle matches
      // is held to the flag.
      if (verb->supine == e.supine) {
        EXPECT_TRUE(verb->deponent) << e.present;
      }
    }
  }
  const std::vector<Expected> semideponents = {
      {"gaudeo", "", "gavisus", 2}, {"audeo", "", "ausus", 2}, {"soleo", "", "solitus", 2}};
  for (const Expected& e : semideponents) {
    EXPECT_TRUE(hasVerb(e)) << e.present;
    for (const LexiconVerb* verb : findByPresent(e.present)) {
      if (verb->supine == e.supine) {
        EXPECT_TRUE(verb->semideponent) << e.present;
        // The two flags exclude each other: gaudeo counts as a semideponent and must not be
        // reported as a deponent as well.
        EXPECT_FALSE(verb->deponent) << e.present;
      }
    }
  }
}

TEST(LexiconTest, IrregularVerbsAndTheirCompoundsAreMarked) {
  struct Case {
    const char* present;
    Irregular model;
  };
  const std::vector<Case> cases = {
      {"sum", Irregular::Sum},       {"absum", Irregular::Sum},  {"prosum", Irregular::Sum},
      {"possum", Irregular::Possum}, {"fero", Irregular::Fero},  {"aufero", Irregular::Fero},
      {"confero", Irregular::Fero},  {"fio", Irregular::Fio},    {"calefio", Irregular::Fio},
      {"eo", Irregular::Eo},         {"abeo", Irregular::Eo},    {"redeo", Irregular::Eo},
      {"volo", Irregular::Volo},     {"nolo", Irregular::Volo},  {"malo", Irregular::Volo},
      {"edo", Irregular::Edo},       {"comedo", Irregular::Edo}, {"inquam", Irregular::Inquam},
      {"aio", Irregular::Aio},
  };
  for (const Case& c : cases) {
    // Collects the model of each candidate, because a present such as volo or edo also belongs to
    // a regular verb and the order is not what is tested here.
    std::set<Irregular> models;
    for (const LexiconVerb* verb : findByPresent(c.present)) {
      models.insert(verb->irregular);
      if (verb->irregular != Irregular::None) {
        // An irregular verb carries no conjugation class and gives an empty present stem, so code
        // that builds forms from a stem has to look at the irregular mark first.
        EXPECT_EQ(verb->conjugation, Conjugation::None) << c.present;
        EXPECT_EQ(stemOf(*verb, Stem::Present), "") << c.present;
      }
    }
    // Membership is enough: edo yields both None and Edo, and only Edo is required.
    EXPECT_TRUE(models.count(c.model)) << c.present;
  }
  // The models by name, for the message that refuses them.
  EXPECT_EQ(irregularModel(Irregular::Volo), "volo");
  EXPECT_EQ(irregularModel(Irregular::None), "");
  // Regular verbs that only look like them stay regular.
  for (const char* present : {"duco", "capio", "sumo", "fingo", "edoceo", "volvo"}) {
    for (const LexiconVerb* verb : findByPresent(present)) {
      EXPECT_EQ(verb->irregular, Irregular::None) << present;
    }
  }
}

TEST(LexiconTest, LookupIgnoresCaseAndIJUVSpellings) {
  for (const char* typed : {"iuvo", "juvo", "IUVO", "iuuo", "Juvo"}) {
    // The lookup must be known to be non-empty before front() is called on it, hence an assertion
    // that ends the test.
    ASSERT_FALSE(findByPresent(typed).empty()) << typed;
    // Whatever spelling was typed, the verb found keeps the lexicon's own: i for j, v for the
    // consonant, lower case.
    EXPECT_EQ(findByPresent(typed).front()->present, "iuvo") << typed;
  }
  EXPECT_TRUE(findByPresent("").empty());
  EXPECT_TRUE(findByPresent("xyzzo").empty());
  EXPECT_TRUE(findByPresent("am").empty());  // a prefix is no present
}

TEST(LexiconTest, SeveralCandidatesComeMostFrequentFirst) {
  // volo "fly" and volo "want" are both there.
  const auto volo = findByPresent("volo");
  std::set<Irregular> models;
  for (const LexiconVerb* verb : volo) models.insert(verb->irregular);
  // Comparing whole sets requires both verbs and also rules out a candidate with a third model.
  EXPECT_EQ(models, (std::set<Irregular>{Irregular::None, Irregular::Volo}));
  // eo "go" before a very rare homograph.
  const auto eo = findByPresent("eo");
  ASSERT_FALSE(eo.empty());
  EXPECT_EQ(eo.front()->irregular, Irregular::Eo);
}

TEST(LexiconTest, VerbsWithAPerfectOnlyHaveNoPresent) {
  // Remembers that the verb was met at all; without it the loop would pass on a lexicon that lacks
  // odi.
  bool odi = false;
  for (const LexiconVerb& verb : allVerbs()) {
    if (verb.perfect == "odi") {
      odi = true;
      EXPECT_TRUE(verb.perfectOnly);
      EXPECT_EQ(verb.present, "");
      EXPECT_EQ(verb.supine, "osum");
    }
  }
  EXPECT_TRUE(odi);
}

TEST(LexiconTest, EveryVerbIsSpelledAsTheProgramSpells) {
  const auto& verbs = allVerbs();
  // A floor, not an exact count, so verbs can be added freely while a truncated table is still
  // noticed.
  EXPECT_GT(verbs.size(), 7000u);
  // Starts empty, which sorts before any key, so the first verb passes the order check.
  std::string previousKey;
  for (const LexiconVerb& verb : verbs) {
    for (const std::string* part : {&verb.present, &verb.perfect, &verb.supine}) {
      for (const char c : *part) {
        // Only a to z without j is allowed: no capitals, macrons, spaces or hyphens. An empty part
        // has no characters to check and passes, as a deponent's perfect must.
        EXPECT_TRUE(c >= 'a' && c <= 'z' && c != 'j') << '"' << *part << '"';
      }
    }
    EXPECT_TRUE(!verb.present.empty() || verb.perfectOnly) << verb.perfect;
    // Irregular verbs have class None, so the range 1 to 5 is asked of the regular ones alone.
    if (verb.irregular == Irregular::None) {
      EXPECT_GE(static_cast<int>(verb.conjugation), 1) << verb.present;
      EXPECT_LE(static_cast<int>(verb.conjugation), 5) << verb.present;
    }
    // Sorted by key, which findByPresent relies on.
    const std::string key = keyOf(verb.present);
    // Equal neighbours are allowed, since homographs such as the two volo share a key.
    EXPECT_LE(previousKey, key);
    previousKey = key;
  }
}

TEST(LexiconTest, StemsAreTheEnginesAndFindTheirVerbs) {
  // The reference is to the verb the pointer leads to, not to an element of the temporary result,
  // which is gone after this statement.
  const LexiconVerb& capio = *findByPresent("capio").front();
  // Each stem is the part without its ending: capio loses -io, cepi loses -i and captum loses -um.
  EXPECT_EQ(stemOf(capio, Stem::Present), "cap");
  EXPECT_EQ(stemOf(capio, Stem::Perfect), "cep");
  EXPECT_EQ(stemOf(capio, Stem::Supine), "capt");
  const auto parts = capio.parts();
  EXPECT_EQ(parts.present, "capio");
  EXPECT_EQ(parts.perfect, "cepi");
  EXPECT_EQ(parts.supine, "captum");
  EXPECT_EQ(parts.conjugation, Conjugation::ThirdMixed);

  // Tells whether a stem key leads back to a given present; other verbs sharing the stem do not
  // matter.
  const auto has = [](Stem stem, const char* key, const char* present) {
    for (const LexiconVerb* verb : findByStem(stem, key)) {
      if (verb->present == present) return true;
    }
    return false;
  };
  // What stays in the present stem depends on the class: am drops the a of the first, while mone
  // and audi keep their vowel.
  EXPECT_TRUE(has(Stem::Present, "am", "amo"));
  EXPECT_TRUE(has(Stem::Present, "mone", "moneo"));
  EXPECT_TRUE(has(Stem::Present, "sequ", "sequor"));
  EXPECT_TRUE(has(Stem::Present, "audi", "audio"));
  EXPECT_TRUE(has(Stem::Perfect, "amau", "amo"));  // compared by key: v as u
  EXPECT_TRUE(has(Stem::Supine, "secut", "sequor"));
  EXPECT_TRUE(has(Stem::Supine, "gauis", "gaudeo"));
  EXPECT_FALSE(has(Stem::Present, "fer", "fero"));  // irregular: no stems
  EXPECT_TRUE(findByStem(Stem::Present, "qqq").empty());
}

}  // namespace
}  // namespace nivoru::lexicon
