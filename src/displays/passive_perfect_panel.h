// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "engine/form_list.h"
#include "widgets/program.h"

namespace nivoru {

// Genders of the participle, as the panel and its callers number them (the engine's
// FormGender values).
inline constexpr int kMasculine = static_cast<int>(FormGender::Masculine);
inline constexpr int kFeminine = static_cast<int>(FormGender::Feminine);
inline constexpr int kNeuter = static_cast<int>(FormGender::Neuter);

// Draws, from column 1 of the cursor's row R, the eight-row panel of the five periphrastic
// perfect-system tenses (participle from supineForm with a form of sum) for gender 1..3 and
// person 1..6, and its box. Expects a non-empty supineForm. Leaves the cursor at column 1 of
// row R + 8 and colour 1.
void drawPassivePerfectPanel(Program& program, int gender, int person);

}  // namespace nivoru
