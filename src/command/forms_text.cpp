// SPDX-License-Identifier: GPL-2.0-or-later
// The sheet as text: the tables laid out as the screens lay them out, for an 80-column
// terminal.
#include <algorithm>
#include <cstddef>

#include "command/forms_fields.h"
#include "command/forms_sheet.h"

namespace nivoru::command {
namespace {

constexpr std::size_t kLineWidth = 80;
constexpr std::size_t kLabelWidth = 4;  // "s1" and two blanks

void writeLine(std::ostream& out, std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  out << line << '\n';
}

// Person rows under tense captions. Columns are as wide as their longest text; those that do
// not fit in one terminal line go on in a band below.
void writeGrid(std::ostream& out, const std::vector<SheetColumn>& columns, const Sheet& sheet) {
  std::size_t first = 0;
  while (first < columns.size()) {
    std::vector<std::size_t> widths;
    std::size_t used = kLabelWidth;
    std::size_t last = first;
    for (; last < columns.size(); ++last) {
      std::size_t width = widthOf(columns[last].caption);
      for (const SheetCell& cell : columns[last].cells) width = std::max(width, widthOf(cell.text));
      width += kColumnGap;
      if (last > first && used + width > kLineWidth + kColumnGap) break;
      widths.push_back(width);
      used += width;
    }
    if (first > 0) out << '\n';
    std::string line(kLabelWidth, ' ');
    for (std::size_t c = first; c < last; ++c) {
      line += padded(columns[c].caption, widths[c - first]);
    }
    writeLine(out, line);
    for (std::size_t row = 0; row < sheet.persons.size(); ++row) {
      line = padded(sheet.persons[row], kLabelWidth);
      for (std::size_t c = first; c < last; ++c) {
        line += padded(columns[c].cells[row].text, widths[c - first]);
      }
      writeLine(out, line);
    }
    first = last;
  }
}

// The present system's voices each under their caption; the perfect's tables each after a
// blank line, the active one under the section's heading alone.
void writeGrids(std::ostream& out, const SheetSection& section, const Sheet& sheet) {
  const bool present = section.system == SheetSystem::Present;
  if (section.headingInText) out << '\n' << section.heading << '\n';
  for (const PersonGrid& grid : std::get<std::vector<PersonGrid>>(section.body)) {
    out << '\n';
    if (grid.captionInText) out << grid.caption << (present ? "\n" : "\n\n");
    for (std::size_t run = 0; run < grid.runs.size(); ++run) {
      if (run > 0) out << '\n';
      writeGrid(out, grid.runs[run], sheet);
    }
  }
}

// Verbal nouns and verbal adjectives in two columns, as on the screen.
void writeNominal(std::ostream& out, const SheetSection& section) {
  constexpr std::size_t kNounColumn = 37;
  constexpr std::size_t kAdjectiveColumn = 53;
  const auto& list = std::get<NominalList>(section.body);
  out << '\n'
      << padded(section.heading, kNounColumn)
      << padded(list.columns[0], kAdjectiveColumn - kNounColumn) << list.columns[1] << '\n';
  for (const NominalGroup& group : list.groups) {
    out << "\n    " << group.caption << ":\n";
    for (const NominalRow& row : group.rows) {
      const std::string caption = "      " + row.caption;
      const std::size_t column = row.adjective ? kAdjectiveColumn : kNounColumn;
      writeLine(out, padded(padded(caption, kNounColumn - 1) + " ", column) + row.form.text);
      if (row.apartAfter) out << '\n';
    }
  }
}

void writePeriphrastic(std::ostream& out, const SheetSection& section) {
  const auto& table = std::get<PeriphrasticTable>(section.body);
  // The screen's columns (24 and 50), wider where a form needs it; the last is not padded.
  constexpr std::size_t kCaptionWidth = 23;
  std::vector<std::size_t> widths(table.columns.size(), 26);
  for (const PeriphrasticRow& row : table.rows) {
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
      if (!row.cells[c].missing) {
        widths[c] = std::max(widths[c], widthOf(row.cells[c].text) + kColumnGap);
      }
    }
  }
  const auto cellText = [&](std::size_t c, const std::string& text) {
    return c + 1 < widths.size() ? padded(text, widths[c]) : text;
  };
  out << '\n' << section.heading << "\n\n";
  std::string line(kCaptionWidth, ' ');
  for (std::size_t c = 0; c < table.columns.size(); ++c) line += cellText(c, table.columns[c]);
  writeLine(out, line);
  for (const PeriphrasticRow& row : table.rows) {
    if (row.apartBefore) out << '\n';
    line = padded("      " + row.caption, kCaptionWidth);
    for (std::size_t c = 0; c < row.cells.size(); ++c) line += cellText(c, row.cells[c].text);
    writeLine(out, line);
  }
}

}  // namespace

void writeSheetText(std::ostream& out, const Sheet& sheet) {
  writeLine(out, sheet.header);
  for (const SheetSection& section : sheet.sections) {
    switch (section.system) {
      case SheetSystem::Present:
      case SheetSystem::Perfect: writeGrids(out, section, sheet); break;
      case SheetSystem::Nominal: writeNominal(out, section); break;
      case SheetSystem::Periphrastic: writePeriphrastic(out, section); break;
    }
  }
}

}  // namespace nivoru::command
