#pragma once

#include "widgets/program.h"

namespace nivoru {

// Genders of the participle, as the panel and its callers number them.
inline constexpr int kMasculine = 1;
inline constexpr int kFeminine = 2;
inline constexpr int kNeuter = 3;

// Draws, from column 1 of the cursor's row R, the eight-row panel of the five periphrastic
// perfect-system tenses (participle from supineForm with a form of sum) for gender 1..3 and
// person 1..6, and its box. Expects a non-empty supineForm. Leaves the cursor at column 1 of
// row R + 8 and colour 1.
void drawPassivePerfectPanel(Program& program, int gender, int person);

}  // namespace nivoru
