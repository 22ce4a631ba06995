// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nivoru {

// The principal parts of a link's "verbo=" value, already percent-decoded (UTF-8): parts are
// apart by a comma or by blanks ("capio,cepi", "capio, cepi", "capio cepi" and, where the
// address wrote the blank as '+', "capio+cepi" alike); an empty part between two commas is a
// part left out. Each part is one Latin word, spelt plain as nivoru-forms reads it: capitals,
// macrons and accents do not count (ÁMŌ is amo), æ and œ are ae and oe. A part with any other
// character (a digit, a sign, a letter of another alphabet) is refused, and why is the result
// instead: "«am1o» lleva «1», que ninguna palabra latina tiene".
std::variant<std::vector<std::string>, std::string> linkParts(std::string_view decoded);

}  // namespace nivoru
