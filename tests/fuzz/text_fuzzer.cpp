// SPDX-License-Identifier: GPL-2.0-or-later
// Reads the fuzzer's bytes as a text the way the analysis will: split into words, each folded,
// its enclitics tried off, its stems looked up and its endings declined. Checks that every
// word is shown as UTF-8, that the lines only grow, and that a folded word holds only the
// letters forms are compared in.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "command/word_reading.h"
#include "engine/declension.h"
#include "lexicon/lexicon.h"
#include "text/codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t lines = 1;
  for (const char c : text) lines += c == '\n' ? 1 : 0;
  std::size_t previousLine = 1;
  for (const nivoru::command::TextWord& word : nivoru::command::splitText(text)) {
    if (word.written.empty() || word.line < previousLine || word.line > lines) std::abort();
    previousLine = word.line;
    if (!nivoru::wellFormedUtf8(word.written)) std::abort();
    const auto folded = nivoru::command::foldWord(word.written);
    if (!folded) continue;
    if (folded->empty()) std::abort();
    for (const char c : *folded) {
      if (c < 'a' || c > 'z' || c == 'j' || c == 'v') std::abort();
    }
    for (const auto& split : nivoru::command::encliticSplits(*folded)) {
      if (split.word.size() < 2) std::abort();
    }
    nivoru::lexicon::findByPresent(*folded);
    nivoru::lexicon::findByStem(nivoru::lexicon::Stem::Perfect, *folded);
    nivoru::declension::declinePresentParticiple(*folded);
    nivoru::declension::declineGerund(*folded);
    nivoru::declension::syncopatedVariants(*folded, "isti", *folded);
  }
  return 0;
}
