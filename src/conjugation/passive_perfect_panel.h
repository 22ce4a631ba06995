// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "engine/paradigm.h"
#include "widgets/program.h"

namespace nivoru {

// Draws, from column 1 of the cursor's row R, the eight-row panel of the five periphrastic
// perfect-system tenses (participle with a form of sum) for a gender and person, and its
// box. Expects a paradigm with those forms. Leaves the cursor at column 1 of row R + 8 and
// colour 1.
void drawPassivePerfectPanel(Program& program, const Paradigm& paradigm, Gender gender,
                             PersonNumber person);

}  // namespace nivoru
