// SPDX-License-Identifier: GPL-2.0-or-later
#include "screen/text.h"

#include <gtest/gtest.h>

namespace nivoru {
namespace {

TEST(TextTest, FitToWidthCutsOnlyWhatDoesNotFitAndMarksIt) {
  EXPECT_EQ(fitToWidth("amavisse", 8), "amavisse");
  EXPECT_EQ(fitToWidth("amavisse", 9), "amavisse");
  EXPECT_EQ(toUtf8(fitToWidth("amavisse", 5)), "amav»");
  EXPECT_EQ(toUtf8(fitToWidth("amavisse", 1)), "»");
  EXPECT_EQ(fitToWidth("amavisse", 0), "");
  EXPECT_EQ(fitToWidth("amavisse", -4), "");
}

TEST(TextTest, TrailingBlanksDoNotCountInDecidingWhetherAFormFits) {
  const std::pair<const char*, const char*> cases[] = {
      // 13 letters in 13 cells, whatever blanks follow.
      {"commemorarere ", "commemorarere"},
      {"commemorarere  ", "commemorarere"},
      // Fits with its blank: untouched.
      {"amare ", "amare "},
      // One letter too many.
      {"commemorarerer ", "commemorarer»"},
      {"              ", "             "},
  };
  for (const auto& [text, shown] : cases) {
    EXPECT_EQ(toUtf8(fitToWidth(text, 13)), shown) << "|" << text << "|";
  }
}

}  // namespace
}  // namespace nivoru
