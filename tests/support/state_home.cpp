// SPDX-License-Identifier: GPL-2.0-or-later
// No test writes in the home of the person who runs it: every test process keeps its state
// (nivoru-forms --practicar's boxes) in a folder of its own under the temporary folder,
// removed at the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class StateHome : public ::testing::Environment {
 public:
  void SetUp() override {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    std::string folder = (base / "nivoru-tests-state-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
      FAIL() << "no temporary folder for the state: " << folder;
    }
    folder_ = folder;
    ::setenv("XDG_STATE_HOME", folder_.c_str(), 1);
  }
  void TearDown() override {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

 private:
  std::string folder_;
};

[[maybe_unused]] ::testing::Environment* const kStateHome =
    ::testing::AddGlobalTestEnvironment(new StateHome);

}  // namespace
