// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminfo_expansion.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>
#include <vector>

namespace nivoru {
namespace {

// Past the part of a condition that is not taken: to just after the matching "%e" (when
// `stopAtElse`) or "%;".
std::size_t skipBranch(std::string_view capability, std::size_t i, bool stopAtElse) {
  int depth = 0;
  while (i < capability.size()) {
    if (capability[i] != '%' || i + 1 >= capability.size()) {
      ++i;
      continue;
    }
    const char op = capability[i + 1];
    i += 2;
    if (op == '?') {
      ++depth;
    } else if (op == ';') {
      if (depth == 0) return i;
      --depth;
    } else if (op == 'e' && depth == 0 && stopAtElse) {
      return i;
    }
  }
  return i;
}

bool isBinary(char op) {
  return std::string_view("+-*/m&|^=<>AO").find(op) != std::string_view::npos;
}

// Wrapped as the machine's words wrap: a terminfo entry is outside input, and no number it
// holds may overflow (INT_MIN / -1 would stop the program).
int wrapped(long long value) {
  return static_cast<int>(static_cast<unsigned int>(static_cast<unsigned long long>(value)));
}

int applyBinary(char op, int a, int b) {
  const long long x = a;
  const long long y = b;
  switch (op) {
    case '+': return wrapped(x + y);
    case '-': return wrapped(x - y);
    case '*': return wrapped(x * y);
    case '/': return b == 0 ? 0 : wrapped(x / y);
    case 'm': return b == 0 ? 0 : wrapped(x % y);
    case '&': return a & b;
    case '|': return a | b;
    case '^': return a ^ b;
    case '=': return a == b ? 1 : 0;
    case '<': return a < b ? 1 : 0;
    case '>': return a > b ? 1 : 0;
    case 'A': return (a != 0 && b != 0) ? 1 : 0;
    case 'O': return (a != 0 || b != 0) ? 1 : 0;
    default: return 0;
  }
}

// tparm's machine: nine parameters, a stack, 52 variables (a..z, A..Z), and the capability
// read from left to right. A malformed string gives what it gives, never a fault: a missing
// operand is 0, an unknown operation is skipped.
class Expansion {
 public:
  Expansion(std::string_view capability, std::initializer_list<int> parameters)
      : capability_(capability) {
    std::size_t count = 0;
    for (const int value : parameters) {
      if (count < parameters_.size()) parameters_[count++] = value;
    }
  }

  std::string run() {
    const std::size_t n = capability_.size();
    while (i_ < n) {
      const char c = capability_[i_++];
      if (c == '$' && i_ < n && capability_[i_] == '<') {
        const std::size_t close = capability_.find('>', i_);
        if (close != std::string_view::npos) {
          i_ = close + 1;
          continue;
        }
      }
      if (c != '%') {
        out_ += c;
        continue;
      }
      if (i_ >= n) break;
      operation(capability_[i_++]);
    }
    return std::move(out_);
  }

 private:
  // The operation after a '%', whose letter is just behind i_.
  void operation(char op) {
    if (isBinary(op)) {
      const int b = pop();
      const int a = pop();
      stack_.push_back(applyBinary(op, a, b));
      return;
    }
    switch (op) {
      case '%': out_ += '%'; break;
      case 'c': out_ += static_cast<char>(pop()); break;
      case 'i':
        parameters_[0] = wrapped(parameters_[0] + 1LL);
        parameters_[1] = wrapped(parameters_[1] + 1LL);
        break;
      case 'p': pushParameter(); break;
      case 'P': storeVariable(); break;
      case 'g': pushVariable(); break;
      case '\'': pushCharacter(); break;
      case '{': pushNumber(); break;
      case 'l':
        pop();
        stack_.push_back(0);
        break;
      case '!': stack_.push_back(pop() == 0 ? 1 : 0); break;
      case '~': stack_.push_back(~pop()); break;
      case '?':
      case ';': break;
      case 't':
        if (pop() == 0) i_ = skipBranch(capability_, i_, true);
        break;
      case 'e': i_ = skipBranch(capability_, i_, false); break;
      default: printNumber(); break;
    }
  }

  int pop() {
    if (stack_.empty()) return 0;
    const int value = stack_.back();
    stack_.pop_back();
    return value;
  }

  int* variable(char name) {
    if (name >= 'a' && name <= 'z') return &variables_[static_cast<std::size_t>(name - 'a')];
    if (name >= 'A' && name <= 'Z') return &variables_[static_cast<std::size_t>(26 + name - 'A')];
    return nullptr;
  }

  bool more() const { return i_ < capability_.size(); }

  // %p1..%p9
  void pushParameter() {
    if (more() && capability_[i_] >= '1' && capability_[i_] <= '9') {
      stack_.push_back(parameters_[static_cast<std::size_t>(capability_[i_] - '1')]);
    }
    ++i_;
  }

  // %Pa
  void storeVariable() {
    if (more()) {
      if (int* v = variable(capability_[i_])) *v = pop();
    }
    ++i_;
  }

  // %ga
  void pushVariable() {
    if (more()) {
      const int* v = variable(capability_[i_]);
      stack_.push_back(v != nullptr ? *v : 0);
    }
    ++i_;
  }

  // %'c'
  void pushCharacter() {
    if (more()) stack_.push_back(static_cast<unsigned char>(capability_[i_]));
    i_ += 2;
  }

  // %{nn}
  void pushNumber() {
    int value = 0;
    while (more() && capability_[i_] >= '0' && capability_[i_] <= '9') {
      value = wrapped(10LL * value + (capability_[i_++] - '0'));
    }
    if (more() && capability_[i_] == '}') ++i_;
    stack_.push_back(value);
  }

  // A printf conversion: [:][flags][width][.precision](d|o|x|X|s), starting at the letter
  // just read; %s prints the number as %d does, anything else prints nothing.
  void printNumber() {
    const std::size_t n = capability_.size();
    std::string format = "%";
    std::size_t j = i_ - 1;
    if (j < n && capability_[j] == ':') ++j;
    while (j < n &&
           std::string_view("-+# 0123456789.").find(capability_[j]) != std::string_view::npos) {
      format += capability_[j++];
    }
    if (j >= n) {
      i_ = j;
      return;
    }
    char conversion = capability_[j++];
    i_ = j;
    if (conversion == 's') {
      conversion = 'd';
    } else if (std::string_view("doxX").find(conversion) == std::string_view::npos) {
      return;
    }
    format += conversion;
    std::array<char, 64> buffer{};
    const int written = std::snprintf(buffer.data(), buffer.size(), format.c_str(), pop());
    if (written > 0) {
      out_.append(buffer.data(), std::min(static_cast<std::size_t>(written), buffer.size() - 1));
    }
  }

  std::string_view capability_;
  std::size_t i_ = 0;
  std::array<int, 9> parameters_{};
  std::vector<int> stack_;
  std::array<int, 52> variables_{};
  std::string out_;
};

}  // namespace

std::string expandTerminfo(std::string_view capability, std::initializer_list<int> parameters) {
  return Expansion(capability, parameters).run();
}

}  // namespace nivoru
