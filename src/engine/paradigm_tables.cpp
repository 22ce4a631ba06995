// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/paradigm_tables.h"

#include <cstddef>

namespace nivoru {
namespace {

using EndingRow = std::array<const char*, kConjugationCount>;

// Present-system endings, a column a class in the order of kConjugationClasses. Each entry is what
// follows the present stem of its class, so the thematic vowel sits here whenever the stem drops it
// (am-, cap-) and is absent when the stem keeps it (mone-, audi-). "-" marks a slot with no form;
// "" leaves the bare stem. Twelve rows a tense in the order of kPresentSystemTenses: six
// active, six passive, each s1 s2 s3 p1 p2 p3.
//   first (-a)  second    third      third mixed  fourth (-i)
// clang-format off
const std::array<EndingRow, 12 * kPresentSystemTenses.size()> kFiniteEndingRows = {{
    // Present indicative, active
    {{"o",       "o",      "o",       "io",       "o"}},
    {{"as",      "s",      "is",      "is",       "s"}},
    {{"at",      "t",      "it",      "it",       "t"}},
    {{"amus",    "mus",    "imus",    "imus",     "mus"}},
    {{"atis",    "tis",    "itis",    "itis",     "tis"}},
    {{"ant",     "nt",     "unt",     "iunt",     "unt"}},
    // Present indicative, passive
    {{"or",      "or",     "or",      "ior",      "or"}},
    {{"aris",    "ris",    "eris",    "eris",     "ris"}},
    {{"atur",    "tur",    "itur",    "itur",     "tur"}},
    {{"amur",    "mur",    "imur",    "imur",     "mur"}},
    {{"amini",   "mini",   "imini",   "imini",    "mini"}},
    {{"antur",   "ntur",   "untur",   "iuntur",   "untur"}},
    // Imperfect indicative, active
    {{"abam",    "bam",    "ebam",    "iebam",    "ebam"}},
    {{"abas",    "bas",    "ebas",    "iebas",    "ebas"}},
    {{"abat",    "bat",    "ebat",    "iebat",    "ebat"}},
    {{"abamus",  "bamus",  "ebamus",  "iebamus",  "ebamus"}},
    {{"abatis",  "batis",  "ebatis",  "iebatis",  "ebatis"}},
    {{"abant",   "bant",   "ebant",   "iebant",   "ebant"}},
    // Imperfect indicative, passive
    {{"abar",    "bar",    "ebar",    "iebar",    "ebar"}},
    {{"abaris",  "baris",  "ebaris",  "iebaris",  "ebaris"}},
    {{"abatur",  "batur",  "ebatur",  "iebatur",  "ebatur"}},
    {{"abamur",  "bamur",  "ebamur",  "iebamur",  "ebamur"}},
    {{"abamini", "bamini", "ebamini", "iebamini", "ebamini"}},
    {{"abantur", "bantur", "ebantur", "iebantur", "ebantur"}},
    // Future indicative, active
    {{"abo",     "bo",     "am",      "iam",      "am"}},
    {{"abis",    "bis",    "es",      "ies",      "es"}},
    {{"abit",    "bit",    "et",      "iet",      "et"}},
    {{"abimus",  "bimus",  "emus",    "iemus",    "emus"}},
    {{"abitis",  "bitis",  "etis",    "ietis",    "etis"}},
    {{"abunt",   "bunt",   "ent",     "ient",     "ent"}},
    // Future indicative, passive
    {{"abor",    "bor",    "ar",      "iar",      "ar"}},
    {{"aberis",  "beris",  "eris",    "ieris",    "eris"}},
    {{"abitur",  "bitur",  "etur",    "ietur",    "etur"}},
    {{"abimur",  "bimur",  "emur",    "iemur",    "emur"}},
    {{"abimini", "bimini", "emini",   "iemini",   "emini"}},
    {{"abuntur", "buntur", "entur",   "ientur",   "entur"}},
    // Present subjunctive, active
    {{"em",      "am",     "am",      "iam",      "am"}},
    {{"es",      "as",     "as",      "ias",      "as"}},
    {{"et",      "at",     "at",      "iat",      "at"}},
    {{"emus",    "amus",   "amus",    "iamus",    "amus"}},
    {{"etis",    "atis",   "atis",    "iatis",    "atis"}},
    {{"ent",     "ant",    "ant",     "iant",     "ant"}},
    // Present subjunctive, passive
    {{"er",      "ar",     "ar",      "iar",      "ar"}},
    {{"eris",    "aris",   "aris",    "iaris",    "aris"}},
    {{"etur",    "atur",   "atur",    "iatur",    "atur"}},
    {{"emur",    "amur",   "amur",    "iamur",    "amur"}},
    {{"emini",   "amini",  "amini",   "iamini",   "amini"}},
    {{"entur",   "antur",  "antur",   "iantur",   "antur"}},
    // Imperfect subjunctive, active
    {{"arem",    "rem",    "erem",    "erem",     "rem"}},
    {{"ares",    "res",    "eres",    "eres",     "res"}},
    {{"aret",    "ret",    "eret",    "eret",     "ret"}},
    {{"aremus",  "remus",  "eremus",  "eremus",   "remus"}},
    {{"aretis",  "retis",  "eretis",  "eretis",   "retis"}},
    {{"arent",   "rent",   "erent",   "erent",    "rent"}},
    // Imperfect subjunctive, passive
    {{"arer",    "rer",    "erer",    "erer",     "rer"}},
    {{"areris",  "reris",  "ereris",  "ereris",   "reris"}},
    {{"aretur",  "retur",  "eretur",  "eretur",   "retur"}},
    {{"aremur",  "remur",  "eremur",  "eremur",   "remur"}},
    {{"aremini", "remini", "eremini", "eremini",  "remini"}},
    {{"arentur", "rentur", "erentur", "erentur",  "rentur"}},
    // Present imperative, active
    {{"-",       "-",      "-",       "-",        "-"}},
    {{"a",       "",       "e",       "e",        ""}},
    {{"-",       "-",      "-",       "-",        "-"}},
    {{"-",       "-",      "-",       "-",        "-"}},
    {{"ate",     "te",     "ite",     "ite",      "te"}},
    {{"-",       "-",      "-",       "-",        "-"}},
    // Present imperative, passive
    {{"-",       "-",      "-",       "-",        "-"}},
    {{"are",     "re",     "ere",     "ere",      "re"}},
    {{"-",       "-",      "-",       "-",        "-"}},
    {{"-",       "-",      "-",       "-",        "-"}},
    {{"amini",   "mini",   "imini",   "imini",    "mini"}},
    {{"-",       "-",      "-",       "-",        "-"}},
    // Future imperative, active
    {{"-",       "-",      "-",       "-",        "-"}},
    {{"ato",     "to",     "ito",     "ito",      "to"}},
    {{"ato",     "to",     "ito",     "ito",      "to"}},
    {{"-",       "-",      "-",       "-",        "-"}},
    {{"atote",   "tote",   "itote",   "itote",    "tote"}},
    {{"anto",    "nto",    "unto",    "iunto",    "unto"}},
    // Future imperative, passive
    {{"-",       "-",      "-",       "-",        "-"}},
    {{"ator",    "tor",    "itor",    "itor",     "tor"}},
    {{"ator",    "tor",    "itor",    "itor",     "tor"}},
    {{"-",       "-",      "-",       "-",        "-"}},
    {{"-",       "-",      "-",       "-",        "-"}},
    {{"antor",   "ntor",   "untor",   "iuntor",   "untor"}},
}};

// The infinitive active and passive, the gerund, the present participle, the gerundive.
const std::array<EndingRow, 5> kNominalEndingRows = {{
    {{"are",     "re",     "ere",     "ere",      "re"}},
    {{"ari",     "ri",     "i",       "i",        "ri"}},
    {{"andum",   "ndum",   "endum",   "iendum",   "endum"}},
    {{"ans",     "ns",     "ens",     "iens",     "ens"}},
    {{"andus",   "ndus",   "endus",   "iendus",   "endus"}},
}};

const std::array<const char*, 30> kPerfectEndings = {
    "i",     "isti",  "it",    "imus",    "istis",   "erunt",   // perfect indicative
    "eram",  "eras",  "erat",  "eramus",  "eratis",  "erant",   // pluperfect indicative
    "ero",   "eris",  "erit",  "erimus",  "eritis",  "erint",   // future perfect
    "erim",  "eris",  "erit",  "erimus",  "eritis",  "erint",   // perfect subjunctive
    "issem", "isses", "isset", "issemus", "issetis", "issent",  // pluperfect subjunctive
};

// The -erunt/-ere ending not in use; the -ris tail in use and its -re twin, padded to the
// same two characters as the configuration page shows them.
constexpr const char* kPerfectPluralEre = "ere";
constexpr const char* kRisTail = "is";
constexpr const char* kReTail = "e ";

// The caption of each nominal form and the suffix of its citation: on the present stem's form
// for the present group, on the supine stem for the supine group.
struct NominalRow {
  NominalKind kind;
  const char* caption;
  const char* suffix;
};
const std::array<NominalRow, 11> kNominalForms = {{
    {NominalKind::PresentInfinitive,       "Infinitivo presente",          ""},
    {NominalKind::Gerund,                  "Gerundio",                     ", i, o, o"},
    {NominalKind::PresentParticiple,       "Participio presente activo",   ", ntis"},
    {NominalKind::Gerundive,               "Adjetivo verbal",              ", a, um"},
    {NominalKind::Supine,                  "Supino",                       "um, u"},
    {NominalKind::PerfectParticiple,       "Participio perfecto",          "us, a, um"},
    {NominalKind::FutureParticiple,        "Participio futuro activo",     "urus, a, um"},
    {NominalKind::PerfectInfinitive,       "Infinitivo perfecto",          "um esse"},
    {NominalKind::FutureInfinitive,        "Infinitivo futuro activo",     "urum esse"},
    {NominalKind::FuturePerfectInfinitive, "Infinitivo fut. perf. activo", "urum fuisse"},
    {NominalKind::FuturePassiveInfinitive, "Infinitivo futuro pasivo",     "um iri"},
}};

// Short captions of the present-system tenses (the imperfect subjunctive's has no full
// stop, as shown), of the perfect-system tenses, and long names of the present-system tenses.
const std::array<const char*, kPresentSystemTenses.size()> kPresentCaptions = {
    "Pres. ind.", "Impf. ind.", "Fut. ind.", "Pres. subj.", "Impf. subj", "Pres. imp.",
    "Fut. imp.",
};
const std::array<const char*, kPerfectSystemTenses.size()> kPerfectCaptions = {
    "Perf. ind.", "Plusc. ind.", "Fut. perf.", "Perf. subj.", "Plusc. subj.",
};
const std::array<const char*, kPresentSystemTenses.size()> kPresentNames = {
    "Presente indicativo", "Imperfecto indicativo", "Futuro indicativo", "Presente subjuntivo",
    "Imperfecto subjuntivo", "Presente imperativo", "Futuro imperativo",
};

const std::array<const char*, kPersonNumbers.size()> kPersonLabels = {"s1", "s2", "s3",
                                                                       "p1", "p2", "p3"};

const std::array<const char*, 30> kAuxiliaryForms = {
    "sum",   "es",    "est",   "sumus",   "estis",   "sunt",    // present indicative
    "eram",  "eras",  "erat",  "eramus",  "eratis",  "erant",   // imperfect indicative
    "ero",   "eris",  "erit",  "erimus",  "eritis",  "erunt",   // future indicative
    "sim",   "sis",   "sit",   "simus",   "sitis",   "sint",    // present subjunctive
    "essem", "esses", "esset", "essemus", "essetis", "essent",  // imperfect subjunctive
};

// The first person singular of the perfect-system tenses.
const std::array<const char*, kPerfectSystemTenses.size()> kPerfectAuxiliaries = {
    "fui", "fueram", "fuero", "fuerim", "fuissem",
};

// clang-format on

template <std::size_t N>
void fill(std::array<std::string, N>& target, const std::array<const char*, N>& source) {
  for (std::size_t i = 0; i < N; ++i) target[i] = source[i];
}

template <std::size_t N, std::size_t M>
void fillRows(std::array<std::array<std::string, M>, N>& target,
              const std::array<std::array<const char*, M>, N>& source) {
  for (std::size_t row = 0; row < N; ++row) fill(target[row], source[row]);
}

// A text of a table, or an empty one where the key has none (an imperative of sum).
template <std::size_t N>
const std::string& entry(const std::array<std::string, N>& table, std::size_t index) {
  static const std::string kNone;
  return index < N ? table[index] : kNone;
}

// The place of a person in the six of a tense, of a tense in its system's list.
std::size_t personIndex(PersonNumber person) { return indexIn(kPersonNumbers, person); }
std::size_t presentIndex(const MoodTense& tense) { return indexIn(kPresentSystemTenses, tense); }
std::size_t perfectIndex(const MoodTense& tense) { return indexIn(kPerfectSystemTenses, tense); }

// The row of the nominal endings: the infinitive by its voice, then one row a kind.
std::size_t nominalRow(NominalKind kind, Voice voice) {
  switch (kind) {
    case NominalKind::PresentInfinitive: return voice == Voice::Active ? 0 : 1;
    case NominalKind::Gerund: return 2;
    case NominalKind::PresentParticiple: return 3;
    case NominalKind::Gerundive: return 4;
    default: return kNominalEndingRows.size();
  }
}

}  // namespace

const std::string& ParadigmTables::ending(const MoodTense& tense, Voice voice, PersonNumber person,
                                          Conjugation conjugation) const {
  const std::size_t row =
      12 * presentIndex(tense) + (voice == Voice::Passive ? 6 : 0) + personIndex(person);
  static const ClassEndings kNone;
  return entry(row < finiteEndings_.size() ? finiteEndings_[row] : kNone, columnOf(conjugation));
}

const std::string& ParadigmTables::ending(NominalKind kind, Voice voice,
                                          Conjugation conjugation) const {
  const std::size_t row = nominalRow(kind, voice);
  static const ClassEndings kNone;
  return entry(row < nominalEndings_.size() ? nominalEndings_[row] : kNone, columnOf(conjugation));
}

const std::string& ParadigmTables::perfectEnding(const MoodTense& tense,
                                                 PersonNumber person) const {
  return entry(perfectEndings_, 6 * perfectIndex(tense) + personIndex(person));
}

const std::string& ParadigmTables::auxiliary(const MoodTense& tense, PersonNumber person) const {
  const std::size_t index = presentIndex(tense);
  return entry(auxiliaries_,
               index < kAuxiliaryTenses ? 6 * index + personIndex(person) : auxiliaries_.size());
}

const std::string& ParadigmTables::perfectAuxiliary(const MoodTense& tense) const {
  return entry(perfectAuxiliaries_, perfectIndex(tense));
}

const std::string& ParadigmTables::tenseCaption(const MoodTense& tense) const {
  if (isPerfectSystem(tense)) return entry(perfectCaptions_, perfectIndex(tense));
  return entry(presentCaptions_, presentIndex(tense));
}

const std::string& ParadigmTables::tenseName(const MoodTense& tense) const {
  return entry(presentNames_, presentIndex(tense));
}

const std::string& ParadigmTables::personLabel(PersonNumber person) const {
  return entry(personLabels_, personIndex(person));
}

const CaptionAndSuffix& ParadigmTables::nominalForm(NominalKind kind) const {
  return nominalForms_[static_cast<std::size_t>(kind)];
}

ParadigmTables loadParadigmTables() {
  ParadigmTables tables;
  fillRows(tables.finiteEndings_, kFiniteEndingRows);
  fillRows(tables.nominalEndings_, kNominalEndingRows);
  fill(tables.perfectEndings_, kPerfectEndings);
  tables.perfectPluralEre_ = kPerfectPluralEre;
  tables.risTail_ = kRisTail;
  tables.reTail_ = kReTail;
  fill(tables.auxiliaries_, kAuxiliaryForms);
  fill(tables.perfectAuxiliaries_, kPerfectAuxiliaries);
  fill(tables.presentCaptions_, kPresentCaptions);
  fill(tables.perfectCaptions_, kPerfectCaptions);
  fill(tables.presentNames_, kPresentNames);
  fill(tables.personLabels_, kPersonLabels);
  for (const NominalRow& row : kNominalForms) {
    tables.nominalForms_[static_cast<std::size_t>(row.kind)] = {row.caption, row.suffix};
  }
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
