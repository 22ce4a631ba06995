// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "command/drill.h"

// Coming back to mistakes: a Leitner box for each verb and slot asked, rounds that draw the
// low boxes more often, and what a round ends with. Values and pure functions: the state
// file is drill_state.h's, and the same seed gives the same round.
namespace nivoru::command::drill {

inline constexpr int kLastBox = 5;
inline constexpr std::size_t kRoundLength = 10;

// The box of each slot asked so far: 1 after a wrong answer, one up (to 5) after a right one.
// A slot never asked has none, and is drawn as one in box 1.
class Boxes {
 public:
  int boxOf(const Item& item) const;  // 0 for none
  void record(const Item& item, bool right);
  bool empty() const { return boxes_.empty(); }

  // As the state file keeps them: a first line "nivoru-practica 1", then one line a slot,
  // its box, its verb and its fields separated by tabs ("2\tcapio, cepi, captum\tperfecto,...").
  std::string text() const;
  // The boxes of such a text; none when it is not one, with the number of the first line
  // that is wrong.
  static std::optional<Boxes> parse(std::string_view text, std::size_t& badLine);

 private:
  std::map<std::pair<std::string, std::string>, int> boxes_;  // by verb and fields
};

// The round: up to kRoundLength different items, each drawn in proportion to its share and to
// 16, 8, 4, 2 or 1 as its box is 1 to 5. Only the items in box 1 once asked (the last answer
// was wrong) with onlyMistakes.
std::vector<std::size_t> drawRound(const std::vector<Item>& items, const Boxes& boxes,
                                   std::uint64_t seed, bool onlyMistakes,
                                   std::size_t length = kRoundLength);

struct Summary {
  std::size_t asked = 0;
  std::size_t right = 0;
  std::vector<std::string> review;  // the slots answered wrong, each once, in their order
};
// "8 de 10; repasa: pluscuamperfecto de subjuntivo pasivo".
std::string summaryText(const Summary& summary);

// One round as it is answered: the terminal and the page both go through it.
class Session {
 public:
  Session(std::vector<Item> items, Boxes boxes, std::uint64_t seed, bool onlyMistakes);

  bool finished() const { return next_ >= round_.size(); }
  std::size_t position() const { return next_; }  // the current prompt's, from 0
  std::size_t length() const { return round_.size(); }
  const Item& current() const { return items_[round_[next_]]; }
  const std::vector<Item>& items() const { return items_; }

  // Checks the answer to the current prompt, moves its box and goes on to the next.
  Verdict answer(const std::string& text);
  // Ends the round before its last prompt.
  void stop();

  Summary summary() const;
  const Boxes& boxes() const { return boxes_; }

 private:
  std::vector<Item> items_;
  Boxes boxes_;
  std::vector<std::size_t> round_;
  std::size_t next_ = 0;
  std::vector<std::pair<std::size_t, bool>> answered_;  // item, right
};

}  // namespace nivoru::command::drill
