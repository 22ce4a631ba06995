// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/window/window_state.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

namespace nivoru {
namespace {

namespace fs = std::filesystem;

TEST(WindowStateTest, ReadsTheThreeLinesInAnyOrder) {
  EXPECT_EQ(parseWindowState("ancho 1000\nalto 750\npantalla-completa 0\n"),
            (WindowState{{1000, 750}, false}));
  EXPECT_EQ(parseWindowState("pantalla-completa 1\nalto 768\nancho 1366\n"),
            (WindowState{{1366, 768}, true}));
  const WindowState state{{2560, 1440}, true};
  EXPECT_EQ(parseWindowState(formatWindowState(state)), state);
}

TEST(WindowStateTest, AnythingElseIsNoState) {
  const char* const damaged[] = {
      "",
      "ancho 1000\nalto 750\n",                                  // a line missing
      "ancho 1000\nalto 750\npantalla-completa 0",               // cut short
      "ancho 1000\nalto 750\npantalla-completa 0\nancho 900\n",  // said twice
      "ancho 1000\nalto 750\npantalla-completa 2\n",             // neither 0 nor 1
      "ancho 0\nalto 750\npantalla-completa 0\n",                // no width
      "ancho -640\nalto 750\npantalla-completa 0\n",
      "ancho 99999999999\nalto 750\npantalla-completa 0\n",      // overflows
      "ancho 40000\nalto 750\npantalla-completa 0\n",            // no such screen
      "ancho 10OO\nalto 750\npantalla-completa 0\n",             // letters
      "ancho  1000\nalto 750\npantalla-completa 0\n",            // two blanks
      "ancho 1000\r\nalto 750\r\npantalla-completa 0\r\n",       // CR LF
      "ancho 1000\nalto 750\npantalla-completa 0\nvisible 1\n",  // unknown
      "ancho 1000\n\nalto 750\npantalla-completa 0\n",           // blank line
      "\xff\xfe\x00\x01",                                        // not text
  };
  for (const char* text : damaged) {
    EXPECT_EQ(parseWindowState(text), std::nullopt) << text;
  }
}

TEST(WindowStateTest, OpensAtTheRememberedSizeWithinTheDesktop) {
  struct Case {
    std::optional<WindowState> remembered;
    Extent usable;
    Extent expected;
  };
  const Case cases[] = {
      // No state: double size where the desktop holds it, else the surface's own.
      {std::nullopt, {1920, 1040}, {1280, 960}},
      {std::nullopt, {1366, 728}, {640, 480}},
      // ... and never larger than a desktop smaller than that.
      {std::nullopt, {600, 400}, {600, 400}},
      {WindowState{{1000, 750}, false}, {1920, 1040}, {1000, 750}},
      {WindowState{{1366, 768}, true}, {1920, 1040}, {1366, 768}},
      // A state from a larger monitor shrinks to this desktop, side by side.
      {WindowState{{2560, 1440}, false}, {1920, 1040}, {1920, 1040}},
      {WindowState{{1000, 1400}, false}, {1920, 1040}, {1000, 1040}},
      // Never below the smallest window.
      {WindowState{{100, 50}, false}, {1920, 1040}, {320, 240}},
      // A desktop of unknown size limits nothing.
      {WindowState{{2560, 1440}, false}, {0, 0}, {2560, 1440}},
      {std::nullopt, {0, 0}, {640, 480}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(openingSize(c.remembered, c.usable), c.expected)
        << (c.remembered ? c.remembered->size.width : 0) << " on " << c.usable.width << " x "
        << c.usable.height;
  }
}

TEST(WindowStateTest, ThePathFollowsXdgStateHome) {
  EXPECT_EQ(windowStatePath("/var/state", "/home/ana"), "/var/state/nivoru/ventana");
  EXPECT_EQ(windowStatePath(nullptr, "/home/ana"), "/home/ana/.local/state/nivoru/ventana");
  // Empty or relative: not a base folder, by the XDG rule.
  EXPECT_EQ(windowStatePath("", "/home/ana"), "/home/ana/.local/state/nivoru/ventana");
  EXPECT_EQ(windowStatePath("state", "/home/ana"), "/home/ana/.local/state/nivoru/ventana");
  EXPECT_EQ(windowStatePath(nullptr, nullptr), "");
  EXPECT_EQ(windowStatePath(nullptr, ""), "");
}

// A fresh folder for each test, removed after it.
class WindowStateFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string folder = (fs::temp_directory_path() / "nivoru-window-state-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    root = folder;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  static std::string contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  fs::path root;
};

TEST_F(WindowStateFileTest, SavesIntoNewFoldersAndReadsItBack) {
  const std::string path = (root / "state/nivoru/ventana").string();
  EXPECT_EQ(loadWindowState(path), std::nullopt);  // none yet
  const WindowState state{{1000, 750}, true};
  ASSERT_TRUE(saveWindowState(path, state));
  EXPECT_EQ(loadWindowState(path), state);
  EXPECT_EQ(fs::status(root / "state/nivoru").permissions() & fs::perms::all, fs::perms::owner_all);
  // Saved again over the old one, with nothing left beside it.
  ASSERT_TRUE(saveWindowState(path, {{800, 600}, false}));
  EXPECT_EQ(contents(path), "ancho 800\nalto 600\npantalla-completa 0\n");
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root / "state/nivoru"))
    ++entries;
  EXPECT_EQ(entries, 1);
}

TEST_F(WindowStateFileTest, ADamagedOrStrangeFileIsNoStateAndNeverHangs) {
  const fs::path file = root / "ventana";
  std::ofstream(file, std::ios::binary) << "ancho 1000\nalto 7";
  EXPECT_EQ(loadWindowState(file.string()), std::nullopt);
  // Longer than any state: not read to its end.
  std::ofstream(file, std::ios::binary) << "ancho 1000\nalto 750\npantalla-completa 0\n"
                                        << std::string(100000, '\n');
  EXPECT_EQ(loadWindowState(file.string()), std::nullopt);
  fs::create_directory(root / "folder");
  EXPECT_EQ(loadWindowState((root / "folder").string()), std::nullopt);
  // A pipe with no writer would block an ordinary read forever.
  ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(loadWindowState((root / "pipe").string()), std::nullopt);
  EXPECT_EQ(loadWindowState(""), std::nullopt);
}

TEST_F(WindowStateFileTest, AFolderThatCannotBeMadeIsAFailedSaveAndNoTrace) {
  std::ofstream(root / "taken", std::ios::binary) << "a file where the folder should be";
  EXPECT_FALSE(saveWindowState((root / "taken/nivoru/ventana").string(), {{800, 600}, false}));
  EXPECT_FALSE(saveWindowState("", {{800, 600}, false}));
  EXPECT_EQ(contents(root / "taken"), "a file where the folder should be");
}

}  // namespace
}  // namespace nivoru
