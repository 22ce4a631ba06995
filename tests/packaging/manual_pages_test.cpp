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

// The Spanish pages are in packaging/, the English ones in packaging/en/.
std::string readPage(std::string_view folder, std::string_view name) {
  std::ifstream in(std::string(NIVORU_SOURCE_DIR) + "/packaging/" + std::string(folder) +
                   std::string(name) + ".1");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct KeyList {
  std::string_view folder;
  std::string_view opening;  // the sentence that starts the list of key names
  std::string_view after;    // the sentence on every other word, which ends it
};

void expectEveryKeyListed(const std::string& page, const KeyList& list) {
  const auto from = page.find(list.opening);
  const auto to = page.find(list.after, from);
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
  // "F1 to F12": the function keys between them are keys too, and the page says F13 is text.
  for (int n = 2; n <= 11; ++n) {
    std::string name(1, 'F');
    name += std::to_string(n);
    EXPECT_TRUE(namedKey(name).has_value()) << name;
  }
  EXPECT_FALSE(namedKey("F13").has_value());
  EXPECT_NE(page.find("F13", to), std::string::npos);
}

// Every key name a key script takes, and nothing else, is listed in nivoru-replay(1) in each
// language, as the upper-case words between the list's opening sentence and the sentence on
// other words.
TEST(ManualPagesTest, ReplayPageListsEveryKeyNameOfAKeyScript) {
  for (const KeyList& list : {KeyList{"", "Los nombres de teclas", "Cualquier otra palabra"},
                              KeyList{"en/", "The key names are", "Any other word"}}) {
    SCOPED_TRACE(list.opening);
    expectEveryKeyListed(readPage(list.folder, "nivoru-replay"), list);
  }
}

// Each page, in each language, declares its encoding where man and preconv look for it,
// carries a date mandoc can read and names its licence.
TEST(ManualPagesTest, PagesDeclareUtf8AndTheLicence) {
  for (const std::string_view folder : {"", "en/"}) {
    for (const std::string_view name : {"nivoru", "nivoru-forms", "nivoru-replay"}) {
      const std::string page = readPage(folder, name);
      SCOPED_TRACE(std::string(folder) + std::string(name));
      EXPECT_EQ(page.substr(0, page.find('\n', page.find('\n') + 1) + 1),
                "'\\\" t\n.\\\" -*- coding: UTF-8 -*-\n");
      EXPECT_NE(page.find("GPL"), std::string::npos);
      EXPECT_NE(page.find(" 1 2026-12-25 \"nivoru @PROJECT_VERSION@\""), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace nivoru
