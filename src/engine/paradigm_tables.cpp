// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/paradigm_tables.h"

#include <cstddef>

namespace nivoru {

std::string_view conjugationCode(Conjugation conjugation) {
  switch (conjugation) {
    case Conjugation::First: return "1";
    case Conjugation::Second: return "2";
    case Conjugation::Third: return "3";
    case Conjugation::ThirdMixed: return "3m";
    case Conjugation::Fourth: return "4";
    case Conjugation::None: break;
  }
  return "";
}

std::optional<Conjugation> conjugationOfCode(std::string_view code) {
  for (const Conjugation conjugation : kConjugations) {
    if (code == conjugationCode(conjugation)) return conjugation;
  }
  return std::nullopt;
}
namespace {

using EndingRow = std::array<const char*, kConjugationCount>;

// Present-system endings, one line per form slot (rows 1..89), columns = conjugation classes
// 1..5. Each entry is what follows the present stem of its class, so the thematic vowel sits
// here whenever the stem drops it (am-, cap-) and is absent when the stem keeps it (mone-,
// audi-). "-" marks a slot with no form; "" leaves the bare stem.
//   1 (-a)      2 (-e)    3 (cons.)  4 (-i mixta) 5 (-i)
// clang-format off
const std::array<EndingRow, kFormSlotCount> kEndingRows = {{
    {{"o",       "o",      "o",       "io",       "o"}},        // 1
    {{"as",      "s",      "is",      "is",       "s"}},        // 2
    {{"at",      "t",      "it",      "it",       "t"}},        // 3
    {{"amus",    "mus",    "imus",    "imus",     "mus"}},      // 4
    {{"atis",    "tis",    "itis",    "itis",     "tis"}},      // 5
    {{"ant",     "nt",     "unt",     "iunt",     "unt"}},      // 6
    {{"or",      "or",     "or",      "ior",      "or"}},       // 7
    {{"aris",    "ris",    "eris",    "eris",     "ris"}},      // 8
    {{"atur",    "tur",    "itur",    "itur",     "tur"}},      // 9
    {{"amur",    "mur",    "imur",    "imur",     "mur"}},      // 10
    {{"amini",   "mini",   "imini",   "imini",    "mini"}},     // 11
    {{"antur",   "ntur",   "untur",   "iuntur",   "untur"}},    // 12
    {{"abam",    "bam",    "ebam",    "iebam",    "ebam"}},     // 13
    {{"abas",    "bas",    "ebas",    "iebas",    "ebas"}},     // 14
    {{"abat",    "bat",    "ebat",    "iebat",    "ebat"}},     // 15
    {{"abamus",  "bamus",  "ebamus",  "iebamus",  "ebamus"}},   // 16
    {{"abatis",  "batis",  "ebatis",  "iebatis",  "ebatis"}},   // 17
    {{"abant",   "bant",   "ebant",   "iebant",   "ebant"}},    // 18
    {{"abar",    "bar",    "ebar",    "iebar",    "ebar"}},     // 19
    {{"abaris",  "baris",  "ebaris",  "iebaris",  "ebaris"}},   // 20
    {{"abatur",  "batur",  "ebatur",  "iebatur",  "ebatur"}},   // 21
    {{"abamur",  "bamur",  "ebamur",  "iebamur",  "ebamur"}},   // 22
    {{"abamini", "bamini", "ebamini", "iebamini", "ebamini"}},  // 23
    {{"abantur", "bantur", "ebantur", "iebantur", "ebantur"}},  // 24
    {{"abo",     "bo",     "am",      "iam",      "am"}},       // 25
    {{"abis",    "bis",    "es",      "ies",      "es"}},       // 26
    {{"abit",    "bit",    "et",      "iet",      "et"}},       // 27
    {{"abimus",  "bimus",  "emus",    "iemus",    "emus"}},     // 28
    {{"abitis",  "bitis",  "etis",    "ietis",    "etis"}},     // 29
    {{"abunt",   "bunt",   "ent",     "ient",     "ent"}},      // 30
    {{"abor",    "bor",    "ar",      "iar",      "ar"}},       // 31
    {{"aberis",  "beris",  "eris",    "ieris",    "eris"}},     // 32
    {{"abitur",  "bitur",  "etur",    "ietur",    "etur"}},     // 33
    {{"abimur",  "bimur",  "emur",    "iemur",    "emur"}},     // 34
    {{"abimini", "bimini", "emini",   "iemini",   "emini"}},    // 35
    {{"abuntur", "buntur", "entur",   "ientur",   "entur"}},    // 36
    {{"em",      "am",     "am",      "iam",      "am"}},       // 37
    {{"es",      "as",     "as",      "ias",      "as"}},       // 38
    {{"et",      "at",     "at",      "iat",      "at"}},       // 39
    {{"emus",    "amus",   "amus",    "iamus",    "amus"}},     // 40
    {{"etis",    "atis",   "atis",    "iatis",    "atis"}},     // 41
    {{"ent",     "ant",    "ant",     "iant",     "ant"}},      // 42
    {{"er",      "ar",     "ar",      "iar",      "ar"}},       // 43
    {{"eris",    "aris",   "aris",    "iaris",    "aris"}},     // 44
    {{"etur",    "atur",   "atur",    "iatur",    "atur"}},     // 45
    {{"emur",    "amur",   "amur",    "iamur",    "amur"}},     // 46
    {{"emini",   "amini",  "amini",   "iamini",   "amini"}},    // 47
    {{"entur",   "antur",  "antur",   "iantur",   "antur"}},    // 48
    {{"arem",    "rem",    "erem",    "erem",     "rem"}},      // 49
    {{"ares",    "res",    "eres",    "eres",     "res"}},      // 50
    {{"aret",    "ret",    "eret",    "eret",     "ret"}},      // 51
    {{"aremus",  "remus",  "eremus",  "eremus",   "remus"}},    // 52
    {{"aretis",  "retis",  "eretis",  "eretis",   "retis"}},    // 53
    {{"arent",   "rent",   "erent",   "erent",    "rent"}},     // 54
    {{"arer",    "rer",    "erer",    "erer",     "rer"}},      // 55
    {{"areris",  "reris",  "ereris",  "ereris",   "reris"}},    // 56
    {{"aretur",  "retur",  "eretur",  "eretur",   "retur"}},    // 57
    {{"aremur",  "remur",  "eremur",  "eremur",   "remur"}},    // 58
    {{"aremini", "remini", "eremini", "eremini",  "remini"}},   // 59
    {{"arentur", "rentur", "erentur", "erentur",  "rentur"}},   // 60
    {{"-",       "-",      "-",       "-",        "-"}},        // 61
    {{"a",       "",       "e",       "e",        ""}},         // 62
    {{"-",       "-",      "-",       "-",        "-"}},        // 63
    {{"-",       "-",      "-",       "-",        "-"}},        // 64
    {{"ate",     "te",     "ite",     "ite",      "te"}},       // 65
    {{"-",       "-",      "-",       "-",        "-"}},        // 66
    {{"-",       "-",      "-",       "-",        "-"}},        // 67
    {{"are",     "re",     "ere",     "ere",      "re"}},       // 68
    {{"-",       "-",      "-",       "-",        "-"}},        // 69
    {{"-",       "-",      "-",       "-",        "-"}},        // 70
    {{"amini",   "mini",   "imini",   "imini",    "mini"}},     // 71
    {{"-",       "-",      "-",       "-",        "-"}},        // 72
    {{"-",       "-",      "-",       "-",        "-"}},        // 73
    {{"ato",     "to",     "ito",     "ito",      "to"}},       // 74
    {{"ato",     "to",     "ito",     "ito",      "to"}},       // 75
    {{"-",       "-",      "-",       "-",        "-"}},        // 76
    {{"atote",   "tote",   "itote",   "itote",    "tote"}},     // 77
    {{"anto",    "nto",    "unto",    "iunto",    "unto"}},     // 78
    {{"-",       "-",      "-",       "-",        "-"}},        // 79
    {{"ator",    "tor",    "itor",    "itor",     "tor"}},      // 80
    {{"ator",    "tor",    "itor",    "itor",     "tor"}},      // 81
    {{"-",       "-",      "-",       "-",        "-"}},        // 82
    {{"-",       "-",      "-",       "-",        "-"}},        // 83
    {{"antor",   "ntor",   "untor",   "iuntor",   "untor"}},    // 84
    {{"are",     "re",     "ere",     "ere",      "re"}},       // 85
    {{"ari",     "ri",     "i",       "i",        "ri"}},       // 86
    {{"andum",   "ndum",   "endum",   "iendum",   "endum"}},    // 87
    {{"ans",     "ns",     "ens",     "iens",     "ens"}},      // 88
    {{"andus",   "ndus",   "endus",   "iendus",   "endus"}},    // 89
}};

const std::array<const char*, 30> kPerfectEndings = {
    "i",     "isti",  "it",    "imus",    "istis",   "erunt",   // perfect indicative
    "eram",  "eras",  "erat",  "eramus",  "eratis",  "erant",   // pluperfect indicative
    "ero",   "eris",  "erit",  "erimus",  "eritis",  "erint",   // future perfect
    "erim",  "eris",  "erit",  "erimus",  "eritis",  "erint",   // perfect subjunctive
    "issem", "isses", "isset", "issemus", "issetis", "issent",  // pluperfect subjunctive
};

// 1: the -erunt/-ere ending not in use; 2: the -ris tail in use; 3: its -re twin, padded to
// the same two characters so the swap can always replace exactly the last two.
const std::array<const char*, 3> kEndingAlternates = {"ere", "is", "e "};

const std::array<std::array<const char*, 2>, 5> kPresentNominalForms = {{
    {{"Infinitivo presente", ""}},
    {{"Infinitivo presente", ""}},
    {{"Gerundio", ", i, o, o"}},
    {{"Participio presente activo", ", ntis"}},
    {{"Adjetivo verbal", ", a, um"}},
}};

const std::array<std::array<const char*, 2>, 7> kPerfectNominalForms = {{
    {{"Supino", "um, u"}},
    {{"Participio perfecto", "us, a, um"}},
    {{"Participio futuro activo", "urus, a, um"}},
    {{"Infinitivo perfecto", "um esse"}},
    {{"Infinitivo futuro activo", "urum esse"}},
    {{"Infinitivo fut. perf. activo", "urum fuisse"}},
    {{"Infinitivo futuro pasivo", "um iri"}},
}};

const std::array<const char*, 19> kTenseNames = {
    // Short captions of the present-system tenses (entry 5 has no full stop, as shown).
    "Pres. ind.", "Impf. ind.", "Fut. ind.", "Pres. subj.", "Impf. subj", "Pres. imp.",
    "Fut. imp.",
    // Short captions of the perfect-system tenses.
    "Perf. ind.", "Plusc. ind.", "Fut. perf.", "Perf. subj.", "Plusc. subj.",
    // Long names of the present-system tenses.
    "Presente indicativo", "Imperfecto indicativo", "Futuro indicativo", "Presente subjuntivo",
    "Imperfecto subjuntivo", "Presente imperativo", "Futuro imperativo",
};

const std::array<const char*, 6> kPersonLabels = {"s1", "s2", "s3", "p1", "p2", "p3"};

// No closing parenthesis: the caller prints "), formas " after the name.
const std::array<const char*, 5> kConjugationNames = {
    "-a (1\xA6", "-e (2\xA6", "consonante (3\xA6", "-i (3\xA6 mixta", "-i (4\xA6",
};

const std::array<const char*, 35> kAuxiliaryForms = {
    "sum",   "es",    "est",   "sumus",   "estis",   "sunt",    // present indicative
    "eram",  "eras",  "erat",  "eramus",  "eratis",  "erant",   // imperfect indicative
    "ero",   "eris",  "erit",  "erimus",  "eritis",  "erunt",   // future indicative
    "sim",   "sis",   "sit",   "simus",   "sitis",   "sint",    // present subjunctive
    "essem", "esses", "esset", "essemus", "essetis", "essent",  // imperfect subjunctive
    // First person singular of the five perfect-system tenses.
    "fui", "fueram", "fuero", "fuerim", "fuissem",
};

// clang-format on

// Copies a 0-based list into the 1-based slots of a table.
template <std::size_t N, std::size_t M>
void fillFromOne(std::array<std::string, N>& target, const std::array<const char*, M>& source) {
  static_assert(N == M + 1);
  for (std::size_t i = 0; i < M; ++i) target[i + 1] = source[i];
}

template <std::size_t N, std::size_t M>
void fillPairsFromOne(std::array<CaptionAndSuffix, N>& target,
                      const std::array<std::array<const char*, 2>, M>& source) {
  static_assert(N == M + 1);
  for (std::size_t i = 0; i < M; ++i) target[i + 1] = {source[i][0], source[i][1]};
}

}  // namespace

ParadigmTables loadParadigmTables() {
  ParadigmTables tables;
  for (std::size_t row = 0; row < kEndingRows.size(); ++row) {
    for (std::size_t column = 0; column < kEndingRows[row].size(); ++column) {
      tables.endings[row + 1][column + 1] = kEndingRows[row][column];
    }
  }
  fillFromOne(tables.perfectEndings, kPerfectEndings);
  fillFromOne(tables.endingAlternates, kEndingAlternates);
  fillPairsFromOne(tables.presentNominalForms, kPresentNominalForms);
  fillPairsFromOne(tables.perfectNominalForms, kPerfectNominalForms);
  fillFromOne(tables.tenseNames, kTenseNames);
  fillFromOne(tables.personLabels, kPersonLabels);
  fillFromOne(tables.conjugationNames, kConjugationNames);
  fillFromOne(tables.auxiliaryForms, kAuxiliaryForms);
  return tables;
}

const std::array<std::string, kExampleVerbCount + 1>& exampleVerbs() {
  // Three left-aligned 10-character fields (present, perfect or participle, supine) and the
  // class digit; the examples menu shows the first 30 characters as they stand.
  static const std::array<std::string, kExampleVerbCount + 1> rows = {
      "",
      "amo       amavi     amatum    1",
      "moneo     monui     monitum   2",
      "duco      duxi      ductum    3",
      "capio     cepi      captum    4",
      "audio     audivi    auditum   5",
      "for       fatus               1",
      "sequor    secutus             3",
      "gaudeo    gavisus             2",
  };
  return rows;
}

}  // namespace nivoru
