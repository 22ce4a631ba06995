// SPDX-License-Identifier: GPL-2.0-or-later
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "frontends/headless/headless_display.h"

namespace nivoru {
namespace {

constexpr char kUpperOrDigit[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr char kWordCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string readPage(std::string_view name) {
  std::ifstream in(std::string(NIVORU_SOURCE_DIR) + "/packaging/" + std::string(name) + ".1");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every key name a key script takes, and nothing else, is listed in nivoru-replay(1), as the
// upper-case words between the list's opening sentence and the sentence on other words.
TEST(ManualPagesTest, ReplayPageListsEveryKeyNameOfAKeyScript) {
  const std::string page = readPage("nivoru-replay");
  const auto from = page.find("Los nombres de teclas");
  const auto to = page.find("Cualquier otra palabra", from);
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  // Its upper-case words, leaving out the requests (.TP, .BR ...) that start lines.
  std::set<std::string> listed;
  std::istringstream lines(page.substr(from, to - from));
  for (std::string line; std::getline(lines, line);) {
    std::size_t at = line.starts_with('.') ? line.find(' ') : 0;
    while (at != std::string::npos && at < line.size()) {
      const std::size_t end = line.find_first_not_of(kWordCharacters, at);
      const std::string word = line.substr(at, end - at);
      if (word.size() >= 2 && std::isupper(static_cast<unsigned char>(word[0])) != 0 &&
          word.find_first_not_of(kUpperOrDigit) == std::string::npos) {
        listed.insert(word);
      }
      at = end == std::string::npos ? end : line.find_first_of(kWordCharacters, end);
    }
  }
  const std::set<std::string> names = {"ENTER",     "ESC", "UP",   "DOWN", "LEFT", "RIGHT",
                                       "BACKSPACE", "TAB", "HOME", "END",  "PGUP", "PGDN",
                                       "INS",       "DEL", "F1",   "F12"};
  EXPECT_EQ(listed, names);
  for (const std::string& name : names) EXPECT_TRUE(namedKey(name).has_value()) << name;
  // "F1 a F12": the function keys between them are keys too, and the page says F13 is text.
  for (int n = 2; n <= 11; ++n) {
    std::string name(1, 'F');
    name += std::to_string(n);
    EXPECT_TRUE(namedKey(name).has_value()) << name;
  }
  EXPECT_FALSE(namedKey("F13").has_value());
  EXPECT_NE(page.find("F13", to), std::string::npos);
}

// Each page declares its encoding where man and preconv look for it, and names its licence.
TEST(ManualPagesTest, PagesDeclareUtf8AndTheLicence) {
  for (const std::string_view name : {"nivoru", "nivoru-forms", "nivoru-replay"}) {
    const std::string page = readPage(name);
    EXPECT_EQ(page.substr(0, page.find('\n', page.find('\n') + 1) + 1),
              "'\\\" t\n.\\\" -*- coding: UTF-8 -*-\n")
        << name;
    EXPECT_NE(page.find("GPL"), std::string::npos) << name;
    EXPECT_NE(page.find("\"nivoru @PROJECT_VERSION@\""), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace nivoru
