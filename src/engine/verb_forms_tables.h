// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/verb_forms.h"

// The data buildVerbForms works from: the irregular verbs' tables of forms, and the few
// regular verbs whose forms differ from the screens' paradigm. Only verb_forms.cpp reads them.
namespace nivoru::verb_tables {

// ---- The tables of the irregular verbs ----
//
// One row a line: a tag naming the slots, then the forms of the six persons s1..p3 (one form
// for a nominal tag). "-" is no form, "|" separates a less usual form from the usual one
// before it, "_" is a blank inside a form (non vis). The 2nd singular passive is written in -ris:
// the -re beside it follows the ending choice as for any verb.
//   a0..a6  present-system tense 0..6 (the order of kPresentSystemTenses), active; p0..p6
//           passive
//   c0..c4  perfect-system tense 0..4 (the order of kPerfectSystemTenses), contracted forms
//           (ii, isti) on the perfect prefix
//   k0..k4  perfect-system tense 0..4 on the present prefix, for a verb without a perfect
//           part (inquii)
//   inf, infp, ger, ptc, gdv  the present infinitive active and passive, the gerund, the
//           present participle, the gerundive; cinf the contracted perfect infinitive
//   fpt, finf  the future participle and infinitive, for a verb whose third part is its
//           future participle (sum, futurus)
struct ModelTable {
  IrregularModel model;
  std::string_view present;  // cut off a compound's present, it leaves the prefix (ab-sum)
  std::string_view perfect;  // the same for the perfect (a-fui, at-tuli, ab-ivi)
  std::string_view supine;   // and for the third part (a-futurus)
  std::string_view rows;
};
extern const std::span<const ModelTable> kModels;

// ---- The amendments to the regular verbs ----

// Presents (as a compound's present ends) whose present imperative drops its -e: dic, educ,
// fac, calefac; efficio keeps effice.
struct ShortImperative {
  std::string_view present;
  Conjugation conjugation;
};
extern const std::span<const ShortImperative> kShortImperatives;

// Future participles that are not the supine's: morior, mortuus, moriturus.
struct FutureStem {
  std::string_view present;
  std::string_view stem;  // what takes -urus
  bool supineToo;         // the supine's stays beside it as the less usual (naturus)
};
// Matched as a compound's present ends, the first that fits: morior before orior. (ruo is
// left out: struo, construo end so too.)
extern const std::span<const FutureStem> kFutureStems;

// Older forms beside the usual ones of a tense of one verb: ausim, the old subjunctive of
// audeo that texts keep.
struct OlderForms {
  std::string_view present;
  MoodTense tense;
  std::array<std::string_view, kPersonNumbers.size()> forms;  // s1..p3; empty: none
};
extern const std::span<const OlderForms> kOlderForms;

// Perfect-only verbs with imperatives: memini, memento, mementote.
struct PerfectImperative {
  std::string_view perfect;
  std::string_view singular;
  std::string_view plural;
};
extern const std::span<const PerfectImperative> kPerfectImperatives;

}  // namespace nivoru::verb_tables
