// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/analysis.h"

#include <algorithm>
#include <string_view>

#include "command/edition_spellings.h"
#include "command/lexicon_parts.h"
#include "command/verb_entry.h"
#include "command/word_reading.h"
#include "engine/readings.h"
#include "engine/verb_forms_tables.h"
#include "lexicon/lexicon.h"
#include "text/codec.h"

namespace nivoru::command {
namespace {

// Whether a form's comparison spelling, as foldWord gives a word's, is the word. An ASCII
// form's is quick to make (lower case, j as i, v as u), and no longer or shorter than it.
bool spelledAs(const std::string& form, const std::string& word, bool ascii) {
  if (form.size() == word.size() &&
      std::equal(form.begin(), form.end(), word.begin(),
                 [](char f, char w) { return lexicon::keyOf(f) == w; })) {
    return true;
  }
  if (ascii || isAscii(form)) return false;
  const auto folded = foldWord(toUtf8(form));
  return folded && *folded == word;
}

// Whether a word may be a form that begins so; any beginning that is not ASCII may. One pass:
// it is asked for each form a verb that might be the word has.
bool mayBegin(const std::string& word, std::string_view start) {
  if (start.size() > word.size()) return !isAscii(start);
  for (std::size_t i = 0; i < start.size(); ++i) {
    if (static_cast<unsigned char>(start[i]) >= 0x80) return true;
    if (lexicon::keyOf(start[i]) != word[i]) return !isAscii(start.substr(i + 1));
  }
  return true;
}

bool samePresent(std::size_t a, std::size_t b) {
  const std::vector<lexicon::LexiconVerb>& all = lexicon::allVerbs();
  return all[a].present == all[b].present;
}

// The entry a reading two entries of one present share is better named by: the more frequent
// (as the lexicon ranks them), then the fuller, whose parts name more of the verb (decido,
// decidi, decisum beside decido, decidi).
bool commoner(std::size_t a, std::size_t b) {
  const lexicon::LexiconVerb& x = lexicon::allVerbs()[a];
  const lexicon::LexiconVerb& y = lexicon::allVerbs()[b];
  if (lexicon::frequencyRank(x) != lexicon::frequencyRank(y)) {
    return lexicon::frequencyRank(x) < lexicon::frequencyRank(y);
  }
  const auto parts = [](const lexicon::LexiconVerb& v) {
    return !v.present.empty() + !v.perfect.empty() + !v.supine.empty();
  };
  return parts(x) > parts(y);
}

FiniteSystems joined(FiniteSystems a, FiniteSystems b) {
  return {a.present || b.present, a.perfect || b.perfect};
}

// The lexicon's verbs once each, in the dictionary's order, with every system any of their
// stems asked for. Homonyms of the dictionary (iuvo "help" and iuvo "please") have the same
// parts and so the same forms: one of them answers for all, so a reading is not given twice.
std::vector<Analyser::Candidate> distinctVerbs(std::vector<Analyser::Candidate> verbs) {
  std::sort(verbs.begin(), verbs.end(),
            [](const auto& a, const auto& b) { return a.verb < b.verb; });
  const std::vector<lexicon::LexiconVerb>& all = lexicon::allVerbs();
  std::vector<Analyser::Candidate> distinct;
  for (const Analyser::Candidate& candidate : verbs) {
    const auto kept = std::find_if(distinct.begin(), distinct.end(), [&](const auto& k) {
      return k.verb == candidate.verb || lexicon::sameParts(all[k.verb], all[candidate.verb]);
    });
    if (kept == distinct.end()) {
      distinct.push_back(candidate);
    } else {
      kept->systems = joined(kept->systems, candidate.systems);
    }
  }
  return distinct;
}

}  // namespace

Analyser::Analyser(const std::vector<std::pair<std::string, VerbEntry>>& verbs,
                   const ParadigmTables& tables)
    : tables_(tables) {
  for (const auto& [name, entry] : verbs) {
    VerbIndex index;
    index.name = name;
    verbs_.push_back(std::move(index));
    entries_.push_back(entry);
  }
}

Analyser::Analyser(const ParadigmTables& tables) : tables_(tables), lexicon_(true) {
  const std::vector<lexicon::LexiconVerb>& all = lexicon::allVerbs();
  verbs_.resize(all.size());
  learnEndings();
  for (std::size_t v = 0; v < all.size(); ++v) {
    if (all[v].irregular == lexicon::Irregular::None) continue;
    const VerbEntry entry = entryOf(all[v]);
    if (entry.irregular == IrregularModel::None) continue;
    const CompoundPrefixes prefixes = compoundPrefixes(entry);
    // A part that is no prefixed model part has no prefix: the model's forms stand alone.
    const std::string present = lexicon::keyOf(prefixes.present);
    const std::string perfect = lexicon::keyOf(prefixes.perfect.value_or(""));
    const std::string supine =
        all[v].supine.empty() ? present : lexicon::keyOf(prefixes.supine.value_or(""));
    const ModelForms* forms = &modelFormsOf(entry.irregular);
    const std::array<const std::string*, 3> starts = {&present, &perfect, &supine};
    for (std::size_t stem = 0; stem < starts.size(); ++stem) {
      irregularByStart_[*starts[stem]].push_back({v, stem, forms});
      longestIrregularStart_ = std::max(longestIrregularStart_, starts[stem]->size());
    }
  }
}

const Analyser::ModelForms& Analyser::modelFormsOf(IrregularModel model) {
  const auto [found, added] = modelForms_.try_emplace(static_cast<int>(model));
  ModelForms& forms = found->second;
  if (!added) return forms;
  const auto learn = [&](const VerbParts& parts, std::size_t prefix) {
    for (const Form& form : buildReadings(VerbEntry{parts, model}, tables_)) {
      const std::string key = lexicon::keyOf(form.text).substr(prefix);
      const auto stem = static_cast<std::size_t>(form.slot.stem);
      forms.add(stem, key);
      // prodes, prodesse: the d a compound of sum takes before a vowel.
      if (model == IrregularModel::Sum && !key.empty() &&
          std::string_view("aeiou").find(key[0]) != std::string_view::npos) {
        forms.add(stem, 'd' + key);
      }
    }
  };
  learn(modelParts(model), 0);
  // eo itself has no passive but itur; a compound that takes an object has it all (adeor,
  // adimini), as its forms after the prefix show.
  if (model == IrregularModel::Eo) learn({"adeo", "adii", "aditum"}, 2);
  return forms;
}

// A letter a to z, or 26 for any other or none.
std::size_t Analyser::ModelForms::pairOf(std::string_view form) {
  const auto letter = [&](std::size_t at) -> std::size_t {
    const char c = at < form.size() ? form[at] : '\0';
    return c >= 'a' && c <= 'z' ? static_cast<std::size_t>(c - 'a') : 26;
  };
  return letter(0) * 27 + letter(1);
}

void Analyser::ModelForms::add(std::size_t stem, std::string_view form) {
  forms[stem].emplace(form);
  pairs[stem].set(pairOf(form));
}

void Analyser::learnEndings() {
  const auto learn = [this](const VerbParts& parts) {
    const bool deponent = voiceOf(parts.present) == VerbVoice::Deponent;
    const Stems stems = stemsOf(parts);
    const std::string present = lexicon::keyOf(stems.present);
    const std::string perfect = lexicon::keyOf(stems.perfect);
    const std::string supine = lexicon::keyOf(stems.supine);
    const auto add = [this](const std::string& stem, const std::string& form,
                            EndingTree::Kinds kinds) {
      if (!stem.empty() && form.starts_with(stem)) {
        endings_.add(std::string_view(form).substr(stem.size()), kinds);
      }
    };
    for (const Form& form : buildReadings(parts, tables_)) {
      const std::string key = lexicon::keyOf(form.text);
      switch (form.slot.stem) {
        case FormStem::Present:
          add(present, key,
              EndingTree::kindBit(kPresent) |
                  EndingTree::presentBit(presentEndingsOf(parts.conjugation, deponent)));
          break;
        case FormStem::Perfect:
          if (form.slot.syncopated) {
            add(perfect.substr(0, perfect.size() - 1), key, EndingTree::kindBit(kContracted));
          } else {
            add(perfect, key, EndingTree::kindBit(kPerfect));
          }
          break;
        case FormStem::Supine: add(supine, key, EndingTree::kindBit(kSupine)); break;
      }
    }
  };
  for (const Conjugation conjugation : kConjugations) learn(modelVerbParts(conjugation));
  // The perfect stems in -iv- contract to -i- (audii) or lose -vi- (audisti), those in -ev-
  // and -ov- lose -ve-/-vi- as -av- does: the models cover -av- and -iv-.
  learn({"deleo", "delevi", "deletum", Conjugation::Second});
  learn({"nosco", "novi", "notum", Conjugation::Third});
  learn({"peto", "petivi", "petitum", Conjugation::Third});
  // fac and its compounds' calefac beside the class's cape (dic and duc are the model's).
  learn({"facio", "feci", "factum", Conjugation::ThirdMixed});
  // A deponent's present stem has the passive's endings and the active's participles only.
  learn({"hortor", "", "hortatus", Conjugation::First});
  learn({"vereor", "", "veritus", Conjugation::Second});
  learn({"sequor", "", "secutus", Conjugation::Third});
  learn({"patior", "", "passus", Conjugation::ThirdMixed});
  learn({"largior", "", "largitus", Conjugation::Fourth});
}

void Analyser::EndingTree::add(std::string_view ending, Kinds kinds) {
  std::uint32_t node = 0;
  for (auto letter = ending.rbegin(); letter != ending.rend(); ++letter) {
    const auto next = before(node, *letter);
    if (next) {
      node = *next;
      continue;
    }
    const auto added = static_cast<std::uint32_t>(nodes_.size());
    nodes_[node].next.emplace_back(*letter, added);
    nodes_.emplace_back();
    node = added;
  }
  nodes_[node].kinds |= kinds;
}

std::optional<std::uint32_t> Analyser::EndingTree::before(std::uint32_t node, char letter) const {
  for (const auto& [l, next] : nodes_[node].next) {
    if (l == letter) return next;
  }
  return std::nullopt;
}

template <typename Found>
void Analyser::EndingTree::forEachEnding(std::string_view word, Found found) const {
  std::uint32_t node = 0;
  for (std::size_t start = word.size(); start > 0; --start) {
    if (nodes_[node].kinds != 0) found(start, nodes_[node].kinds);
    const auto next = before(node, word[start - 1]);
    if (!next) return;
    node = *next;
  }
}

Analyser::VerbIndex& Analyser::built(std::size_t verb, FiniteSystems systems) {
  VerbIndex& index = verbs_[verb];
  // A verb first met by one stem is built again, whole enough, when a word asks for another.
  if (index.readings) {
    const FiniteSystems both = joined(index.readings->systems(), systems);
    if (both == index.readings->systems()) return index;
    systems = both;
  }
  if (lexicon_) {
    const lexicon::LexiconVerb& entry = lexicon::allVerbs()[verb];
    index.name = partsText(entry);
    index.readings.emplace(entryOf(entry), tables_, systems);
  } else {
    index.readings.emplace(entries_[verb], tables_, systems);
  }
  return index;
}

void Analyser::addReadings(Candidate asked, const std::string& word, const std::string& enclitic,
                           std::vector<WordReading>& readings) {
  const std::size_t verb = asked.verb;
  VerbIndex& index = built(verb, asked.systems);
  const bool ascii = index.readings->ascii();
  index.readings->forEach(
      [&](std::string_view start) { return mayBegin(word, start); },
      [&](const Form& candidate) {
        if (!spelledAs(candidate.text, word, ascii)) return;
        // The same form in two slots of one table (a deponent's two infinitive lines) is one
        // reading only when the slots are the same; so is the same reading of two entries of
        // one present (edo, edi, esum and edo, edi, essum), named by the commoner entry.
        const auto seen = std::find_if(readings.begin(), readings.end(), [&](const WordReading& r) {
          return r.enclitic == enclitic && r.form->slot == candidate.slot &&
                 (r.verb == verb || (lexicon_ && samePresent(r.verb, verb)));
        });
        if (seen == readings.end()) {
          readings.push_back({verb, &index.found.emplace_back(candidate), enclitic});
        } else if (seen->verb != verb && commoner(verb, seen->verb)) {
          *seen = {verb, &index.found.emplace_back(candidate), enclitic};
        }
      });
}

// The verbs one of whose stems begins the word with an ending that stem takes after it.
void Analyser::addByStems(const std::string& word, std::vector<Candidate>& verbs) const {
  std::string contracted;
  endings_.forEachEnding(word, [&](std::size_t k, EndingTree::Kinds kinds) {
    const std::string_view start = std::string_view(word).substr(0, k);
    const auto add = [&](lexicon::Stem stem, std::string_view key, EndingKind kind) {
      if ((kinds & EndingTree::kindBit(kind)) == 0) return;
      for (const std::size_t verb : lexicon::numbersByStem(stem, key)) {
        // A present stem takes its own class's and voice's endings: am + it is no form, dic +
        // it is; caus + a is a form of causo, not of causor.
        if (kind == kPresent) {
          const lexicon::LexiconVerb& entry = lexicon::allVerbs()[verb];
          const bool deponent = entry.deponent && !entry.semideponent;
          const auto classBit =
              EndingTree::presentBit(presentEndingsOf(entry.conjugation, deponent));
          if ((kinds & classBit) == 0) continue;
        }
        // The supine's forms are nominal, built always.
        verbs.push_back({verb, {kind == kPresent, kind == kPerfect || kind == kContracted}});
      }
    };
    add(lexicon::Stem::Present, start, kPresent);
    add(lexicon::Stem::Perfect, start, kPerfect);
    add(lexicon::Stem::Supine, start, kSupine);
    // A contracted perfect has lost its v: amasti is amav + isti.
    if ((kinds & EndingTree::kindBit(kContracted)) != 0) {
      contracted.assign(start).push_back('u');
      add(lexicon::Stem::Perfect, contracted, kContracted);
    }
  });
}

// The verbs the word may be a form of that no stem gives: an older form's, a future
// participle on a stem of its own, memento's.
void Analyser::addBeyondStems(const std::string& word, std::vector<Candidate>& verbs) {
  const auto addPresent = [&](const std::string& present) {
    for (const lexicon::LexiconVerb* verb : lexicon::findByPresent(present)) {
      verbs.push_back({verb->number, {}});
    }
  };
  for (const std::string& present : presentsOfOlderForm(word)) addPresent(present);
  // moriturus, nasciturus: future participles on a stem of their own, not the supine's.
  for (const verb_tables::FutureStem& future : verb_tables::kFutureStems) {
    const std::size_t at = word.find(future.stem);
    if (at != std::string::npos) addPresent(word.substr(0, at) + std::string(future.present));
  }
  // memento, mementote: the only imperatives on a perfect stem, memin-.
  for (const std::string_view tail : {"ento", "entote"}) {
    if (word.size() > tail.size() && word.ends_with(tail)) {
      const std::string stem = word.substr(0, word.size() - tail.size()) + "in";
      for (const lexicon::LexiconVerb* verb : lexicon::findByStem(lexicon::Stem::Perfect, stem)) {
        verbs.push_back({verb->number, {}});
      }
    }
  }
}

std::vector<Analyser::Candidate> Analyser::candidatesOf(const std::string& word) const {
  std::vector<Candidate> verbs;
  if (!lexicon_) {
    for (std::size_t v = 0; v < verbs_.size(); ++v) verbs.push_back({v, {}});
    return verbs;
  }
  addByStems(word, verbs);
  addBeyondStems(word, verbs);
  // An irregular verb's table gives forms no stem does: a word is a candidate when it is
  // one of its model's after the verb's prefix.
  for (std::size_t k = 0; k <= std::min(word.size(), longestIrregularStart_); ++k) {
    const auto found = irregularByStart_.find(std::string_view(word).substr(0, k));
    if (found == irregularByStart_.end()) continue;
    for (const IrregularStart& verb : found->second) {
      if (verb.forms->has(verb.stem, std::string_view(word).substr(k))) {
        verbs.push_back({verb.verb, {}});
      }
    }
  }
  return distinctVerbs(std::move(verbs));
}

const std::vector<WordReading>& Analyser::readingsOf(const std::string& written) {
  static const std::vector<WordReading> kNone;
  // No Latin verb form is this long; a longer word would only cost time.
  constexpr std::size_t kLongestWord = 48;
  const auto folded = foldWord(written);
  if (!folded || folded->size() > kLongestWord) return kNone;
  const auto cached = words_.find(*folded);
  if (cached != words_.end()) return cached->second;
  std::vector<WordReading> readings;
  for (const Candidate& verb : candidatesOf(*folded)) addReadings(verb, *folded, "", readings);
  for (const EncliticSplit& split : encliticSplits(*folded)) {
    for (const Candidate& verb : candidatesOf(split.word)) {
      addReadings(verb, split.word, split.enclitic, readings);
    }
  }
  // A word that is no form as it stands may be one as an edition prints it (inminet,
  // amarier, dixti); as it stands, another spelling would mostly find the same verb again.
  if (readings.empty()) {
    std::vector<EncliticSplit> ways{{*folded, ""}};
    for (EncliticSplit& split : encliticSplits(*folded)) ways.push_back(std::move(split));
    for (const EncliticSplit& way : ways) {
      for (const OtherSpelling& other : otherSpellings(way.word)) {
        for (const Candidate& verb : candidatesOf(other.word)) {
          addReadings(verb, other.word, way.enclitic, readings);
        }
      }
    }
    for (WordReading& reading : readings) reading.respelled = true;
  }
  return words_.emplace(*folded, std::move(readings)).first->second;
}

}  // namespace nivoru::command
