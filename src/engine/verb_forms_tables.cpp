// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/verb_forms_tables.h"

#include <cstddef>

namespace nivoru::verb_tables {
namespace {

// Holds the word lists from which verb_forms.cpp takes irregular verbs and the exceptions of
// regular ones. Each model has its three parts and a text of rows, one to a line: a tag, then
// cells parted by spaces. Because a space ends a cell, "_" joins the words inside one (non_vis),
// "|" parts the alternatives of one cell (essem|forem), and "-" holds the place of a missing
// person so that later ones do not shift. rowsAreWhole checks these rows while compiling; the
// smaller tables after it have no such check. The spans at the end are what other code reads.
constexpr std::array<ModelTable, 11> kModelRows = {{
    {IrregularModel::Sum, "sum", "fui", "futurus",
     "a0 sum es est sumus estis sunt\n"
     "a1 eram eras erat eramus eratis erant\n"
     "a2 ero eris erit erimus eritis erunt\n"
     "a3 sim sis sit simus sitis sint\n"
     "a4 essem|forem esses|fores esset|foret essemus essetis essent|forent\n"
     "a5 - es - - este -\n"
     "a6 - esto esto - estote sunto\n"
     "inf esse\n"
     "fpt futurus,_a,_um\n"
     "finf futurum_esse|fore\n"},
    {IrregularModel::Possum, "possum", "potui", "",
     "a0 possum potes potest possumus potestis possunt\n"
     "a1 poteram poteras poterat poteramus poteratis poterant\n"
     "a2 potero poteris poterit poterimus poteritis poterunt\n"
     "a3 possim possis possit possimus possitis possint\n"
     "a4 possem posses posset possemus possetis possent\n"
     "inf posse\n"},
    {IrregularModel::Volo, "volo", "volui", "",
     "a0 volo vis vult|volt volumus vultis|voltis volunt\n"
     "a1 volebam volebas volebat volebamus volebatis volebant\n"
     "a2 volam voles volet volemus voletis volent\n"
     "a3 velim velis velit velimus velitis velint\n"
     "a4 vellem velles vellet vellemus velletis vellent\n"
     "inf velle\n"
     "ger volendum,_i,_o,_o\n"
     "ptc volens,_ntis\n"},
    {IrregularModel::Nolo, "nolo", "nolui", "",
     "a0 nolo non_vis non_vult nolumus non_vultis nolunt\n"
     "a1 nolebam nolebas nolebat nolebamus nolebatis nolebant\n"
     "a2 nolam noles nolet nolemus noletis nolent\n"
     "a3 nolim nolis nolit nolimus nolitis nolint\n"
     "a4 nollem nolles nollet nollemus nolletis nollent\n"
     "a5 - noli - - nolite -\n"
     "a6 - nolito nolito - nolitote nolunto\n"
     "inf nolle\n"
     "ger nolendum,_i,_o,_o\n"
     "ptc nolens,_ntis\n"},
    {IrregularModel::Malo, "malo", "malui", "",
     "a0 malo mavis mavult malumus mavultis malunt\n"
     "a1 malebam malebas malebat malebamus malebatis malebant\n"
     "a2 malam males malet malemus maletis malent\n"
     "a3 malim malis malit malimus malitis malint\n"
     "a4 mallem malles mallet mallemus malletis mallent\n"
     "inf malle\n"},
    {IrregularModel::Fero, "fero", "tuli", "latum",
     "a0 fero fers fert ferimus fertis ferunt\n"
     "p0 feror ferris fertur ferimur ferimini feruntur\n"
     "a1 ferebam ferebas ferebat ferebamus ferebatis ferebant\n"
     "p1 ferebar ferebaris ferebatur ferebamur ferebamini ferebantur\n"
     "a2 feram feres feret feremus feretis ferent\n"
     "p2 ferar fereris feretur feremur feremini ferentur\n"
     "a3 feram feras ferat feramus feratis ferant\n"
     "p3 ferar feraris feratur feramur feramini ferantur\n"
     "a4 ferrem ferres ferret ferremus ferretis ferrent\n"
     "p4 ferrer ferreris ferretur ferremur ferremini ferrentur\n"
     "a5 - fer - - ferte -\n"
     "p5 - ferre - - ferimini -\n"
     "a6 - ferto ferto - fertote ferunto\n"
     "p6 - fertor fertor - - feruntor\n"
     "inf ferre\n"
     "infp ferri\n"
     "ger ferendum,_i,_o,_o\n"
     "ptc ferens,_ntis\n"
     "gdv ferendus,_a,_um\n"},
    {IrregularModel::Eo, "eo", "ivi", "itum",
     "a0 eo is it imus itis eunt\n"
     "p0 eor iris itur imur imini euntur\n"
     "a1 ibam ibas ibat ibamus ibatis ibant\n"
     "p1 ibar ibaris ibatur ibamur ibamini ibantur\n"
     "a2 ibo ibis ibit ibimus ibitis ibunt\n"
     "p2 ibor iberis ibitur ibimur ibimini ibuntur\n"
     "a3 eam eas eat eamus eatis eant\n"
     "p3 ear earis eatur eamur eamini eantur\n"
     "a4 irem ires iret iremus iretis irent\n"
     "p4 irer ireris iretur iremur iremini irentur\n"
     "a5 - i - - ite -\n"
     "p5 - ire - - imini -\n"
     "a6 - ito ito - itote eunto\n"
     "p6 - itor itor - - euntor\n"
     "c0 ii isti|iisti iit iimus istis|iistis ierunt\n"
     "c1 ieram ieras ierat ieramus ieratis ierant\n"
     "c2 iero ieris ierit ierimus ieritis ierint\n"
     "c3 ierim ieris ierit ierimus ieritis ierint\n"
     "c4 issem|iissem isses|iisses isset|iisset issemus|iissemus issetis|iissetis "
     "issent|iissent\n"
     "inf ire\n"
     "infp iri\n"
     "cinf isse|iisse\n"
     "ger eundum,_i,_o,_o\n"
     "ptc iens,_euntis\n"
     "gdv eundus,_a,_um\n"},
    {IrregularModel::Fio, "fio", "", "factus",
     "a0 fio fis fit fimus fitis fiunt\n"
     "a1 fiebam fiebas fiebat fiebamus fiebatis fiebant\n"
     "a2 fiam fies fiet fiemus fietis fient\n"
     "a3 fiam fias fiat fiamus fiatis fiant\n"
     "a4 fierem fieres fieret fieremus fieretis fierent\n"
     "a5 - fi - - fite -\n"
     "inf fieri\n"},
    {IrregularModel::Edo, "edo", "edi", "esum",
     "a0 edo edis|es edit|est edimus editis|estis edunt\n"
     "p0 edor ederis editur|estur edimur edimini eduntur\n"
     "a1 edebam edebas edebat edebamus edebatis edebant\n"
     "p1 edebar edebaris edebatur edebamur edebamini edebantur\n"
     "a2 edam edes edet edemus edetis edent\n"
     "p2 edar ederis edetur edemur edemini edentur\n"
     "a3 edam|edim edas|edis edat|edit edamus|edimus edatis|editis edant|edint\n"
     "p3 edar edaris edatur edamur edamini edantur\n"
     "a4 ederem|essem ederes|esses ederet|esset ederemus|essemus ederetis|essetis "
     "ederent|essent\n"
     "p4 ederer edereris ederetur|essetur ederemur ederemini ederentur\n"
     "a5 - ede|es - - edite|este -\n"
     "p5 - edere - - edimini -\n"
     "a6 - edito|esto edito|esto - editote|estote edunto\n"
     "p6 - editor editor - - eduntor\n"
     "inf edere|esse\n"
     "infp edi\n"
     "ger edendum,_i,_o,_o\n"
     "ptc edens,_ntis\n"
     "gdv edendus,_a,_um\n"},
    {IrregularModel::Inquam, "inquam", "", "",
     "a0 inquam inquis inquit inquimus inquitis inquiunt\n"
     "a1 - - inquiebat - - inquiebant\n"
     "a2 - inquies inquiet - - -\n"
     "a3 - inquias inquiat - - inquiant\n"
     "a5 - inque - - - -\n"
     "a6 - inquito - - - -\n"
     "k0 inquii inquisti inquit - - -\n"},
    {IrregularModel::Aio, "aio", "", "",
     "a0 aio ais ait - - aiunt\n"
     "a1 aiebam aiebas aiebat aiebamus aiebatis aiebant\n"
     "a3 - aias aiat - - aiant\n"
     "a5 - ai - - - -\n"
     "k0 - - ait - - -\n"
     "ptc aiens,_ntis\n"},
}};

// Whether every row of the tables is whole: a finite row has a tag of a letter and a digit
// and six cells, a nominal row one; a slip in a row (a form left out shifts the persons
// after it) stops the build.
constexpr bool rowsAreWhole() {
  // Being constexpr, this runs inside the static_assert and costs nothing when the program runs.
  // It checks tags and counts cells; a misspelt form, a repeated tag or a missing row passes.
  for (const ModelTable& table : kModelRows) {
    // A view of the text, so cutting rows off its front leaves the table itself untouched.
    std::string_view rows = table.rows;
    while (!rows.empty()) {
      const std::size_t end = rows.find('\n');
      // The last row needs its line end too: without it, the check fails here instead of passing
      // over the unfinished rest.
      if (end == std::string_view::npos) return false;  // every row ends its line
      const std::string_view row = rows.substr(0, end);
      // row still views the same characters after this, since only the start of rows moves. The
      // one extra character is the line end; leaving it would make the next row empty and fail the
      // check.
      rows.remove_prefix(end + 1);
      std::size_t cells = 0;
      for (std::size_t i = 0; i < row.size(); ++i) {
        // Counts the places where a cell begins, so a run of spaces parts cells just as one does.
        // "a5 - es - - este -" counts 7 with its tag, and "finf futurum_esse|fore" counts 2. Where
        // a row is split over two string literals, as in c4 of eo, the first has to end in a
        // space: without it "issetis|iissetis" and "issent|iissent" would run together and the row
        // would count 6.
        if (row[i] != ' ' && (i == 0 || row[i - 1] == ' ')) ++cells;
      }
      // In a row with no space find gives npos, and substr then takes the whole row as the tag;
      // the count of cells refuses it afterwards.
      const std::string_view tag = row.substr(0, row.find(' '));
      // The letters a and p take the digits 0 to 6, c and k only 0 to 4: "a6" is accepted, "c5" is
      // not.
      const bool finite =
          tag.size() == 2 && tag[1] >= '0' && tag[1] <= '6' &&
          (tag[0] == 'a' || tag[0] == 'p' || ((tag[0] == 'c' || tag[0] == 'k') && tag[1] <= '4'));
      // A new kind of nominal row has to be named here as well, or its tag stops the build.
      const bool nominal = tag == "inf" || tag == "infp" || tag == "ger" || tag == "ptc" ||
                           tag == "gdv" || tag == "cinf" || tag == "fpt" || tag == "finf";
      // A finite row needs its tag and a cell for each of the six persons, 7 in all; a nominal row
      // needs its tag and one cell. An empty line has neither tag nor cells and is refused too.
      if (!(finite && cells == 1 + kPersonNumbers.size()) && !(nominal && cells == 2)) return false;
    }
  }
  return true;
}
static_assert(rowsAreWhole(), "a row of the irregular verbs' tables has a cell too many or few");

// Matched against the end of a present, together with the conjugation. calefacio ends in facio and
// is shortened; conficio does not, so it keeps its -e.
constexpr std::array<ShortImperative, 3> kShortImperativeRows = {{
    {"dico", Conjugation::Third},
    {"duco", Conjugation::Third},
    {"facio", Conjugation::ThirdMixed},
}};

// Each row has a present, the stem that replaces the supine's, and whether the supine's form stays
// beside it. The stem stops before -us, because the form's own ending is kept: "moritur" and "us"
// make moriturus. The first row that fits the end of the present is taken. morior also ends in
// orior, but either row would give it "moritur". Only nascor keeps both forms, nasciturus and
// naturus.
constexpr std::array<FutureStem, 7> kFutureStemRows = {{
    {"morior", "moritur", false},
    {"orior", "oritur", false},
    {"nascor", "nascitur", true},
    {"pario", "paritur", false},
    {"fruor", "fruitur", false},
    {"agnosco", "agnoscitur", false},
    {"seco", "secatur", false},
}};

// The six cells follow the order of kPersonNumbers, with "" where there is no older form. They are
// read both ways: amendedForm goes from the verb to the form by position, presentsOfOlderForm from
// the form back to the present given here. A form put in the wrong cell would still be found by
// the second but stand under the wrong person in the first.
constexpr std::array<OlderForms, 1> kOlderFormRows = {{
    {"audeo", {Mood::Subjunctive, Tense::Present}, {"ausim", "ausis", "ausit", "", "", "ausint"}},
}};

// The perfect comes first and is matched by its end; the singular and the plural follow, written
// without a prefix, which addPerfectImperatives puts before them for a compound.
constexpr std::array<PerfectImperative, 1> kPerfectImperativeRows = {{
    {"memini", "memento", "mementote"},
}};

}  // namespace

// The spans view constant arrays that last as long as the program, so pointers to their rows, such
// as those Amendments holds, stay good. A span takes its length from its array, so a new row needs
// a change only in the array and its count.
const std::span<const ModelTable> kModels = kModelRows;
const std::span<const ShortImperative> kShortImperatives = kShortImperativeRows;
const std::span<const FutureStem> kFutureStems = kFutureStemRows;
const std::span<const OlderForms> kOlderForms = kOlderFormRows;
const std::span<const PerfectImperative> kPerfectImperatives = kPerfectImperativeRows;

}  // namespace nivoru::verb_tables
