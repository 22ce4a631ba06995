// SPDX-License-Identifier: GPL-2.0-or-later
#include "cli/help.h"

#include <algorithm>
#include <array>

namespace nivoru::cli {
namespace {

constexpr std::size_t kWidth = 80;
constexpr std::size_t kIndent = 2;
constexpr std::size_t kGap = 2;
// A list with a term wider than this has every text on the lines below its term, indented.
constexpr std::size_t kWidestTerm = 40;
constexpr std::size_t kTextBelowIndent = 6;

// Characters, not bytes: the texts are UTF-8.
std::size_t widthOf(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Builds a text front to back, piece after piece (gcc 12 sees overlaps that are not there in
// the temporaries of a + b + c).
template <typename... Pieces>
void append(std::string& out, const Pieces&... pieces) {
  ((out += pieces), ...);
}

std::string blanks(std::size_t count) { return std::string(count, ' '); }

// The text in lines of at most `width` characters, broken at blanks.
std::vector<std::string> wrapped(std::string_view text, std::size_t width) {
  std::vector<std::string> lines(1);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    std::string& line = lines.back();
    if (!line.empty() && widthOf(line) + 1 + widthOf(word) > width) {
      lines.emplace_back(word);
    } else {
      if (!line.empty()) line += ' ';
      line += word;
    }
    start = end + 1;
  }
  return lines;
}

void writeList(std::string& out, std::string_view title, const std::vector<HelpEntry>& entries) {
  append(out, "\n", title, ":\n");
  std::size_t widest = 0;
  for (const HelpEntry& entry : entries) widest = std::max(widest, widthOf(entry.term));
  const bool below = widest > kWidestTerm;
  const std::size_t column = below ? kTextBelowIndent : kIndent + widest + kGap;
  for (const HelpEntry& entry : entries) {
    const std::size_t termEnd = kIndent + widthOf(entry.term);
    append(out, blanks(kIndent), entry.term);
    if (below || entry.text.empty()) out += '\n';
    if (entry.text.empty()) continue;
    const std::vector<std::string> lines = wrapped(entry.text, kWidth - column);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const bool besideTerm = i == 0 && !below;
      append(out, blanks(besideTerm ? column - termEnd : column), lines[i], "\n");
    }
  }
}

std::string optionTerm(const Option& option) {
  std::string term;
  if (option.shortName != '\0') {
    append(term, "-", std::string_view(&option.shortName, 1), ", ");
  } else {
    term = blanks(4);
  }
  append(term, "--", option.name);
  if (option.takesValue()) append(term, " ", option.valueName);
  return term;
}

}  // namespace

std::string helpText(std::string_view program, std::span<const Option> options, const Help& help) {
  std::string out;
  for (std::size_t i = 0; i < help.usages.size(); ++i) {
    append(out, i == 0 ? "Uso: " : "  o:  ", program, " ", help.usages[i], "\n");
  }
  out += help.description;

  // The program's options, then the two every program has.
  std::vector<const Option*> shown;
  for (const Option& option : options) shown.push_back(&option);
  shown.push_back(&kHelpOption);
  shown.push_back(&kVersionOption);
  std::vector<std::string> terms;
  terms.reserve(shown.size());
  std::vector<HelpEntry> entries;
  for (const Option* option : shown) {
    terms.push_back(optionTerm(*option));
    entries.push_back({terms.back(), option->help});
  }
  writeList(out, "Opciones", entries);

  for (const HelpSection& section : help.sections) writeList(out, section.title, section.entries);
  writeList(out, "Estado de salida", help.exitStatuses);
  writeList(out, "Ejemplos", help.examples);
  append(out, "\nMás información: man ", help.manPage, "\n");
  return out;
}

}  // namespace nivoru::cli
