// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/call.h"
#include "engine/paradigm.h"
#include "engine/paradigm_tables.h"
#include "engine/verb_forms.h"
#include "engine/verb_state.h"

// What a reader meets of a verb in a text, beyond what the screens show: both endings of each
// pair whatever the switches say, the contracted perfects, and every case, number and gender
// of the participles, the gerundive, the gerund and the supines. Read off the paradigm (so the
// screens keep showing what the switches say) and declined by engine/declension.h.
namespace nivoru {

// Every one-word form of the verb, each with its slot: buildVerbForms's forms in their order,
// the other ending of a pair and the contracted forms after the form they stand for, the
// nominal forms declined. The periphrases of two words and the theoretical forms are left
// out.
std::vector<Form> buildReadings(const VerbEntry& entry, const ParadigmTables& tables);
inline std::vector<Form> buildReadings(const VerbParts& parts, const ParadigmTables& tables) {
  return buildReadings(VerbEntry{parts}, tables);
}

// A verb's readings given on demand, in buildReadings's order: its paradigm is built once,
// and a group of readings that share a beginning (a participle's declension, a perfect
// form's contractions) is made only when the caller may want a form that begins so. The
// analysis of a text asks each verb that might be a word for the few forms that can be it;
// making every declined form of every such verb took most of its time.
class VerbReadings {
 public:
  // Only the finite systems asked for (and all of an irregular verb's): see buildParadigm.
  VerbReadings(const VerbEntry& entry, const ParadigmTables& tables, FiniteSystems systems = {});
  const FiniteSystems& systems() const { return systems_; }

  // Whether a wanted form may begin with this text (as written in the forms); the groups and
  // the forms it refuses are not made.
  using Begins = Call<bool, std::string_view>;
  using Visit = Call<void, const Form&>;
  template <typename BeginsFunction, typename VisitFunction>
  void forEach(const BeginsFunction& begins, const VisitFunction& visit) const {
    // Most forms are one word and give only themselves: those are seen here, where the
    // caller's test of them can be inlined.
    for (const Source& source : sources_) {
      if (source.how.kind == Source::Kind::Word && !source.how.contracts) {
        visit(paradigm_.forms()[source.form]);
      } else {
        visitSource(source, begins, visit);
      }
    }
  }
  // Whether every form is ASCII, so that a caller may compare them by their bytes.
  bool ascii() const { return ascii_; }

 private:
  // A form of the paradigm and how it gives its readings.
  struct Source {
    enum class Kind : std::uint8_t { Word, Pair, Nominal };
    struct How {
      Kind kind;
      // A pair's letters kept by the other ending; what a nominal citation's forms begin with.
      std::size_t start;
      bool contracts;  // built on the perfect stem, so its contracted forms follow it
    };
    std::size_t form;
    How how;
  };
  std::optional<Source::How> sourceOf(const Form& form) const;
  static std::size_t nominalStart(const Form& form);
  void visitSource(const Source& source, Begins begins, Visit visit) const;
  void visitNominal(const Form& form, bool wanted, Begins begins, Visit visit) const;
  void visitWord(const Form& form, bool contracts, Begins begins, Visit visit) const;

  FiniteSystems systems_;
  Paradigm paradigm_;
  std::vector<Source> sources_;
  std::string perfectStem_;  // empty where the contracted forms are in the table or none
  std::string presentStem_;
  bool olderSpelling_ = false;
  bool ascii_ = true;
};

// One form a record, as data: a nominal form's citation ("amandum, i, o, o", "amandus, a,
// um", "amans, ntis", "amatum, u") becomes the forms it names, each with its case, number and
// gender (amandi, amando, amandum, amando; amandus, amanda, amandum; amans, amantis; amatum,
// amatu); any other form stays as it is.
std::vector<Form> citedForms(const Form& form);

}  // namespace nivoru
