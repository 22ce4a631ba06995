// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "core/program.h"
#include "screen/display.h"

namespace nivoru {

// A verb named in a link, the way the web page keeps it after '#' in its address:
// "ejemplo=amo" for one of the examples, "verbo=capio,cepi,captum&conjugacion=3m" for any
// other (a deponent has two parts, present and participle; "conjugacion" only where the
// class question asks, 3m being the third mixed class). The parts are UTF-8, percent-encoded.

// The link of the verb now entered; empty when there is none.
std::string verbLink(const VerbState& verb);

// Enters the verb a link names, as choosing it among the examples or typing its parts would
// have entered it. Returns why a link names no verb (one line, UTF-8), or nothing when it
// names one or asks for nothing (an empty fragment).
std::string enterLinkedVerb(std::string_view fragment, Program& program);

}  // namespace nivoru
