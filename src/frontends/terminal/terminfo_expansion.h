// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace nivoru {

// Expands a terminfo string with its numeric parameters, as tparm does (stack operations,
// conditions, %i, printf-style numbers); padding ("$<5>") is dropped, only slow terminals need
// it.
std::string expandTerminfo(std::string_view capability, std::initializer_list<int> parameters);

}  // namespace nivoru
