// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/drill_round.h"

#include <algorithm>

#include "text/codec.h"

namespace nivoru::command::drill {
namespace {

// Keeps how well each verb and slot is known, turns that record into text and back, and runs one
// round of questions on it. A Session draws its round once, when it is made, from the boxes it is
// given. Each answer is then checked, moves a box, is logged and steps on to the next prompt, and
// the summary is counted from that log. Answers therefore change the boxes but not the round under
// way. current() and answer() index the round without a check, so finished() has to be false
// before either is called.
constexpr std::string_view kHeader = "nivoru-practica 1";

// SplitMix64: the same numbers from a seed on every platform, which the standard library's
// distributions do not promise.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    // The step is odd, so the state passes through all 2^64 values before one comes back; the
    // unsigned sums and products wrap by definition.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};

// Box 0, a slot not asked yet, is clamped to 1 and weighs the same: with a share of 3, boxes 0 and
// 1 give 48 and box 4 gives 2 * 3 = 6.
std::uint64_t weightOf(const Item& item, int box) {
  const int from = std::clamp(box, 1, kLastBox);
  return (std::uint64_t{16} >> (from - 1)) * item.share;
}

// A field of the file: UTF-8 without tabs or control characters, never empty.
bool goodField(std::string_view field) {
  if (field.empty() || !wellFormedUtf8(field)) return false;
  // Without the cast, a signed char would make the bytes of an accented letter negative, hence
  // below 0x20, and the field would be refused.
  return std::none_of(field.begin(), field.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

}  // namespace

int Boxes::boxOf(const Item& item) const {
  const auto found = boxes_.find({item.verbName, item.key});
  return found == boxes_.end() ? 0 : found->second;
}

void Boxes::record(const Item& item, bool right) {
  // A slot not in the map enters as 0, so a first right answer puts it in box 2 and a first wrong
  // one in box 1.
  int& box = boxes_[{item.verbName, item.key}];
  box = right ? std::min(std::max(box, 1) + 1, kLastBox) : 1;
}

std::string Boxes::text() const {
  std::string text(kHeader);
  text += '\n';
  for (const auto& [slot, box] : boxes_) {
    // One digit holds a box only while kLastBox is at most 9; parse expects a tab right after it.
    text += static_cast<char>('0' + box);
    text += '\t';
    text += slot.first;
    text += '\t';
    text += slot.second;
    text += '\n';
  }
  return text;
}

std::optional<Boxes> Boxes::parse(std::string_view text, std::size_t& badLine) {
  Boxes boxes;
  badLine = 0;
  bool header = false;
  for (std::size_t number = 1; !text.empty(); ++number) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    badLine = number;
    if (!header) {
      if (line != kHeader) return std::nullopt;
      header = true;
      continue;
    }
    const std::size_t tab = line.find('\t');
    const std::size_t second = tab == std::string_view::npos ? tab : line.find('\t', tab + 1);
    if (line.size() < 2 || tab != 1 || line[0] < '1' || line[0] > '0' + kLastBox ||
        second == std::string_view::npos) {
      return std::nullopt;
    }
    const std::string_view verb = line.substr(2, second - 2);
    // A third tab would stay in here, and goodField refuses it as a control character.
    const std::string_view fields = line.substr(second + 1);
    if (!goodField(verb) || !goodField(fields)) return std::nullopt;
    boxes.boxes_[{std::string(verb), std::string(fields)}] = line[0] - '0';
  }
  if (!header) return std::nullopt;  // an empty file is none the program wrote
  badLine = 0;
  return boxes;
}

std::vector<std::size_t> drawRound(const std::vector<Item>& items, const Boxes& boxes,
                                   std::uint64_t seed, bool onlyMistakes, std::size_t length) {
  std::vector<std::size_t> left;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // A slot never asked has box 0, not 1, so onlyMistakes leaves it out.
    if (!onlyMistakes || boxes.boxOf(items[i]) == 1) left.push_back(i);
  }
  Random random(seed);
  std::vector<std::size_t> round;
  while (round.size() < length && !left.empty()) {
    std::uint64_t total = 0;
    for (const std::size_t i : left) total += weightOf(items[i], boxes.boxOf(items[i]));
    if (total == 0) break;  // nothing left with a share in the draw
    std::uint64_t drawn = random.next() % total;
    auto chosen = left.begin();
    // Walks the weights until the drawn number falls inside one: with 16, 8 and 1 (total 25), a
    // draw of 20 passes the first, becomes 4 and takes the second. As drawn starts below total,
    // the walk ends before left does.
    for (;; ++chosen) {
      const std::uint64_t weight = weightOf(items[*chosen], boxes.boxOf(items[*chosen]));
      if (drawn < weight) break;
      drawn -= weight;
    }
    round.push_back(*chosen);
    left.erase(chosen);
  }
  return round;
}

std::string summaryText(const Summary& summary) {
  if (summary.asked == 0) return "Ninguna respuesta.";
  std::string text = std::to_string(summary.right) + " de " + std::to_string(summary.asked);
  if (summary.review.empty()) return text + "; nada que repasar";
  text += "; repasa: ";
  for (std::size_t i = 0; i < summary.review.size(); ++i) {
    if (i > 0) text += ", ";
    text += summary.review[i];
  }
  return text;
}

Session::Session(std::vector<Item> items, Boxes boxes, std::uint64_t seed, bool onlyMistakes)
    : items_(std::move(items)), boxes_(std::move(boxes)) {
  // Uses the members, since the parameters have been moved from by now.
  round_ = drawRound(items_, boxes_, seed, onlyMistakes);
}

Verdict Session::answer(const std::string& text) {
  const std::size_t item = round_[next_];
  Verdict verdict = check(items_[item], text);
  boxes_.record(items_[item], verdict.right);
  answered_.emplace_back(item, verdict.right);
  ++next_;
  return verdict;
}

void Session::stop() {
  // Drops the current prompt and those after it, so length() becomes the number answered and
  // finished() turns true.
  round_.erase(round_.begin() + static_cast<std::ptrdiff_t>(next_), round_.end());
}

Summary Session::summary() const {
  Summary summary;
  const bool severalVerbs = std::any_of(items_.begin(), items_.end(), [&](const Item& item) {
    return item.verb != items_.front().verb;
  });
  for (const auto& [item, right] : answered_) {
    ++summary.asked;
    if (right) {
      ++summary.right;
      continue;
    }
    std::string review = items_[item].review;
    if (severalVerbs) review += " (" + items_[item].present + ")";
    // Different items can share one review text, which is listed once, where it first went wrong.
    if (std::find(summary.review.begin(), summary.review.end(), review) == summary.review.end()) {
      summary.review.push_back(std::move(review));
    }
  }
  return summary;
}

}  // namespace nivoru::command::drill
