// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The percent-encoding of an address's fragment, for the verb links.
namespace nivoru {

// Every byte but the unreserved letters, digits and -._~ as %XX.
std::string percentEncoded(std::string_view bytes);

// The UTF-8 text of a percent-encoded piece, or nothing when an escape is broken or the bytes
// are no UTF-8.
std::optional<std::string> percentDecoded(std::string_view piece);

}  // namespace nivoru
