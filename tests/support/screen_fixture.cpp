// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/screen_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "frontends/headless/png_frame.h"
#include "screen/text.h"

namespace nivoru::testing {
namespace {

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

// The start-up of a real run, without its main loop.
ScreenTest::ScreenTest() { startUp(program); }

void ScreenTest::keys(std::initializer_list<std::string_view> script) {
  for (const auto step : script) display.pushScriptStep(step);
}

bool runOnScript(Task<>& task, ScreenLayer& screen, HeadlessDisplay& display) {
  task.start();
  try {
    presentAndPress(task, screen, display);
  } catch (const KeysExhausted&) {
    return false;
  }
  task.rethrowError();
  return true;
}

bool ScreenTest::run(const std::function<Task<>(Program&)>& screen) {
  Task<> task = screen(program);
  return runOnScript(task, program.screen, display);
}

bool ScreenTest::runProgramToEnd() {
  return run([](Program& p) -> Task<> { co_await runMainMenu(p); });
}

std::string ScreenTest::textAt(int r, int c, std::size_t length) const {
  const std::u32string line = decodeUtf8(row(r));
  std::string out;
  for (std::size_t i = 0; i < length && c - 1 + i < line.size(); ++i) {
    appendUtf8(out, line[c - 1 + i]);
  }
  return out;
}

int ScreenTest::colourAt(int r, int c) const { return viewCell(surface(), r, c).colour; }

void expectGolden(const Surface& surface, const std::string& name) {
  const std::string actual = screenText(surface) + screenColours(surface);
  const std::string path = std::string(NIVORU_SOURCE_DIR) + "/tests/golden/" + name + ".txt";
  const char* update = std::getenv("NIVORU_UPDATE_GOLDEN");
  if (update != nullptr && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "no golden file " << path << " (run with NIVORU_UPDATE_GOLDEN=1)";
  std::stringstream expected;
  expected << in.rdbuf();
  if (expected.str() == actual) return;
  const auto want = splitLines(expected.str());
  const auto got = splitLines(actual);
  std::ostringstream diff;
  for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    const std::string w = i < want.size() ? want[i] : "";
    const std::string g = i < got.size() ? got[i] : "";
    if (w != g) {
      const bool colours = i >= 30;
      diff << (colours ? "colour row " : "row ") << (colours ? i - 29 : i + 1) << "\n  want |" << w
           << "|\n  got  |" << g << "|\n";
    }
  }
  const std::string png = std::string(NIVORU_BINARY_DIR) + "/" + name + ".failed.png";
  // The frame in the colours a real run sets at start-up.
  Program colours;
  startUp(colours);
  writePng(png, surface, colours.screen.palette());
  ADD_FAILURE() << "screen differs from " << path << " (frame in " << png << ")\n" << diff.str();
}

::testing::AssertionResult lineHasColour(const Surface& surface, int x1, int y1, int x2, int y2,
                                         int colour) {
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
      if (surface.pixel(x, y) != colour) {
        return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") has colour "
                                             << int(surface.pixel(x, y)) << ", not " << colour;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace nivoru::testing
