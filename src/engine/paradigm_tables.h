// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "engine/conjugation.h"
#include "engine/grammar.h"

// The built-in Latin data, read by what a form is: tense, voice, person, nominal kind,
// class. Every text is code page 437 bytes (one byte, one screen cell), so "ª" is stored as
// '\xA6'.
namespace nivoru {

inline constexpr char kNoForm[] = "-";

struct CaptionAndSuffix {
  std::string caption;
  std::string suffix;
  bool operator==(const CaptionAndSuffix&) const = default;
};

// The tables, as one value that a run loads once; no lookup can change them.
class ParadigmTables {
 public:
  // What follows the present stem of the class in a present-system form ("amus" of amamus):
  // "-" for a slot without a form, "" for the bare stem. The thematic vowel is here whenever
  // the stem drops it (am-, cap-) and not when the stem keeps it (mone-, audi-). Empty for
  // Conjugation::None.
  const std::string& ending(const MoodTense& tense, Voice voice, PersonNumber person,
                            Conjugation conjugation) const;
  // The same for a nominal form of the present stem: the infinitive in either voice (amare,
  // amari), the gerund's accusative (amandum), the nominative of the participle (amans) and
  // the gerundive (amandus).
  const std::string& ending(NominalKind kind, Voice voice, Conjugation conjugation) const;
  // What follows the perfect stem in a perfect-system tense ("isti" of amavisti).
  const std::string& perfectEnding(const MoodTense& tense, PersonNumber person) const;
  // The other endings of the two pairs the configuration page switches: "ere" beside
  // "erunt", and the -ris tail "is" and its -re twin "e " (padded to the same two
  // characters, as the page shows them).
  const std::string& perfectPluralEre() const { return perfectPluralEre_; }
  const std::string& risTail() const { return risTail_; }
  const std::string& reTail() const { return reTail_; }

  // sum in an indicative or subjunctive tense of the present system ("eratis"), and in the
  // first person singular of a perfect-system tense ("fueram").
  const std::string& auxiliary(const MoodTense& tense, PersonNumber person) const;
  const std::string& perfectAuxiliary(const MoodTense& tense) const;

  // The short caption of a tense ("Pres. ind.", "Plusc. subj.") and the long name of a
  // present-system tense ("Presente indicativo").
  const std::string& tenseCaption(const MoodTense& tense) const;
  const std::string& tenseName(const MoodTense& tense) const;
  // "s1" .. "p3".
  const std::string& personLabel(PersonNumber person) const;
  // The caption of a nominal form without its voice word ("Infinitivo presente") and the
  // suffix its citation takes: after the present stem's form (", i, o, o" of amandum, i, o,
  // o) or after the supine stem ("urus, a, um" of amaturus, a, um).
  const CaptionAndSuffix& nominalForm(NominalKind kind) const;

  bool operator==(const ParadigmTables&) const = default;

 private:
  friend ParadigmTables loadParadigmTables();

  using ClassEndings = std::array<std::string, kConjugationCount>;
  // Twelve a present-system tense, six active then six passive, in the order of
  // kPresentSystemTenses and kPersonNumbers.
  std::array<ClassEndings, 12 * kPresentSystemTenses.size()> finiteEndings_;
  // The infinitive active and passive, the gerund, the participle, the gerundive.
  std::array<ClassEndings, 5> nominalEndings_;
  std::array<std::string, kPersonNumbers.size() * kPerfectSystemTenses.size()> perfectEndings_;
  std::string perfectPluralEre_;
  std::string risTail_;
  std::string reTail_;
  // sum has the present system's tenses but its imperatives.
  static constexpr std::size_t kAuxiliaryTenses = kPresentSystemTenses.size() - 2;
  std::array<std::string, kPersonNumbers.size() * kAuxiliaryTenses> auxiliaries_;
  std::array<std::string, kPerfectSystemTenses.size()> perfectAuxiliaries_;
  std::array<std::string, kPresentSystemTenses.size()> presentCaptions_;
  std::array<std::string, kPerfectSystemTenses.size()> perfectCaptions_;
  std::array<std::string, kPresentSystemTenses.size()> presentNames_;
  std::array<std::string, kPersonNumbers.size()> personLabels_;
  std::array<CaptionAndSuffix, 11> nominalForms_;  // in the order of NominalKind
};

// A fresh copy of every table with its built-in values.
ParadigmTables loadParadigmTables();

// The eight example verbs: fixed-width rows of 31 characters (three 10-character fields and
// the class digit). Constant for the whole run.
inline constexpr int kExampleVerbCount = 8;
const std::array<std::string, kExampleVerbCount + 1>& exampleVerbs();  // 1..8

}  // namespace nivoru
