// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/paradigm.h"
#include "engine/paradigm_tables.h"

// What the output formats share: the fields of one form, one meaning each, and the quoting
// and widths of the texts they are written in.
namespace nivoru::command {

inline constexpr std::size_t kFieldCount = 14;
inline constexpr std::array<const char*, kFieldCount> kFieldNames = {
    "sistema", "modo",     "tiempo",    "voz",     "persona", "numero", "genero",
    "caso",    "variante", "sincopada", "teorica", "leyenda", "forma",  "unimorph"};
inline constexpr std::size_t kCaptionField = 11;
inline constexpr std::size_t kFormField = 12;
inline constexpr std::size_t kColumnGap = 2;

// The fields of one form, in UTF-8: one meaning each, then the screen's caption, the form
// and its UniMorph features.
std::array<std::string, kFieldCount> fieldsOf(const Form& form, const ParadigmTables& tables);

// One CSV record (RFC 4180 quoting), with its line end.
void appendCsvRow(std::string& text, const std::vector<std::string>& fields);

// A JSON string, quotes included; appended to a text, or as a text of its own.
void appendJsonString(std::string& text, std::string_view utf8);
std::string jsonString(const std::string& utf8);
// The fields of a form as JSON members, after those given before them: all, or those from
// first to before last; one field as a member.
void appendJsonFields(std::string& text, const std::array<std::string, kFieldCount>& fields,
                      std::size_t first = 0, std::size_t last = kFieldCount);
void appendJsonField(std::string& text, std::size_t field, std::string_view value);

// Characters, not bytes: every text here is UTF-8.
std::size_t widthOf(const std::string& utf8);
// The text with blanks after it up to the width.
std::string padded(const std::string& utf8, std::size_t width);

}  // namespace nivoru::command
