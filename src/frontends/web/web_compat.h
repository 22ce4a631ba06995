// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Debian's emscripten ships a C++ library from before std::bit_cast; the compiler has the
// builtin it is made of, which also checks the sizes and that both types are trivially
// copyable. Included ahead of every file of the web build.
#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
