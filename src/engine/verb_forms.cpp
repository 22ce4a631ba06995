// SPDX-License-Identifier: GPL-2.0-or-later
#include "engine/verb_forms.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace nivoru {
namespace {

// ---- The tables of the irregular verbs ----
//
// One row a line: a tag naming the slots, then the forms of the six persons s1..p3 (one form
// for a nominal tag). "-" is no form, "|" separates a less usual form from the usual one
// before it, "_" is a blank inside a form (non vis). The 2nd singular passive is written in -ris:
// the -re beside it follows the ending choice as for any verb.
//   a0..a6  present-system tense 0..6 (the order of kPresentSystemTenses), active; p0..p6
//           passive
//   c0..c4  perfect-system tense 0..4 (the order of kPerfectSystemTenses), contracted forms
//           (ii, isti) on the perfect prefix
//   k0..k4  perfect-system tense 0..4 on the present prefix, for a verb without a perfect
//           part (inquii)
//   inf, infp, ger, ptc, gdv  the present infinitive active and passive, the gerund, the
//           present participle, the gerundive; cinf the contracted perfect infinitive
//   fpt, finf  the future participle and infinitive, for a verb whose third part is its
//           future participle (sum, futurus)
struct ModelTable {
  IrregularModel model;
  std::string_view present;  // cut off a compound's present, it leaves the prefix (ab-sum)
  std::string_view perfect;  // the same for the perfect (a-fui, at-tuli, ab-ivi)
  std::string_view supine;   // and for the third part (a-futurus)
  std::string_view rows;
};

constexpr std::array<ModelTable, 11> kModels = {{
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
  for (const ModelTable& table : kModels) {
    std::string_view rows = table.rows;
    while (!rows.empty()) {
      const std::size_t end = rows.find('\n');
      if (end == std::string_view::npos) return false;  // every row ends its line
      const std::string_view row = rows.substr(0, end);
      rows.remove_prefix(end + 1);
      std::size_t cells = 0;
      for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] != ' ' && (i == 0 || row[i - 1] == ' ')) ++cells;
      }
      const std::string_view tag = row.substr(0, row.find(' '));
      const bool finite =
          tag.size() == 2 && tag[1] >= '0' && tag[1] <= '6' &&
          (tag[0] == 'a' || tag[0] == 'p' || ((tag[0] == 'c' || tag[0] == 'k') && tag[1] <= '4'));
      const bool nominal = tag == "inf" || tag == "infp" || tag == "ger" || tag == "ptc" ||
                           tag == "gdv" || tag == "cinf" || tag == "fpt" || tag == "finf";
      if (!(finite && cells == 1 + kPersonNumbers.size()) && !(nominal && cells == 2)) return false;
    }
  }
  return true;
}
static_assert(rowsAreWhole(), "a row of the irregular verbs' tables has a cell too many or few");

// A compound of sum whose prefix ends so takes a d before a vowel: prodes, prodest, prodesse.
constexpr std::string_view kVowelPrefix = "pro";

const ModelTable* tableOf(IrregularModel model) {
  for (const ModelTable& table : kModels) {
    if (table.model == model) return &table;
  }
  return nullptr;
}

// ---- The amendments to the regular verbs ----

// Presents (as a compound's present ends) whose present imperative drops its -e: dic, educ,
// fac, calefac; efficio keeps effice.
struct ShortImperative {
  std::string_view present;
  Conjugation conjugation;
};
constexpr std::array<ShortImperative, 3> kShortImperatives = {{
    {"dico", Conjugation::Third},
    {"duco", Conjugation::Third},
    {"facio", Conjugation::ThirdMixed},
}};

// Future participles that are not the supine's: morior, mortuus, moriturus.
struct FutureStem {
  std::string_view present;
  std::string_view stem;  // what takes -urus
  bool supineToo;         // the supine's stays beside it as the less usual (naturus)
};
// Matched as a compound's present ends, the first that fits: morior before orior. (ruo is
// left out: struo, construo end so too.)
constexpr std::array<FutureStem, 7> kFutureStems = {{
    {"morior", "moritur", false},
    {"orior", "oritur", false},
    {"nascor", "nascitur", true},
    {"pario", "paritur", false},
    {"fruor", "fruitur", false},
    {"agnosco", "agnoscitur", false},
    {"seco", "secatur", false},
}};

// Older forms beside the usual ones of a tense of one verb: ausim, the old subjunctive of
// audeo that texts keep.
struct OlderForms {
  std::string_view present;
  MoodTense tense;
  std::array<std::string_view, kPersonNumbers.size()> forms;  // s1..p3; empty: none
};
constexpr std::array<OlderForms, 1> kOlderForms = {{
    {"audeo", {Mood::Subjunctive, Tense::Present}, {"ausim", "ausis", "ausit", "", "", "ausint"}},
}};

// Perfect-only verbs with imperatives: memini, memento, mementote.
struct PerfectImperative {
  std::string_view perfect;
  std::string_view singular;
  std::string_view plural;
};
constexpr std::array<PerfectImperative, 1> kPerfectImperatives = {{
    {"memini", "memento", "mementote"},
}};

// What is left of a compound's part before the model's part; none where it does not end so.
std::optional<std::string> prefixOf(std::string_view part, std::string_view model) {
  if (model.empty() || !part.ends_with(model)) return std::nullopt;
  return std::string(part.substr(0, part.size() - model.size()));
}

bool isVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

FormSlot slotOf(FormSystem system, FormStem stem, std::optional<NominalKind> kind,
                std::optional<Voice> voice) {
  FormSlot slot;
  slot.system = system;
  slot.stem = stem;
  slot.nominal = kind;
  slot.voice = voice;
  return slot;
}

std::string prefixed(const CompoundPrefixes& prefixes, FormStem stem, std::string_view form,
                     IrregularModel model) {
  std::string prefix = stem == FormStem::Present   ? prefixes.present
                       : stem == FormStem::Perfect ? prefixes.perfect.value_or("")
                                                   : prefixes.supine.value_or("");
  if (model == IrregularModel::Sum && stem == FormStem::Present && !form.empty() &&
      isVowel(form.front()) && prefix.ends_with(kVowelPrefix)) {
    prefix += 'd';
  }
  std::string text = prefix;
  for (const char c : form) text += c == '_' ? ' ' : c;
  return text;
}

// The forms of one table row, person by person; a row's alternatives come after its usual
// form.
struct RowCell {
  std::optional<PersonNumber> person;  // none for a nominal row
  std::vector<std::string> forms;
};

std::vector<RowCell> cellsOf(std::string_view forms, bool nominal) {
  std::vector<RowCell> cells;
  std::size_t person = 0;
  std::size_t start = 0;
  while (start <= forms.size()) {
    const std::size_t end = std::min(forms.find(' ', start), forms.size());
    const std::string_view cell = forms.substr(start, end - start);
    start = end + 1;
    if (cell.empty()) continue;
    RowCell row;
    if (!nominal && person < kPersonNumbers.size()) row.person = kPersonNumbers[person++];
    if (cell != kNoForm) {
      std::size_t from = 0;
      while (from <= cell.size()) {
        const std::size_t bar = std::min(cell.find('|', from), cell.size());
        row.forms.emplace_back(cell.substr(from, bar - from));
        from = bar + 1;
      }
    }
    cells.push_back(std::move(row));
  }
  return cells;
}

class IrregularBuilder {
 public:
  IrregularBuilder(const VerbEntry& entry, const ModelTable& table, const ParadigmTables& tables,
                   const EndingChoice& endings, Periphrases periphrases)
      : entry_(entry),
        table_(table),
        tables_(tables),
        endings_(endings),
        periphrases_(periphrases),
        prefixes_(compoundPrefixes(entry)) {}

  Paradigm build() {
    const Paradigm regular = regularSystems();
    Paradigm result;
    addRows(result, [](std::string_view tag) { return tag[0] == 'a' || tag[0] == 'p'; });
    for (const Form& form : regular.forms()) {
      if (form.slot.system == FormSystem::Perfect && form.slot.stem == FormStem::Perfect) {
        result.add(form.slot, form.text);
      }
    }
    addRows(result, [](std::string_view tag) { return tag[0] == 'c' || tag[0] == 'k'; });
    for (const Form& form : regular.forms()) {
      if (form.slot.system == FormSystem::Perfect && form.slot.stem == FormStem::Supine) {
        result.add(form.slot, form.text);
      }
    }
    addRows(result, [](std::string_view tag) {
      return tag == "inf" || tag == "infp" || tag == "ger" || tag == "ptc" || tag == "gdv";
    });
    for (const Form& form : regular.forms()) {
      if (form.slot.system == FormSystem::Nominal && form.slot.stem == FormStem::Perfect) {
        result.add(form.slot, form.text);
      }
    }
    addRows(result, [](std::string_view tag) { return tag == "cinf"; });
    for (const Form& form : regular.forms()) {
      if (form.slot.system == FormSystem::Nominal && form.slot.stem == FormStem::Supine) {
        result.add(form.slot, form.text);
      }
    }
    addRows(result, [](std::string_view tag) { return tag == "fpt" || tag == "finf"; });
    if (periphrases_ == Periphrases::Included) addPeriphrastics(result);
    return result;
  }

 private:
  // The perfect and supine systems, as any verb's with these parts.
  Paradigm regularSystems() const {
    VerbParts parts = entry_.parts;
    // The third part of sum and possum is a future participle, which the table declines.
    if (table_.model == IrregularModel::Sum || table_.model == IrregularModel::Possum) {
      parts.supine.clear();
    }
    parts.conjugation = Conjugation::Third;  // any class: its present forms are not kept
    VerbState verb;
    setVerb(verb, parts, endings_);
    return buildParadigm(verb, tables_, endings_, periphrases_);
  }

  template <typename Wanted>
  void addRows(Paradigm& paradigm, Wanted wanted) const {
    std::string_view rows = table_.rows;
    while (!rows.empty()) {
      const std::size_t end = std::min(rows.find('\n'), rows.size());
      const std::string_view line = rows.substr(0, end);
      rows.remove_prefix(std::min(end + 1, rows.size()));
      const std::size_t blank = line.find(' ');
      if (blank == std::string_view::npos) continue;
      const std::string_view tag = line.substr(0, blank);
      if (wanted(tag)) addRow(paradigm, tag, line.substr(blank + 1));
    }
  }

  void addRow(Paradigm& paradigm, std::string_view tag, std::string_view forms) const {
    const bool finite = tag.size() == 2 && tag[1] >= '0' && tag[1] <= '6';
    FormSlot slot;
    FormStem stem = FormStem::Present;
    bool syncopated = false;
    int tense = finite ? tag[1] - '0' : 0;
    if (finite && (tag[0] == 'a' || tag[0] == 'p')) {
      slot.system = FormSystem::Present;
      slot.tense = kPresentSystemTenses[static_cast<std::size_t>(tense)];
      slot.voice = tag[0] == 'a' ? Voice::Active : Voice::Passive;
    } else if (finite) {
      slot.system = FormSystem::Perfect;
      stem = tag[0] == 'c' ? FormStem::Perfect : FormStem::Present;
      syncopated = tag[0] == 'c';
      slot.tense = kPerfectSystemTenses[static_cast<std::size_t>(tense)];
      slot.voice = Voice::Active;
    } else if (tag == "inf" || tag == "infp") {
      slot = slotOf(FormSystem::Nominal, FormStem::Present, NominalKind::PresentInfinitive,
                    tag == "inf" ? Voice::Active : Voice::Passive);
    } else if (tag == "ger" || tag == "ptc" || tag == "gdv") {
      slot = slotOf(FormSystem::Nominal, FormStem::Present,
                    tag == "ger"   ? NominalKind::Gerund
                    : tag == "ptc" ? NominalKind::PresentParticiple
                                   : NominalKind::Gerundive,
                    std::nullopt);
    } else if (tag == "cinf") {
      stem = FormStem::Perfect;
      syncopated = true;
      slot = slotOf(FormSystem::Nominal, stem, NominalKind::PerfectInfinitive, std::nullopt);
    } else {
      stem = FormStem::Supine;
      slot = slotOf(FormSystem::Nominal, stem,
                    tag == "fpt" ? NominalKind::FutureParticiple : NominalKind::FutureInfinitive,
                    std::nullopt);
    }
    // Forms on a part the compound lacks (a perfect it does not have) are not its.
    if (stem == FormStem::Perfect && !prefixes_.perfect) return;
    if (stem == FormStem::Supine && !prefixes_.supine) return;
    // A contracted form on the perfect prefix stands as the perfect's own stem does.
    slot.stem = tag[0] == 'k' ? FormStem::Perfect : stem;
    slot.syncopated = syncopated;
    for (const RowCell& cell : cellsOf(forms, !finite)) {
      for (std::size_t f = 0; f < cell.forms.size(); ++f) {
        FormSlot formSlot = slot;
        if (cell.person) {
          formSlot.person = cell.person->person;
          formSlot.number = cell.person->number;
        }
        if (f > 0) formSlot.variant = EndingVariant::Alternative;
        std::string text = prefixed(prefixes_, stem, cell.forms[f], table_.model);
        endingVariant(formSlot, text);
        formSlot.theoretical = impersonalPassive(formSlot);
        paradigm.add(formSlot, text);
      }
    }
  }

  // eo itself goes nowhere in the passive but in the third person singular (itur, ibatur:
  // "one goes"); its compounds that take an object (adeo, transeo) have it all.
  bool impersonalPassive(const FormSlot& slot) const {
    return table_.model == IrregularModel::Eo && prefixes_.present.empty() &&
           slot.system == FormSystem::Present && slot.voice == Voice::Passive &&
           (!slot.is({Person::Third, Number::Singular}) || slot.tense->mood == Mood::Imperative);
  }

  // The -ris/-re and -erunt/-ere pairs, as the regular verbs have them.
  void endingVariant(FormSlot& slot, std::string& text) const {
    if (slot.variant != EndingVariant::None || slot.nominal) return;
    const PersonNumber person = {*slot.person, *slot.number};
    if (slot.system == FormSystem::Present && slot.voice == Voice::Passive &&
        hasPassiveTail(*slot.tense, Voice::Passive, person) && text.ends_with("ris")) {
      if (endings_.passiveTail == PassiveTail::Re) {
        text.replace(text.size() - 3, 3, "re");
        slot.variant = EndingVariant::Re;
      } else {
        slot.variant = EndingVariant::Ris;
      }
    } else if (slot.system == FormSystem::Perfect && hasPerfectPluralChoice(*slot.tense, person) &&
               text.ends_with("erunt")) {
      if (endings_.perfectPlural == PerfectPlural::Ere) {
        text.replace(text.size() - 5, 5, "ere");
        slot.variant = EndingVariant::Ere;
      } else {
        slot.variant = EndingVariant::Erunt;
      }
    }
  }

  // The periphrastic conjugations on the future participle and the gerundive the verb has.
  void addPeriphrastics(Paradigm& paradigm) const {
    std::string future;
    std::string gerundive;
    for (const Form& form : paradigm.forms()) {
      const std::string head = form.text.substr(0, form.text.find(','));
      if (form.slot.nominal == NominalKind::FutureParticiple && future.empty()) future = head;
      if (form.slot.nominal == NominalKind::Gerundive && gerundive.empty()) gerundive = head;
    }
    for (const MoodTense& tense : kPeriphrasticTenses) {
      for (const auto& [head, voice, stem] :
           {std::tuple{future, Voice::Active, FormStem::Supine},
            std::tuple{gerundive, Voice::Passive, FormStem::Present}}) {
        if (head.empty()) continue;
        FormSlot slot = slotOf(FormSystem::Periphrastic, stem, std::nullopt, voice);
        slot.tense = tense;
        slot.person = Person::First;
        slot.number = Number::Singular;
        slot.gender = Gender::Masculine;
        paradigm.add(slot, head + " " + periphrasticAuxiliary(tables_, tense));
      }
    }
  }

  const VerbEntry& entry_;
  const ModelTable& table_;
  const ParadigmTables& tables_;
  const EndingChoice& endings_;
  Periphrases periphrases_;
  CompoundPrefixes prefixes_;
};

// A copy of the paradigm with each form passed through amend (which may drop it).
template <typename Amend>
Paradigm amended(const Paradigm& paradigm, Amend amend) {
  Paradigm result;
  for (const Form& form : paradigm.forms()) {
    for (const Form& made : amend(form)) result.add(made.slot, made.text);
  }
  return result;
}

bool semideponent(const VerbState& verb) {
  return verb.voice == VerbVoice::Active && verb.perfectForm.empty() && !verb.supineForm.empty();
}

// A form the tables build for a voice the verb lacks: a deponent's present infinitive in -re,
// a semideponent's present-system passive.
bool theoretical(const VerbState& verb, const FormSlot& slot) {
  if (verb.voice == VerbVoice::Deponent) {
    return slot.nominal == NominalKind::PresentInfinitive && slot.voice == Voice::Passive;
  }
  if (!semideponent(verb)) return false;
  const bool presentPassive = slot.system == FormSystem::Present && slot.voice == Voice::Passive;
  const bool passiveInfinitive =
      slot.nominal == NominalKind::PresentInfinitive && slot.voice == Voice::Passive;
  return presentPassive || passiveInfinitive;
}

// What sets a regular verb's forms apart from the screens' paradigm.
struct Amendments {
  bool shortImperative = false;  // dic beside dice
  std::string futureFrom;        // the future participle's stem the supine gives (mortuur)
  std::string futureTo;          // and the one it takes instead (moritur)
  bool futureFromToo = false;    // the supine's stays beside it as the less usual (naturus)
  const OlderForms* oldForms = nullptr;
  const PerfectImperative* imperative = nullptr;

  bool any() const { return shortImperative || !futureFrom.empty() || oldForms || imperative; }
};

Amendments amendmentsOf(const VerbState& verb) {
  Amendments amendments;
  const std::string& present = verb.presentForm;
  amendments.shortImperative = std::any_of(
      kShortImperatives.begin(), kShortImperatives.end(), [&](const ShortImperative& s) {
        return present.ends_with(s.present) && verb.conjugation == s.conjugation;
      });
  if (!verb.supineForm.empty()) {
    for (const FutureStem& f : kFutureStems) {
      if (!present.ends_with(f.present)) continue;
      const std::string prefix = present.substr(0, present.size() - f.present.size());
      amendments.futureFrom = futureParticiple(verb);
      amendments.futureFrom.resize(amendments.futureFrom.size() - 3);  // "amaturus " - "us "
      amendments.futureTo = prefix + std::string(f.stem);
      amendments.futureFromToo = f.supineToo;
      break;
    }
  }
  for (const OlderForms& o : kOlderForms) {
    if (present == o.present) amendments.oldForms = &o;
  }
  for (const PerfectImperative& p : kPerfectImperatives) {
    if (present.empty() && verb.perfectForm.ends_with(p.perfect)) amendments.imperative = &p;
  }
  return amendments;
}

// The forms a form of the paradigm stands for once amended: itself, marked theoretical where
// it is, and an older form beside it or its usual form before it.
std::vector<Form> amendedForm(const Amendments& amendments, const VerbState& verb,
                              const Form& form) {
  std::vector<Form> made;
  made.reserve(2);
  made.push_back(form);
  FormSlot& slot = made.front().slot;
  std::string& text = made.front().text;
  slot.theoretical = theoretical(verb, slot);
  if (amendments.shortImperative && slot.system == FormSystem::Present &&
      slot.tense == MoodTense{Mood::Imperative, Tense::Present} && slot.voice == Voice::Active &&
      slot.is({Person::Second, Number::Singular}) && text.ends_with("e")) {
    Form older = made.front();
    older.slot.variant = EndingVariant::Older;
    text.pop_back();
    made.push_back(older);
  }
  const OlderForms* oldForms = amendments.oldForms;
  if (oldForms && slot.system == FormSystem::Present && slot.voice == Voice::Active &&
      slot.tense == oldForms->tense) {
    const std::string_view oldForm =
        oldForms->forms[indexIn(kPersonNumbers, {*slot.person, *slot.number})];
    if (!oldForm.empty()) {
      Form old = made.front();
      old.slot.variant = EndingVariant::Older;
      old.text = oldForm;
      made.push_back(old);
    }
  }
  const bool future = slot.nominal == NominalKind::FutureParticiple ||
                      slot.nominal == NominalKind::FutureInfinitive ||
                      slot.nominal == NominalKind::FuturePerfectInfinitive ||
                      (slot.system == FormSystem::Periphrastic && slot.stem == FormStem::Supine);
  const std::string& from = amendments.futureFrom;
  if (future && !from.empty() && text.starts_with(from)) {
    if (amendments.futureFromToo) {
      Form usual = made.front();
      usual.text.replace(0, from.size(), amendments.futureTo);
      made.front().slot.variant = EndingVariant::Alternative;
      return std::vector<Form>{usual, made.front()};
    }
    text.replace(0, from.size(), amendments.futureTo);
  }
  return made;
}

// memento, mementote: on the perfect, with the prefix of a compound.
void addPerfectImperatives(Paradigm& paradigm, const VerbState& verb,
                           const PerfectImperative& imperative) {
  const std::string prefix =
      verb.perfectForm.substr(0, verb.perfectForm.size() - imperative.perfect.size());
  for (const auto& [number, form] : {std::pair{Number::Singular, imperative.singular},
                                     std::pair{Number::Plural, imperative.plural}}) {
    FormSlot slot = slotOf(FormSystem::Perfect, FormStem::Perfect, std::nullopt, Voice::Active);
    slot.tense = kPerfectImperative;
    slot.person = Person::Second;
    slot.number = number;
    paradigm.add(slot, prefix + std::string(form));
  }
}

Paradigm regularForms(const VerbEntry& entry, const ParadigmTables& tables,
                      const EndingChoice& endings, Periphrases periphrases) {
  VerbState verb;
  setVerb(verb, entry.parts, endings);
  Paradigm paradigm = buildParadigm(verb, tables, endings, periphrases);
  const Amendments amendments = amendmentsOf(verb);
  const bool marked = verb.voice == VerbVoice::Deponent || semideponent(verb);
  if (!amendments.any()) {
    // Most verbs: the screens' paradigm as it is, with the theoretical forms marked.
    Paradigm same = paradigm;
    if (marked) same.markEach([&](FormSlot& slot) { slot.theoretical = theoretical(verb, slot); });
    return same;
  }
  Paradigm result =
      amended(paradigm, [&](const Form& form) { return amendedForm(amendments, verb, form); });
  if (amendments.imperative) addPerfectImperatives(result, verb, *amendments.imperative);
  return result;
}

}  // namespace

VerbParts modelParts(IrregularModel model) {
  const ModelTable* table = tableOf(model);
  if (!table) return {};
  return {std::string(table->present), std::string(table->perfect), std::string(table->supine),
          Conjugation::None};
}

std::vector<std::string> presentsOfOlderForm(std::string_view word) {
  std::vector<std::string> presents;
  for (const OlderForms& o : kOlderForms) {
    if (std::find(o.forms.begin(), o.forms.end(), word) != o.forms.end() && !word.empty()) {
      presents.emplace_back(o.present);
    }
  }
  return presents;
}

Paradigm buildVerbForms(const VerbEntry& entry, const ParadigmTables& tables,
                        const EndingChoice& endings, Periphrases periphrases) {
  const ModelTable* table = tableOf(entry.irregular);
  Paradigm paradigm = table ? IrregularBuilder(entry, *table, tables, endings, periphrases).build()
                            : regularForms(entry, tables, endings, periphrases);
  if (!entry.impersonal) return paradigm;
  return amended(paradigm, [](const Form& form) {
    const bool kept = form.slot.nominal || form.slot.system == FormSystem::Periphrastic ||
                      form.slot.person == Person::Third;
    return kept ? std::vector<Form>{form} : std::vector<Form>{};
  });
}

CompoundPrefixes compoundPrefixes(const VerbEntry& entry) {
  const ModelTable* table = tableOf(entry.irregular);
  if (!table) return {};
  const VerbParts& parts = entry.parts;
  CompoundPrefixes prefixes;
  prefixes.present = prefixOf(parts.present, table->present).value_or("");
  prefixes.perfect = parts.perfect.empty() ? std::optional<std::string>(prefixes.present)
                                           : prefixOf(parts.perfect, table->perfect);
  prefixes.supine = prefixOf(parts.supine, table->supine);
  return prefixes;
}

}  // namespace nivoru
