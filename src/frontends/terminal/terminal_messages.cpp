// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_messages.h"

namespace nivoru {
namespace {

// Composes the Spanish notices as UTF-32 text, with the sizes and names that vary widened by
// ascii() and placed between fixed literals.
std::u32string ascii(std::string_view text) {
  std::u32string out;
  // The mask keeps the result within ASCII, so byte 0xE9 comes out as 0x69.
  for (const char c : text) out += static_cast<char32_t>(static_cast<unsigned char>(c) & 0x7F);
  return out;
}

}  // namespace

std::u32string tooSmallMessage(int columns, int rows) {
  return U"La terminal es demasiado pequeña: Nivoru necesita 80\u00A0×\u00A030 caracteres (ahora " +
         ascii(std::to_string(columns)) + U"\u00A0×\u00A0" + ascii(std::to_string(rows)) +
         U"). Agrándala o pulsa ESC para salir.";
}

std::u32string plainScreenNote(std::string_view codeset, std::string_view term, bool terminalsOwn) {
  if (terminalsOwn) {
    return U"Nivoru: esta terminal (" + ascii(term) +
           U") no muestra UTF-8, así que las líneas, flechas y letras que le faltan se vieron "
           U"sencillas.";
  }
  // ANSI_X3.4-1968 is what glibc's nl_langinfo calls plain ASCII; the familiar name is shown
  // instead, as it is when no name was given.
  const std::string_view name = codeset == "ANSI_X3.4-1968" || codeset.empty() ? "ASCII" : codeset;
  return U"Nivoru: la terminal no usa UTF-8 (usa " + ascii(name) +
         U"), así que las líneas, flechas y letras que le faltan se vieron sencillas; con "
         U"LANG=es_ES.UTF-8 se ven enteras.";
}

}  // namespace nivoru
