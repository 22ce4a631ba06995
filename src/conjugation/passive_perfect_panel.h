// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <optional>

#include "engine/paradigm.h"
#include "engine/paradigm_tables.h"
#include "screen/screen_layer.h"

namespace nivoru {

// Draws, from column 1 of the cursor's row R, the eight-row panel of the five periphrastic
// perfect-system tenses (participle with a form of sum) for a gender and person, and its
// box. Expects a paradigm with those forms. Leaves the cursor at column 1 of row R + 8 and
// colour 1.
void drawPassivePerfectPanel(ScreenLayer& screen, const ParadigmTables& tables,
                             const Paradigm& paradigm, Gender gender, PersonNumber person);

// The gender and person the perfect table's panel shows, and what a key does to them: ◄ ►
// step the gender, ↑ ↓ the person, both round; ENTER leaves (nothing); other keys change
// nothing.
struct PanelChoice {
  Gender gender = Gender::Masculine;
  PersonNumber person = kPersonNumbers[0];
  bool operator==(const PanelChoice&) const = default;
};
std::optional<PanelChoice> panelStep(PanelChoice choice, const Key& key);

}  // namespace nivoru
