// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "command/forms_output.h"
#include "engine/grammar.h"
#include "engine/paradigm_tables.h"

// A verb's paradigm as a sheet: what the screens show, in the order they show it, with no
// layout. One walk over the paradigm makes it; the text and the HTML are two ways of setting
// it. Every text here is UTF-8.
namespace nivoru::command {

struct SheetCell {
  std::string text;  // the form, or "-" where the verb has none
  bool missing = false;
  bool theoretical = false;  // built by the tables, found in no text (gaudeor)
};

// A tense caption over the forms of the six persons.
struct SheetColumn {
  std::string caption;  // "Pres. ind."
  std::array<SheetCell, kPersonNumbers.size()> cells;
};

// Person rows under tense captions: a voice of the present system, the active perfect, a
// gender of the perfect's periphrasis.
struct PersonGrid {
  std::string caption;  // "Activa", "Pasiva", "Perfecto pasivo (masculino)"
  // The text sets the active perfect under the section's heading, without a caption.
  bool captionInText = true;
  // The columns in the runs the text sets apart: the imperatives after the other tenses.
  std::vector<std::vector<SheetColumn>> runs;
};

struct NominalRow {
  std::string caption;  // "Infinitivo presente activo"
  SheetCell form;       // "amare", "amandum, i, o, o"
  bool adjective = false;
  // The rows after this one stand apart (the supine's participles from its infinitives).
  bool apartAfter = false;
};

// The nominal forms built on one part.
struct NominalGroup {
  std::string caption;  // "Sobre el tema de presente"
  std::vector<NominalRow> rows;
};

struct NominalList {
  std::array<std::string, 2> columns;  // "Sustantivos", "Adjetivos"
  std::vector<NominalGroup> groups;
};

struct PeriphrasticRow {
  std::string caption;  // the tense: "Pres. ind."
  std::vector<SheetCell> cells;
  bool apartBefore = false;  // the first perfect-system tense
};

// The active and passive periphrastic conjugations, or the one the verb has.
struct PeriphrasticTable {
  std::vector<std::string> columns;  // "Perífrasis activas", "Perífrasis pasivas"
  std::vector<PeriphrasticRow> rows;
};

enum class SheetSystem { Present, Perfect, Nominal, Periphrastic };

struct SheetSection {
  SheetSystem system = SheetSystem::Present;
  std::string heading;  // "Tema de perfecto activo"
  // A deponent's perfect has only its periphrasis, which the text gives without a heading.
  bool headingInText = true;
  std::variant<std::vector<PersonGrid>, NominalList, PeriphrasticTable> body;
};

struct Sheet {
  std::string header;     // as the screens head their tables: "AMO   AMAVI   AMATUM"
  std::string name;       // "amo, amavi, amatum"
  std::string verbClass;  // "1ª", "3ª mixta"; empty without a present or for an irregular
  std::string irregular;  // the present of the model an irregular verb follows: "sum"
  bool deponent = false;
  std::array<std::string, kPersonNumbers.size()> persons;  // "s1" .. "p3"
  std::vector<SheetSection> sections;
};

Sheet sheetOf(const VerbForms& forms, const ParadigmTables& tables);

// The text: laid out for a terminal of 80 columns, as the screens show the tables.
void writeSheetText(std::ostream& out, const Sheet& sheet);

// An HTML fragment: one <article class="hoja" lang="es">, Latin marked lang="la", every text
// escaped, each table with its caption and header cells.
void writeSheetHtml(std::ostream& out, const Sheet& sheet);

// The text with & < > " ' as HTML writes them.
std::string escapedHtml(const std::string& utf8);

}  // namespace nivoru::command
