// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// A function the caller keeps, passed down and called without a copy or an allocation, as
// std::function makes for each call that takes one: the analysis passes its tests of a word
// to each verb that might be it, and each declined form through them.
namespace nivoru {

template <typename Result, typename... Arguments>
class Call {
 public:
  template <typename Function>
  Call(const Function& function)  // NOLINT(google-explicit-constructor): a lambda is one
      : function_(&function), call_([](const void* f, Arguments... arguments) -> Result {
          return (*static_cast<const Function*>(f))(arguments...);
        }) {}
  Result operator()(Arguments... arguments) const { return call_(function_, arguments...); }

 private:
  const void* function_;
  Result (*call_)(const void*, Arguments...);
};

}  // namespace nivoru
