// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/drill_state.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace nivoru::command::drill {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, which the damaged files below depend on. A file that
// cannot be opened gives an empty string, so existence has to be checked apart.
std::string contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the next call reads it. An old file is emptied first; missing folders are not made.
void write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A fresh folder for each test, removed after it.
class DrillStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name over the six X's in place, so it needs a string that can be
    // changed, not a constant.
    std::string folder = (fs::temp_directory_path() / "nivoru-drill-state-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    root = folder;
  }
  void TearDown() override {
    std::error_code ignored;
    // A folder without permissions could not be emptied, so they are given back before the
    // removal. Just one test makes this folder; for the others the call fails and the error is
    // dropped.
    fs::permissions(root / "locked", fs::perms::owner_all, ignored);
    fs::remove_all(root, ignored);
  }

  // One slot answered right once, so box 2. Each call builds equal boxes, which lets a test call
  // it again for the text it expects.
  static Boxes someBoxes() {
    Item item;
    item.verbName = "capio, cepi, captum";
    // The key has commas of its own, the last one at its end. They do not clash with the text of
    // the boxes, whose fields are parted by tabs.
    item.key = "perfecto,subjuntivo,pluscuamperfecto,pasiva,3,plural,masculino,";
    Boxes boxes;
    boxes.record(item, true);
    return boxes;
  }

  fs::path root;
};

TEST_F(DrillStateTest, ThePathFollowsXdgStateHome) {
  // Both folders come in as arguments, so the test need not change the environment of the process.
  EXPECT_EQ(boxesPath("/var/state", "/home/ana"), "/var/state/nivoru/practica");
  EXPECT_EQ(boxesPath(nullptr, "/home/ana"), "/home/ana/.local/state/nivoru/practica");
  // Empty or relative: not a base folder, by the XDG rule.
  EXPECT_EQ(boxesPath("", "/home/ana"), "/home/ana/.local/state/nivoru/practica");
  EXPECT_EQ(boxesPath("state", "/home/ana"), "/home/ana/.local/state/nivoru/practica");
  // With no base folder to build on, the result is an empty path and not one relative to the
  // current folder.
  EXPECT_EQ(boxesPath(nullptr, nullptr), "");
  EXPECT_EQ(boxesPath(nullptr, ""), "");
}

TEST_F(DrillStateTest, BoxesAreWrittenInMissingFoldersAndReadBack) {
  const fs::path path = root / "a" / "b" / "nivoru" / "practica";
  const LoadedBoxes none = loadBoxes(path.string());
  // A file that is not there yet is no problem to report: the boxes are empty and may be saved.
  EXPECT_TRUE(none.boxes.empty());
  EXPECT_EQ(none.problem, "");
  EXPECT_TRUE(none.writable);
  EXPECT_FALSE(fs::exists(root / "a"));  // reading makes nothing

  EXPECT_EQ(saveBoxes(path.string(), someBoxes()), "");
  EXPECT_EQ(contents(path), someBoxes().text());
  const LoadedBoxes read = loadBoxes(path.string());
  EXPECT_EQ(read.problem, "");
  EXPECT_EQ(read.boxes.text(), someBoxes().text());
  // The new folders are the person's alone, and no temporary file is left beside the boxes.
  EXPECT_EQ(fs::status(root / "a").permissions() & fs::perms::all, fs::perms::owner_all);
  // The one entry counted is the boxes file itself.
  EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
  // Written again over the old file.
  EXPECT_EQ(saveBoxes(path.string(), Boxes()), "");
  // Empty boxes are the heading alone, so the entry saved before must be gone: the file is
  // replaced, not added to.
  EXPECT_EQ(contents(path), "nivoru-practica 1\n");
}

TEST_F(DrillStateTest, ADamagedFileIsKeptAsideAndTheBoxesStartAfresh) {
  const fs::path path = root / "practica";
  write(path, "nivoru-practica 1\n2\tcapio\tslot\nbasura\n");
  const LoadedBoxes first = loadBoxes(path.string());
  EXPECT_TRUE(first.boxes.empty());
  // Saving stays allowed because the old file has been moved out of the way, so there is nothing
  // left to lose at that path.
  EXPECT_TRUE(first.writable);
  EXPECT_EQ(first.problem,
            "las cajas de práctica estaban dañadas (línea 3): se guardan aparte en «" +
                (root / "practica.danado").string() + "» y se empieza de nuevo");
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(contents(root / "practica.danado"), "nivoru-practica 1\n2\tcapio\tslot\nbasura\n");
  // A second damaged file does not take the place of the first.
  write(path, "\xFF\xFE");
  EXPECT_NE(loadBoxes(path.string()).problem.find("«" + (root / "practica.danado.2").string()),
            std::string::npos);
  EXPECT_EQ(contents(root / "practica.danado"), "nivoru-practica 1\n2\tcapio\tslot\nbasura\n");
  EXPECT_EQ(contents(root / "practica.danado.2"), "\xFF\xFE");
  // An empty file is none the program wrote either.
  write(path, "");
  EXPECT_NE(loadBoxes(path.string()).problem.find("dañadas"), std::string::npos);
}

TEST_F(DrillStateTest, WhatCannotBeReadIsNeverWrittenOver) {
  // A folder where the file should be: neither read nor replaced.
  fs::create_directories(root / "practica");
  const LoadedBoxes folder = loadBoxes((root / "practica").string());
  // Unlike the damaged file, this one stays where it is. The flag is what tells the caller not to
  // save over it.
  EXPECT_FALSE(folder.writable);
  EXPECT_EQ(folder.problem, "no se pueden leer las cajas de práctica de «" +
                                (root / "practica").string() + "»: esta ronda no se guardará");
  if (::geteuid() != 0) {  // root reads anything
    fs::create_directories(root / "locked");
    // The text is a valid heading, so the refusal can come only from the permissions and not from
    // its content.
    write(root / "locked" / "practica", "nivoru-practica 1\n");
    fs::permissions(root / "locked" / "practica", fs::perms::none);
    EXPECT_FALSE(loadBoxes((root / "locked" / "practica").string()).writable);
  }
}

TEST_F(DrillStateTest, AFailedWriteSaysSoAndLeavesNothingBehind) {
  // A plain file stands where a folder is needed, so making the folders below it must fail, even
  // for root.
  write(root / "file", "not a folder");
  const std::string path = (root / "file" / "nivoru" / "practica").string();
  EXPECT_EQ(saveBoxes(path, someBoxes()),
            "no se pudieron guardar las cajas de práctica en «" + path + "»");
  EXPECT_EQ(saveBoxes("relative/practica", someBoxes()),
            "no se pudieron guardar las cajas de práctica en «relative/practica»");
  // Only the plain file made above is left: neither a folder nor a temporary file was added beside
  // it.
  EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace nivoru::command::drill
