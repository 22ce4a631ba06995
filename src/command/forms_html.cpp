// SPDX-License-Identifier: GPL-2.0-or-later
// The sheet as an HTML fragment for the web page to insert, print and read aloud: real tables
// with captions and header cells, the Latin marked as Latin so that a voice reads it as such.
#include <cstddef>
#include <string>

#include "command/forms_sheet.h"

namespace nivoru::command {
namespace {

const char* systemClass(SheetSystem system) {
  switch (system) {
    case SheetSystem::Present: return "presente";
    case SheetSystem::Perfect: return "perfecto";
    case SheetSystem::Nominal: return "nominales";
    case SheetSystem::Periphrastic: return "perifrasticas";
  }
  return "";
}

// A form, in Latin, or "-" where there is none (no Latin: no lang).
std::string formCell(const SheetCell& cell) {
  if (cell.missing) return "<td class=\"sin-forma\">" + escapedHtml(cell.text) + "</td>";
  return std::string(cell.theoretical ? "<td lang=\"la\" class=\"teorica\">" : "<td lang=\"la\">") +
         escapedHtml(cell.text) + "</td>";
}

std::string columnHead(const std::string& caption) {
  return "<th scope=\"col\">" + escapedHtml(caption) + "</th>";
}

std::string rowHead(const std::string& caption) {
  return "<th scope=\"row\">" + escapedHtml(caption) + "</th>";
}

// One table a grid: the runs the text sets apart side by side, the imperatives last.
void writePersonTable(std::ostream& out, const PersonGrid& grid, const Sheet& sheet) {
  out << "<table class=\"formas personas\">\n<caption>" << escapedHtml(grid.caption)
      << "</caption>\n<thead><tr><td></td>";
  for (const auto& run : grid.runs) {
    for (const SheetColumn& column : run) out << columnHead(column.caption);
  }
  out << "</tr></thead>\n<tbody>\n";
  for (std::size_t row = 0; row < sheet.persons.size(); ++row) {
    out << "<tr>" << rowHead(sheet.persons[row]);
    for (const auto& run : grid.runs) {
      for (const SheetColumn& column : run) out << formCell(column.cells[row]);
    }
    out << "</tr>\n";
  }
  out << "</tbody>\n</table>\n";
}

// A table for each part the nominal forms are built on, nouns and adjectives in two columns;
// a row's other column is empty.
void writeNominalTables(std::ostream& out, const NominalList& list) {
  for (const NominalGroup& group : list.groups) {
    out << "<table class=\"formas nominales\">\n<caption>" << escapedHtml(group.caption)
        << "</caption>\n<thead><tr><td></td>" << columnHead(list.columns[0])
        << columnHead(list.columns[1]) << "</tr></thead>\n<tbody>\n";
    for (const NominalRow& row : group.rows) {
      const std::string form = formCell(row.form);
      out << "<tr>" << rowHead(row.caption)
          << (row.adjective ? "<td></td>" + form : form + "<td></td>") << "</tr>\n";
      if (row.apartAfter && &row != &group.rows.back()) out << "</tbody>\n<tbody>\n";
    }
    out << "</tbody>\n</table>\n";
  }
}

// The tenses in rows, the present system's and the perfect's in two bodies.
void writePeriphrasticTable(std::ostream& out, const PeriphrasticTable& table) {
  out << "<table class=\"formas perifrasticas\">\n<thead><tr><td></td>";
  for (const std::string& column : table.columns) out << columnHead(column);
  out << "</tr></thead>\n<tbody>\n";
  for (const PeriphrasticRow& row : table.rows) {
    if (row.apartBefore && &row != &table.rows.front()) out << "</tbody>\n<tbody>\n";
    out << "<tr>" << rowHead(row.caption);
    for (const SheetCell& cell : row.cells) out << formCell(cell);
    out << "</tr>\n";
  }
  out << "</tbody>\n</table>\n";
}

// The parts as a dictionary lists them, and what kind of verb they make.
void writeHeader(std::ostream& out, const Sheet& sheet) {
  out << "<header>\n<h1 lang=\"la\">" << escapedHtml(sheet.name) << "</h1>\n";
  std::string kind;
  if (!sheet.irregular.empty()) {
    kind = "Irregular, como <span lang=\"la\">" + escapedHtml(sheet.irregular) + "</span>";
  } else if (!sheet.verbClass.empty()) {
    kind = "Conjugación " + escapedHtml(sheet.verbClass);
  }
  if (sheet.deponent) kind += kind.empty() ? "Deponente" : ", deponente";
  if (!kind.empty()) out << "<p class=\"clase\">" << kind << "</p>\n";
  out << "</header>\n";
}

}  // namespace

std::string escapedHtml(const std::string& utf8) {
  std::string text;
  text.reserve(utf8.size());
  for (const char c : utf8) {
    switch (c) {
      case '&': text += "&amp;"; break;
      case '<': text += "&lt;"; break;
      case '>': text += "&gt;"; break;
      case '"': text += "&quot;"; break;
      case '\'': text += "&#39;"; break;
      default: text += c;
    }
  }
  return text;
}

void writeSheetHtml(std::ostream& out, const Sheet& sheet) {
  out << "<article class=\"hoja\" lang=\"es\">\n";
  writeHeader(out, sheet);
  for (const SheetSection& section : sheet.sections) {
    out << "<section class=\"sistema " << systemClass(section.system) << "\">\n<h2>"
        << escapedHtml(section.heading) << "</h2>\n";
    if (const auto* grids = std::get_if<std::vector<PersonGrid>>(&section.body)) {
      for (const PersonGrid& grid : *grids) writePersonTable(out, grid, sheet);
    } else if (const auto* list = std::get_if<NominalList>(&section.body)) {
      writeNominalTables(out, *list);
    } else {
      writePeriphrasticTable(out, std::get<PeriphrasticTable>(section.body));
    }
    out << "</section>\n";
  }
  out << "</article>\n";
}

}  // namespace nivoru::command
