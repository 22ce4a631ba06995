// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/core.h"

#include <gtest/gtest.h>

#include "frontends/headless/text_dump.h"

namespace nivoru {
namespace {

bool shows(const Core& core, const std::string& text) {
  return screenText(core.screen().surface()).find(text) != std::string::npos;
}

// The core as a page drives it: one call per key, nothing waiting in between.
TEST(CoreTest, EachKeyRunsTheScreensUntilTheyWaitAgain) {
  Core core;
  EXPECT_FALSE(core.started());
  EXPECT_EQ(core.start(), "");
  EXPECT_TRUE(core.started());
  EXPECT_FALSE(core.ended());
  EXPECT_TRUE(core.screen().waitingForKey());
  EXPECT_TRUE(shows(core, "OPCIONES:"));

  core.press("1");  // the examples menu
  EXPECT_TRUE(shows(core, "E J E M P L O S :"));
  core.press(Key{});  // no key at all: nothing happens
  EXPECT_TRUE(shows(core, "E J E M P L O S :"));
  core.press("1");  // amo, and the main menu again
  EXPECT_EQ(core.program().verb.presentForm, "amo");
  EXPECT_FALSE(core.ended());

  core.press(keys::kEscape);  // Salir
  EXPECT_TRUE(core.ended());
  EXPECT_EQ(core.exitStatus(), 0);
  EXPECT_FALSE(core.screen().waitingForKey());
  core.press(keys::kEnter);  // a key after the end goes nowhere
  EXPECT_TRUE(core.ended());
}

TEST(CoreTest, ALinkSetsTheVerbBeforeTheFirstFrameOrSaysWhyNot) {
  Core linked;
  EXPECT_EQ(linked.start("verbo=capio,cepi,captum&conjugacion=3m"), "");
  EXPECT_EQ(linked.program().verb.presentForm, "capio");
  EXPECT_EQ(linked.program().verb.conjugation, Conjugation::ThirdMixed);

  Core refused;
  EXPECT_EQ(refused.start("verbo=capio"),
            "Enlace no válido: falta la conjugación de «capio» (conjugacion=3m o conjugacion=4).");
  EXPECT_EQ(refused.program().verb.presentForm, "");
  EXPECT_TRUE(refused.screen().waitingForKey());
}

}  // namespace
}  // namespace nivoru
