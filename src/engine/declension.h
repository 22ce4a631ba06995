// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/call.h"
#include "engine/grammar.h"

// The declined nominal forms of a verb and the contracted (syncopated) perfect forms: what a
// reader meets in a text beyond the head words the screens show (divisa, morituri, amandi,
// amatu; amasti, audierat, norunt). Pure functions of stems and endings; the forms they start
// from are the engine's.
namespace nivoru::declension {

struct DeclinedForm {
  std::string form;
  NominalKind kind = NominalKind::PerfectParticiple;
  Case grammaticalCase = Case::Nominative;
  Number number = Number::Singular;
  Gender gender = Gender::Masculine;  // the gerund and the supines are neuter singular
  // A less usual ending beside the usual one: the present participle's ablative in -i
  // (amanti, as an adjective) and accusative plural in -is (amantis, in verse).
  bool variant = false;
};

// A declined form before it is a text: its stem and its ending, for a caller that makes the
// text only of the forms it wants (the analysis of a word wants one or two of a participle's
// thirty-six).
struct DeclinedPiece {
  std::string_view stem;
  std::string_view ending;
  Case grammaticalCase = Case::Nominative;
  Number number = Number::Singular;
  Gender gender = Gender::Masculine;
  bool variant = false;  // as DeclinedForm's
};
using EachPiece = Call<void, const DeclinedPiece&>;

// The forms of the functions below, in their order, as pieces. The present participle's
// cases after the nominative are on the nominative without its s and with a t (amant of
// amans), or on the oblique stem given (subeunt of subiens, euntis).
void eachFirstSecond(std::string_view base, EachPiece each);
void eachPresentParticiple(std::string_view nominative, EachPiece each,
                           std::string_view oblique = {});
void eachGerund(std::string_view accusative, EachPiece each);
void eachSupine(std::string_view supineStem, EachPiece each);

// Every case, number and gender of a first- and second-declension form (-us, -a, -um) on
// its base: the perfect participle on the supine stem (amat), the future participle on the
// supine stem + ur (amatur), the gerundive on the gerundive without -us (amand).
std::vector<DeclinedForm> declineFirstSecond(std::string_view base, NominalKind kind);

// The present participle from its nominative (amans, monens, capiens): one ending for all
// genders, -nt- in the other cases. Nothing for a nominative that does not end in -ns.
std::vector<DeclinedForm> declinePresentParticiple(std::string_view nominative);

// The older -und- of the third and fourth conjugations (faciundus, capiundi, secundus): the
// gerundive's nominative with -endus made -undus, which the caller declines as a variant;
// empty when it does not end in -endus. The second conjugation keeps its e (monendus), so
// the caller asks only for the third, third mixed and fourth classes.
std::string olderGerundive(std::string_view gerundive);

// The gerund's cases from its accusative (amandum): amandi, amando, amandum, amando. Nothing
// for one that does not end in -um.
std::vector<DeclinedForm> declineGerund(std::string_view accusative);

// Both supines on the supine stem: amatum (accusative) and amatu (ablative).
std::vector<DeclinedForm> supines(std::string_view supineStem);

// How a perfect-system form lost its -v-.
enum class Contraction {
  VowelAndV,  // -avi-, -evi-, -ovi- before s or r lose vi or ve: amasti, amarunt, delesti, norunt
  V,          // -ivi- loses the v alone: audii, audiit, audierat, petiit, quaesieris
  VAndI,      // -ivi- before s loses vi as well: audisti, audisse, quaesissem
};

struct Syncopated {
  std::string form;
  Contraction contraction = Contraction::VowelAndV;
};

// The contracted variants of the form perfectStem + ending (amav + isti, audiv + erat), in
// use beside the full one. None where the stem is not a letter or more, a vowel and v (ev-
// of the rare eo, evi would make erat a perfect), where the v is the root's rather than the
// perfect's, which the present stem shows (cav- beside cave-: caris is no caveris; mov-,
// lav-), or where the ending allows none (amavit, amavere).
std::vector<Syncopated> syncopatedVariants(std::string_view perfectStem, std::string_view ending,
                                           std::string_view presentStem = {});

}  // namespace nivoru::declension
