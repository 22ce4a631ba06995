// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/main_menu.h"
#include "core/program.h"
#include "screen/display.h"

namespace nivoru {

// A verb named in a link, the way the web page keeps it after '#' in its address:
// "ejemplo=amo" for one of the examples, "verbo=capio,cepi,captum&conjugacion=3m" for any
// other (a deponent has two parts, present and participle; "conjugacion" only where the
// class question asks, 3m being the third mixed class). The parts are UTF-8, percent-encoded.

// The link of the verb now entered; empty when there is none.
std::string verbLink(const VerbState& verb);

// What a link asks for beyond its verb: a screen of the verb to open first
// ("pantalla=perfecto"; presente, nominales and perifrasis are the others).
struct LinkedVerb {
  std::string problem;  // why the link names no verb (one line, UTF-8), or nothing
  std::optional<MenuAction> screen;
};

// Enters the verb a link names, as choosing it among the examples or typing its parts would
// have entered it. A link with a problem enters nothing; an empty fragment asks for nothing.
LinkedVerb enterLinkedVerb(std::string_view fragment, Program& program);

}  // namespace nivoru
