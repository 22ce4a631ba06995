// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "screen/display.h"
#include "widgets/program.h"

namespace nivoru {

// A verb named in a link, the way the web page keeps it after '#' in its address:
// "ejemplo=amo" for one of the examples, "verbo=capio,cepi,captum&conjugacion=3m" for any
// other (a deponent has two parts, present and participle; "conjugacion" only where the
// class question asks, 3m being the third mixed class). The parts are UTF-8, percent-encoded.

// The link of the verb now entered; empty when there is none.
std::string verbLink(const VerbState& verb);

// What a link asks the program to do at start-up: the keys a person would press on the
// menus to enter that verb, or, for a link that names none, why (one line, UTF-8). An empty
// fragment asks for nothing.
struct LinkedKeys {
  std::vector<Key> keys;
  std::string problem;
};

// `program` must be as a run starts (no verb yet): its main menu decides which item leads
// to the verb. Its menu lines are overwritten.
LinkedKeys keysForVerbLink(std::string_view fragment, Program& program);

}  // namespace nivoru
