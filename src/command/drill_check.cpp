// SPDX-License-Identifier: GPL-2.0-or-later
// The checker: an answer compared with every right form of an item in the analysis's spelling,
// and where it is wrong, the part of it that differs from the nearest right form.
#include <algorithm>
#include <utility>

#include "command/drill.h"
#include "command/latin_text.h"
#include "command/word_reading.h"
#include "text/codec.h"

namespace nivoru::command::drill {
namespace {

// No form is longer than this; what comes after it in an answer is not compared.
constexpr std::size_t kLongestAnswer = 400;
constexpr std::size_t kShownAnswer = 80;

// A word as written and folded letter by letter, with the bytes each folded byte came from,
// so that a part of the folded word can be shown as the person wrote it.
struct Spelled {
  std::string written;  // UTF-8
  std::string folded;
  std::vector<std::pair<std::size_t, std::size_t>> from;  // [begin, end) in written
};

Spelled spelled(std::string written) {
  Spelled word{std::move(written), {}, {}};
  const std::string& text = word.written;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = at;
    const auto code = decodeUtf8At(text, at);
    if (!code) ++at;  // splitText gives UTF-8: never so
    // The combining marks after a letter are part of it.
    std::size_t end = at;
    for (std::size_t next = end; next < text.size(); end = next) {
      const auto mark = decodeUtf8At(text, next);
      if (!mark || !isCombiningMark(*mark)) break;
    }
    if (!code || !isCombiningMark(*code)) {
      const std::string piece = text.substr(start, at - start);
      // A character that is no Latin letter stays as it is, and matches no form.
      for (const char c : foldWord(piece).value_or(piece)) {
        word.folded += c;
        word.from.emplace_back(start, end);
      }
    }
    at = end;
  }
  return word;
}

std::vector<Spelled> spelledWords(const std::string& utf8) {
  std::vector<Spelled> words;
  for (TextWord& word : splitText(utf8)) words.push_back(spelled(std::move(word.written)));
  return words;
}

std::string joined(const std::vector<Spelled>& words, std::size_t first = 0, bool folded = false) {
  std::string text;
  for (std::size_t i = first; i < words.size(); ++i) {
    if (i > first) text += ' ';
    text += folded ? words[i].folded : words[i].written;
  }
  return text;
}

// The common beginning and end of two texts, which do not overlap.
std::pair<std::size_t, std::size_t> common(const std::string& a, const std::string& b) {
  std::size_t prefix = 0;
  while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
         a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) {
    ++suffix;
  }
  return {prefix, suffix};
}

// The written bytes of the folded bytes [from, to).
std::string part(const Spelled& word, std::size_t from, std::size_t to) {
  if (from >= to) return {};
  const std::size_t begin = word.from[from].first;
  return word.written.substr(begin, word.from[to - 1].second - begin);
}

// Where one word differs from the right one. The ending, as the tables give it, is what
// follows the stem the right form is built on: the part when the common beginning holds the
// whole stem (-eris for -ereris). The stem, when the common end holds the whole ending. Else
// the whole word.
Difference wordDifference(const Spelled& answer, const Spelled& right,
                          const std::vector<std::string>& stems) {
  const std::size_t n = answer.folded.size();
  const std::size_t m = right.folded.size();
  const auto [prefix, suffix] = common(answer.folded, right.folded);
  if (prefix == 0 && suffix == 0) return {Part::Form, answer.written, right.written};
  std::size_t stem = 0;
  for (const std::string& s : stems) {
    if (right.folded.starts_with(s)) stem = std::max(stem, s.size());
  }
  // A form not built on a stem of the verb's parts (es, fers, it): what differs after the
  // common beginning, or before the common end.
  if (stem == 0 && prefix > 0) {
    return {Part::Ending, part(answer, prefix, n), part(right, prefix, m)};
  }
  if (stem == 0) return {Part::Stem, part(answer, 0, n - suffix), part(right, 0, m - suffix)};
  if (prefix >= stem) return {Part::Ending, part(answer, stem, n), part(right, stem, m)};
  if (suffix >= m - stem) {
    return {Part::Stem, part(answer, 0, n - (m - stem)), part(right, 0, stem)};
  }
  return {Part::StemAndEnding, answer.written, right.written};
}

std::vector<Difference> differences(const std::vector<Spelled>& answer, const RightForm& form,
                                    const std::vector<std::string>& stems) {
  const std::vector<Spelled> right = spelledWords(form.text);
  const bool compound = form.shape == RightForm::Shape::Compound;
  std::vector<Difference> found;
  if (answer.size() == right.size()) {
    for (std::size_t i = 0; i < answer.size(); ++i) {
      if (answer[i].folded == right[i].folded) continue;
      if (i == 0) {
        found.push_back(wordDifference(answer[i], right[i], stems));
      } else {
        // After a participle comes sum; after a citation's head, its endings.
        found.push_back(
            {compound ? Part::Auxiliary : Part::Ending, answer[i].written, right[i].written});
      }
    }
    if (found.size() <= 2) return found;
  } else if (compound && answer.size() == 1) {
    // The participle alone, right or with a wrong stem or ending; or another form altogether
    // (ceperant for capti essent).
    if (answer[0].folded != right[0].folded) {
      const Difference participle = wordDifference(answer[0], right[0], stems);
      if (participle.part == Part::Form || participle.part == Part::StemAndEnding) {
        return {{Part::Form, answer[0].written, form.text}};
      }
      found.push_back(participle);
    }
    found.push_back({Part::Auxiliary, "", joined(right, 1)});
    return found;
  }
  return {{Part::Form, joined(answer), form.text}};
}

// The answer as the checker reads it: UTF-8 (a text that is not is Latin-1), blanks around
// it dropped, no longer than any form can be.
std::string readable(const std::string& answer) {
  std::string utf8 = wellFormedUtf8(answer) ? answer : latin1AsUtf8(answer);
  if (utf8.size() > kLongestAnswer) {
    std::size_t end = kLongestAnswer;
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    utf8.resize(end);
  }
  // Any blank is a blank, so that the answer is shown as one line.
  for (char& c : utf8) {
    if (c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') c = ' ';
  }
  const std::size_t first = utf8.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return utf8.substr(first, utf8.find_last_not_of(' ') - first + 1);
}

}  // namespace

const char* partName(Part part) {
  switch (part) {
    case Part::Ending: return "la terminación";
    case Part::Stem: return "el tema";
    case Part::StemAndEnding: return "el tema y la terminación";
    case Part::Auxiliary: return "el auxiliar";
    case Part::Form: return "la forma";
  }
  return "";
}

Verdict check(const Item& item, const std::string& answer) {
  Verdict verdict;
  const std::string text = readable(answer);
  verdict.answer = printableUtf8(text, kShownAnswer);
  for (const RightForm& form : item.forms) {
    if (form.listed) verdict.forms.push_back(form.text);
  }
  const std::vector<Spelled> words = spelledWords(text);
  std::vector<std::string> folded;
  folded.reserve(words.size());
  for (const Spelled& word : words) folded.push_back(word.folded);
  const auto same = [&](const RightForm& form) { return form.words == folded; };
  verdict.right = !folded.empty() && std::any_of(item.forms.begin(), item.forms.end(), same);
  if (verdict.right || item.forms.empty()) return verdict;
  // The nearest right form: the most letters in common at the beginning and the end.
  const std::string written = joined(words, 0, true);
  const RightForm* nearest = &item.forms.front();
  std::size_t best = 0;
  for (const RightForm& form : item.forms) {
    std::string spelling;
    for (const std::string& word : form.words) {
      if (!spelling.empty()) spelling += ' ';
      spelling += word;
    }
    const auto [prefix, suffix] = common(written, spelling);
    if (prefix + suffix > best) {
      best = prefix + suffix;
      nearest = &form;
    }
  }
  verdict.differences = differences(words, *nearest, item.stems);
  for (Difference& difference : verdict.differences) {
    difference.written = printableUtf8(difference.written, kShownAnswer);
  }
  return verdict;
}

}  // namespace nivoru::command::drill
