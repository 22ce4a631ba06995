// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/forms_sheet.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "engine/conjugation.h"
#include "engine/paradigm.h"
#include "text/codec.h"

namespace nivoru::command {
namespace {

// Turns a verb's computed paradigm into the sections of a sheet: captions and cells with no
// layout, for a writer to set. sheetOf fills the head of the sheet and then calls one builder a
// section; the present and nominal builders run only once it has seen that the paradigm has such
// forms, while the perfect and periphrastic ones decide for themselves and return nullopt when the
// verb has none. Each builder looks its forms up by tense, person, voice or stem, and a lookup
// that gives null ends here as a cell marked missing.
SheetCell cellOf(const Form* form) {
  if (!form) return {kNoForm, true, false};
  return {toUtf8(form->text), false, form->slot.theoretical};
}

// A column of a grid: a tense caption over the forms of the six persons.
template <typename FormOf>
SheetColumn tenseColumn(const ParadigmTables& tables, const MoodTense& tense, FormOf formOf) {
  SheetColumn column{toUtf8(tables.tenseCaption(tense)), {}};
  // Row i is kPersonNumbers[i] in each column, the same order in which sheetOf fills the person
  // labels; the writers pair the two by index alone.
  for (std::size_t row = 0; row < kPersonNumbers.size(); ++row) {
    column.cells[row] = cellOf(formOf(kPersonNumbers[row]));
  }
  return column;
}

bool hasPresentVoice(const Paradigm& paradigm, Voice voice) {
  return std::any_of(paradigm.forms().begin(), paradigm.forms().end(), [&](const Form& form) {
    return form.slot.system == FormSystem::Present && form.slot.voice == voice;
  });
}

SheetSection presentSection(const VerbForms& forms, const ParadigmTables& tables) {
  const bool deponent = forms.verb.voice == VerbVoice::Deponent;
  const bool irregular = forms.irregular != IrregularModel::None;
  // The body is set to the grid alternative at once, since std::get below and in the text writer
  // throws on any other.
  SheetSection section{SheetSystem::Present, {}, true, std::vector<PersonGrid>{}};
  if (irregular) {
    section.heading =
        "Tema de presente irregular (como " + std::string(modelParts(forms.irregular).present) +
        "), formas " +
        (hasPresentVoice(forms.paradigm, Voice::Passive) ? "activas y pasivas." : "activas.");
  } else {
    section.heading = toUtf8(presentSystemHeading(forms.verb));
  }
  auto& grids = std::get<std::vector<PersonGrid>>(section.body);
  for (const Voice voice : kVoices) {
    // A deponent such as sequor gets the passive grid alone.
    if (deponent && voice == Voice::Active) continue;
    // An irregular verb loses the grid of a voice it has no present forms in, by the same test
    // that ends its heading in "activas." or "activas y pasivas."; a regular verb's voices are not
    // tested.
    if (irregular && !hasPresentVoice(forms.paradigm, voice)) continue;
    PersonGrid grid{voice == Voice::Active ? "Activa" : "Pasiva", true, {}};
    // The tenses a page of the screen shows first, then the imperatives.
    for (const bool imperatives : {false, true}) {
      // Run 0 takes the other tenses and run 1 the imperatives. The reference is taken anew on
      // each pass because the second emplace_back may move the first run.
      std::vector<SheetColumn>& run = grid.runs.emplace_back();
      for (const MoodTense& tense : kPresentSystemTenses) {
        if ((tense.mood == Mood::Imperative) != imperatives) continue;
        run.push_back(tenseColumn(tables, tense, [&](PersonNumber person) {
          return forms.paradigm.presentSystem(tense, person, voice);
        }));
      }
    }
    grids.push_back(std::move(grid));
  }
  return section;
}

// memento, mementote
const Form* perfectImperative(const Paradigm& paradigm, PersonNumber person) {
  // A plain search through the forms; the pointer returned points into the paradigm. A person
  // without the form gives null, which the column shows as "-".
  for (const Form& form : paradigm.forms()) {
    if (form.slot.system == FormSystem::Perfect && form.slot.tense == kPerfectImperative &&
        form.slot.is(person)) {
      return &form;
    }
  }
  return nullptr;
}

// formOf(tense, person) gives a form of a perfect-system tense.
template <typename FormOf>
std::vector<SheetColumn> perfectColumns(const ParadigmTables& tables, FormOf formOf) {
  std::vector<SheetColumn> columns;
  // One place more than the tenses, for the imperative column perfectSection may add to the active
  // grid.
  columns.reserve(kPerfectSystemTenses.size() + 1);
  for (const MoodTense& tense : kPerfectSystemTenses) {
    columns.push_back(
        tenseColumn(tables, tense, [&](PersonNumber person) { return formOf(tense, person); }));
  }
  return columns;
}

std::optional<SheetSection> perfectSection(const VerbForms& forms, const ParadigmTables& tables) {
  const Paradigm& paradigm = forms.paradigm;
  const bool active = paradigm.has(FormSystem::Perfect, FormStem::Perfect);
  // This one form, first tense and first person in the masculine, stands for the whole
  // periphrasis: if it is null no gender gets a grid. Its slot also tells below whether the
  // captions say passive.
  const Form* panel =
      paradigm.perfectPeriphrasis(kPerfectSystemTenses[0], Gender::Masculine, kPersonNumbers[0]);
  // With both, as for amo, the active grid comes before those of the genders; a deponent has the
  // periphrasis alone; with neither there is no section.
  if (!active && !panel) return std::nullopt;
  SheetSection section{SheetSystem::Perfect, "Tema de perfecto", active, std::vector<PersonGrid>{}};
  // An irregular verb, or one without active perfect forms, keeps the plain "Tema de perfecto".
  if (active && forms.irregular == IrregularModel::None) {
    section.heading = perfectSystemHeading(forms.verb);
  }
  auto& grids = std::get<std::vector<PersonGrid>>(section.body);
  if (active) {
    std::vector<SheetColumn> columns =
        perfectColumns(tables, [&](const MoodTense& tense, PersonNumber person) {
          return paradigm.perfectSystem(tense, person);
        });
    const auto imperative = [&](PersonNumber person) {
      return perfectImperative(paradigm, person);
    };
    // The second person singular decides for the column: with memento present it is added last,
    // and persons without a form show "-".
    if (imperative({Person::Second, Number::Singular})) {
      columns.push_back(tenseColumn(tables, kPerfectImperative, imperative));
    }
    PersonGrid& grid = grids.emplace_back(PersonGrid{"Activa", false, {}});
    grid.runs.push_back(std::move(columns));
  }
  if (!panel) return section;
  // A deponent's periphrasis is not marked passive, so voiceWord is given no voice for its
  // caption.
  const bool passive = panel->slot.voice == Voice::Passive;
  for (const Gender gender : kGenders) {
    PersonGrid& grid = grids.emplace_back();
    grid.caption = std::string("Perfecto") +
                   voiceWord(passive ? std::optional(Voice::Passive) : std::nullopt) + " (" +
                   toUtf8(genderCaption(gender)) + ")";
    grid.runs.push_back(perfectColumns(tables, [&](const MoodTense& tense, PersonNumber person) {
      return paradigm.perfectPeriphrasis(tense, gender, person);
    }));
  }
  return section;
}

SheetSection nominalSection(const VerbForms& forms, const ParadigmTables& tables) {
  NominalList list{{"Sustantivos", "Adjetivos"}, {}};
  for (const FormStem stem : {FormStem::Present, FormStem::Perfect, FormStem::Supine}) {
    const std::vector<const Form*> built = forms.paradigm.nominalForms(stem);
    // A part on which nothing is built leaves no caption over an empty group.
    if (built.empty()) continue;
    NominalGroup& group =
        list.groups.emplace_back(NominalGroup{"Sobre el tema de " + toUtf8(stemCaption(stem)), {}});
    for (const Form* form : built) {
      // The size is read before this row goes in, so 2 marks the third row of the supine group,
      // and the gap falls after it. This rests on the order in which nominalForms lists the forms.
      // Each of them must have slot.nominal set, as it is dereferenced unchecked.
      group.rows.push_back({toUtf8(captionOf(tables, form->slot)) + voiceWord(form->slot.voice),
                            cellOf(form), isAdjective(*form->slot.nominal),
                            // The participles stand apart from the infinitives below them.
                            stem == FormStem::Supine && group.rows.size() == 2});
    }
  }
  return {SheetSystem::Nominal, "Formas nominales", true, std::move(list)};
}

std::optional<SheetSection> periphrasticSection(const VerbForms& forms,
                                                const ParadigmTables& tables) {
  const Paradigm& paradigm = forms.paradigm;
  std::vector<Voice> voices;
  // The active (future participle) before the passive (gerundive), as on the screen.
  if (paradigm.has(FormSystem::Periphrastic, FormStem::Supine)) voices.push_back(Voice::Active);
  if (paradigm.has(FormSystem::Periphrastic, FormStem::Present)) voices.push_back(Voice::Passive);
  if (voices.empty()) return std::nullopt;
  PeriphrasticTable table;
  // Column captions and the cells of each row both follow voices, so a cell's index is its
  // column's, even when the verb has only one of the two.
  for (const Voice voice : voices) table.columns.push_back(toUtf8(periphrasisCaption(voice)));
  for (const MoodTense& tense : kPeriphrasticTenses) {
    PeriphrasticRow& row = table.rows.emplace_back();
    row.caption = toUtf8(tables.tenseCaption(tense));
    for (const Voice voice : voices)
      row.cells.push_back(cellOf(paradigm.periphrastic(tense, voice)));
    // True for a single row, where the perfect-system tenses begin.
    row.apartBefore = tense == kPerfectSystemTenses[0];
  }
  return SheetSection{SheetSystem::Periphrastic, "Formas perifrásticas", true, std::move(table)};
}

}  // namespace

Sheet sheetOf(const VerbForms& forms, const ParadigmTables& tables) {
  Sheet sheet;
  sheet.header = toUtf8(buildHeader(forms.verb));
  sheet.name = verbName(forms.verb);
  // At most one of irregular and verbClass is filled: amo gets "1ª", a verb on the model of sum
  // gets "sum", and a regular verb without a present gets neither.
  if (forms.irregular != IrregularModel::None) {
    sheet.irregular = modelParts(forms.irregular).present;
  } else if (const ConjugationClass* row = conjugationClass(forms.verb.conjugation);
             row && !forms.verb.presentForm.empty()) {
    sheet.verbClass = row->ordinal;
  }
  sheet.deponent = forms.verb.voice == VerbVoice::Deponent;
  for (std::size_t row = 0; row < kPersonNumbers.size(); ++row) {
    sheet.persons[row] = toUtf8(tables.personLabel(kPersonNumbers[row]));
  }
  const Paradigm& paradigm = forms.paradigm;
  // The order of these calls is the order of the sections in the text, which goes through them as
  // they stand.
  if (paradigm.has(FormSystem::Present)) sheet.sections.push_back(presentSection(forms, tables));
  if (auto perfect = perfectSection(forms, tables)) sheet.sections.push_back(std::move(*perfect));
  if (paradigm.has(FormSystem::Nominal)) sheet.sections.push_back(nominalSection(forms, tables));
  if (auto periphrastic = periphrasticSection(forms, tables)) {
    sheet.sections.push_back(std::move(*periphrastic));
  }
  return sheet;
}

}  // namespace nivoru::command
