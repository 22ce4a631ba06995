// SPDX-License-Identifier: GPL-2.0-or-later
#include "lexicon/lexicon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/verb_state.h"
#include "lexicon/lexicon_data.h"

namespace nivoru::lexicon {
namespace {

struct Expected {
  const char* present;
  const char* perfect;
  const char* supine;
  int conjugation;  // the class's number in kConjugationClasses, 1..5: 4 the mixed third
};

// True if one of the verbs with this present has exactly these parts and class.
bool hasVerb(const Expected& e) {
  for (const LexiconVerb* verb : findByPresent(e.present)) {
    if (verb->perfect == e.perfect && verb->supine == e.supine &&
        verb->conjugation == conjugationOfNumber(e.conjugation) &&
        verb->irregular == Irregular::None) {
      return true;
    }
  }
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

TEST(LexiconTest, TheDictionarysSlipsArePutRight) {
  const std::vector<Expected> right = {
      {"comminiscor", "", "commentus", 3},  // not comminisco with the infinitive as perfect
      {"complector", "", "complexus", 3},
      {"vigeo", "vigui", "", 2},  // the perfect the dictionary gives only vigesco
      {"langueo", "langui", "", 2},
      {"rubeo", "rubui", "", 2},
  };
  for (const Expected& e : right) EXPECT_TRUE(hasVerb(e)) << e.present << ' ' << e.supine;
  // No verbs of their own: the infinitive taken for a perfect, and old forms of other verbs
  // (capso, a future of capio; ausim of audeo; dormibo of dormio; memordi of mordeo).
  for (const char* present : {"comminisco", "complecto", "capso", "ausum", "dormeo"}) {
    EXPECT_TRUE(findByPresent(present).empty()) << present;
  }
  for (const LexiconVerb& verb : allVerbs()) {
    EXPECT_NE(verb.perfect, "memordi");
    EXPECT_NE(verb.perfect, "callisci");
  }
  // A transitive verb is no inceptive's simple verb (derigeo "soften"), and a verb with a
  // perfect of its own keeps it (adoleo, adolui beside adolesco, adolevi).
  for (const LexiconVerb* verb : findByPresent("derigeo")) EXPECT_EQ(verb->perfect, "");
  for (const LexiconVerb* verb : findByPresent("adoleo")) EXPECT_NE(verb->perfect, "adolevi");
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
  EXPECT_EQ(models, (std::set<Irregular>{Irregular::None, Irregular::Volo}));
  // eo "go" before a very rare homograph.
  const auto eo = findByPresent("eo");
  ASSERT_FALSE(eo.empty());
  EXPECT_EQ(eo.front()->irregular, Irregular::Eo);
  EXPECT_EQ(eo.front()->perfect, "ivi");  // the table has eo, evi, etum (F) first
}

// The table holds homographs by key alone, often the rarer first (dico, dicavi before dico,
// dixi): a lookup gives them by the dictionary's letters, A first, the unknown X after F and
// the single sources' I and K last; among equals an irregular verb first (volo "want", A,
// before volo "fly", A), the rest in the table's order. Every list of homographs is in this
// one order (comesBefore).
TEST(LexiconTest, HomographsComeInTheDictionarysFrequencyOrder) {
  const std::pair<const char*, std::vector<std::string>> named[] = {
      {"dico", {"dixi", "dicavi"}},                       // A, B
      {"pono", {"posui", "posivi"}},                      // A, D
      {"appello", {"appellavi", "appuli", "appellivi"}},  // A, B, E
      {"volo", {"volui", "volavi"}},                      // A irregular, A
  };
  for (const auto& [present, perfects] : named) {
    std::vector<std::string> found;
    for (const LexiconVerb* verb : findByPresent(present)) found.push_back(verb->perfect);
    EXPECT_EQ(found, perfects) << present;
  }
  const auto rank = [](const LexiconVerb* verb) {
    const std::string order = "ABCDEFX";
    return std::min(order.find(verb->frequency), order.size());
  };
  std::set<std::string> presents;
  for (const LexiconVerb& verb : allVerbs()) presents.insert(verb.present);
  presents.erase("");
  for (const std::string& present : presents) {
    const auto found = findByPresent(present);
    for (std::size_t i = 1; i < found.size(); ++i) {
      const LexiconVerb& before = *found[i - 1];
      const LexiconVerb& after = *found[i];
      EXPECT_TRUE(comesBefore(before, after)) << present;
      EXPECT_FALSE(comesBefore(after, before)) << present;
      EXPECT_EQ(frequencyRank(before), static_cast<int>(rank(&before))) << present;
      EXPECT_LE(rank(&before), rank(&after)) << present;
      if (rank(&before) != rank(&after)) continue;
      const bool irregularFirst =
          before.irregular != Irregular::None && after.irregular == Irregular::None;
      if (!irregularFirst) {
        EXPECT_EQ(before.irregular == Irregular::None, after.irregular == Irregular::None)
            << present;
        EXPECT_LT(before.number, after.number) << present;
      }
    }
  }
}

// Every frequency letter has its rank: A..F, then X, then the letters of single sources.
TEST(LexiconTest, FrequencyRanksFollowTheLetters) {
  for (const LexiconVerb& verb : allVerbs()) {
    const std::size_t letter = std::string("ABCDEFX").find(verb.frequency);
    const int expected = letter == std::string::npos ? 7 : static_cast<int>(letter);
    EXPECT_EQ(frequencyRank(verb), expected) << verb.present << " " << verb.frequency;
  }
}

// Two entries with the same parts, class and model are one verb as far as its forms go (iuvo
// "help", A, and iuvo "please", D); a homograph with other parts or another model is not.
TEST(LexiconTest, SamePartsTellsHomonymsFromHomographs) {
  const auto iuvo = findByPresent("iuvo");
  ASSERT_EQ(iuvo.size(), 2u);
  EXPECT_TRUE(sameParts(*iuvo[0], *iuvo[1]));
  EXPECT_NE(iuvo[0]->frequency, iuvo[1]->frequency);
  const auto volo = findByPresent("volo");
  ASSERT_GE(volo.size(), 2u);
  EXPECT_FALSE(sameParts(*volo[0], *volo[1]));
  LexiconVerb otherModel = *volo[0];
  otherModel.irregular = Irregular::Sum;
  EXPECT_FALSE(sameParts(*volo[0], otherModel));
  EXPECT_TRUE(sameParts(*volo[0], *volo[0]));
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
  EXPECT_GT(verbs.size(), 7000u);
  std::string previousKey;
  for (const LexiconVerb& verb : verbs) {
    for (const std::string* part : {&verb.present, &verb.perfect, &verb.supine}) {
      for (const char c : *part) {
        EXPECT_TRUE(c >= 'a' && c <= 'z' && c != 'j') << '"' << *part << '"';
      }
    }
    EXPECT_TRUE(!verb.present.empty() || verb.perfectOnly) << verb.perfect;
    if (verb.irregular == Irregular::None) {
      EXPECT_NE(conjugationClass(verb.conjugation), nullptr) << verb.present;
    }
    // Sorted by key, which findByPresent relies on.
    const std::string key = keyOf(verb.present);
    EXPECT_LE(previousKey, key);
    previousKey = key;
  }
}

TEST(LexiconTest, StemsAreTheEnginesAndFindTheirVerbs) {
  const LexiconVerb& capio = *findByPresent("capio").front();
  EXPECT_EQ(stemOf(capio, Stem::Present), "cap");
  EXPECT_EQ(stemOf(capio, Stem::Perfect), "cep");
  EXPECT_EQ(stemOf(capio, Stem::Supine), "capt");
  const auto parts = capio.parts();
  EXPECT_EQ(parts.present, "capio");
  EXPECT_EQ(parts.perfect, "cepi");
  EXPECT_EQ(parts.supine, "captum");
  EXPECT_EQ(parts.conjugation, Conjugation::ThirdMixed);

  const auto has = [](Stem stem, const char* key, const char* present) {
    for (const LexiconVerb* verb : findByStem(stem, key)) {
      if (verb->present == present) return true;
    }
    return false;
  };
  EXPECT_TRUE(has(Stem::Present, "am", "amo"));
  EXPECT_TRUE(has(Stem::Present, "mone", "moneo"));
  EXPECT_TRUE(has(Stem::Present, "sequ", "sequor"));
  EXPECT_TRUE(has(Stem::Present, "audi", "audio"));
  EXPECT_TRUE(has(Stem::Perfect, "amau", "amo"));  // compared by key: v as u
  EXPECT_TRUE(has(Stem::Supine, "secut", "sequor"));
  EXPECT_TRUE(has(Stem::Supine, "gauis", "gaudeo"));
  EXPECT_FALSE(has(Stem::Present, "fer", "fero"));  // irregular: no stems
  // Numbered by their place in allVerbs(), which a reader of forms counts them by.
  const auto& verbs = allVerbs();
  for (const LexiconVerb* verb : findByStem(Stem::Perfect, "cep")) {
    ASSERT_LT(verb->number, verbs.size());
    EXPECT_EQ(verbs[verb->number].present, verb->present);
    EXPECT_EQ(verbs[verb->number].perfect, verb->perfect);
  }
  EXPECT_TRUE(findByStem(Stem::Present, "qqq").empty());
}

// Every verb the program conjugates is found by each stem the engine cuts from its parts,
// and a search finds nothing else: the index is sorted as the search reads it.
TEST(LexiconTest, EveryConjugatedVerbIsFoundByEachOfItsStems) {
  const auto& verbs = allVerbs();
  for (const Stem stem : {Stem::Present, Stem::Perfect, Stem::Supine}) {
    for (const LexiconVerb& verb : verbs) {
      const std::string cut = stemOf(verb, stem);
      const std::string& part = stem == Stem::Present   ? verb.present
                                : stem == Stem::Perfect ? verb.perfect
                                                        : verb.supine;
      if (part.empty() || cut.empty()) continue;
      const auto found = findByStem(stem, cut);
      EXPECT_TRUE(std::find(found.begin(), found.end(), &verb) != found.end())
          << "stem " << static_cast<int>(stem) << " " << cut << " of " << verb.present;
      for (const LexiconVerb* other : found) {
        EXPECT_EQ(keyOf(stemOf(*other, stem)), keyOf(cut)) << other->present;
      }
      // In the verbs' order, as a reader of forms counts them.
      EXPECT_TRUE(std::is_sorted(found.begin(), found.end(),
                                 [](auto* a, auto* b) { return a->number < b->number; }));
    }
  }
}

// The present index is the table itself, searched in place: every verb is found by its
// present, as its own element of allVerbs().
TEST(LexiconTest, EveryVerbIsFoundByItsPresent) {
  const auto& verbs = allVerbs();
  ASSERT_EQ(verbRecords().size(), verbs.size());
  for (const LexiconVerb& verb : verbs) {
    if (verb.present.empty()) continue;
    const auto found = findByPresent(verb.present);
    EXPECT_TRUE(std::find(found.begin(), found.end(), &verb) != found.end()) << verb.present;
  }
}

}  // namespace
}  // namespace nivoru::lexicon
