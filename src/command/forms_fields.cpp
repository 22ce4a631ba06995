// SPDX-License-Identifier: GPL-2.0-or-later
#include "command/forms_fields.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "text/codec.h"

namespace nivoru::command {
namespace {

// Turns one form into fourteen UTF-8 strings, in the order of kFieldNames, and supplies the CSV,
// JSON and padding helpers that write them. fieldsOf drives the naming functions for the Spanish
// words and unimorphOf for the feature string; both rely on tenseOf and voiceOf, so a change to
// either of those reaches the columns and the features alike. An empty string means that the value
// does not apply to the form. The append functions add to the caller's text and keep what it
// already holds, and apart from a constant table of JSON names nothing is kept between calls.
const char* systemName(FormSystem system) {
  switch (system) {
    case FormSystem::Present: return "presente";
    case FormSystem::Perfect: return "perfecto";
    case FormSystem::Nominal: return "nominal";
    case FormSystem::Periphrastic: return "perifrástica";
  }
  return "";
}

const char* voiceName(std::optional<Voice> voice) {
  if (!voice) return "";
  return *voice == Voice::Active ? "activa" : "pasiva";
}

// The nominal kind is looked at first, so it wins over a tense in the same slot; a slot with
// neither gives an empty field.
const char* moodName(const FormSlot& slot) {
  if (slot.nominal) {
    switch (*slot.nominal) {
      case NominalKind::PresentInfinitive:
      case NominalKind::PerfectInfinitive:
      case NominalKind::FutureInfinitive:
      case NominalKind::FuturePerfectInfinitive:
      case NominalKind::FuturePassiveInfinitive: return "infinitivo";
      case NominalKind::Gerund: return "gerundio";
      case NominalKind::Gerundive: return "gerundivo";
      case NominalKind::Supine: return "supino";
      case NominalKind::PresentParticiple:
      case NominalKind::PerfectParticiple:
      case NominalKind::FutureParticiple: return "participio";
    }
  }
  if (!slot.tense) return "";
  switch (slot.tense->mood) {
    case Mood::Indicative: return "indicativo";
    case Mood::Subjunctive: return "subjuntivo";
    case Mood::Imperative: return "imperativo";
  }
  return "";
}

// A nominal form takes its tense from its kind and slot.tense is not consulted. Gerund, gerundive
// and supine have none, which leaves their tense field empty.
std::optional<Tense> tenseOf(const FormSlot& slot) {
  if (!slot.nominal) {
    if (!slot.tense) return std::nullopt;
    return slot.tense->tense;
  }
  switch (*slot.nominal) {
    case NominalKind::PresentInfinitive:
    case NominalKind::PresentParticiple: return Tense::Present;
    case NominalKind::PerfectInfinitive:
    case NominalKind::PerfectParticiple: return Tense::Perfect;
    case NominalKind::FutureInfinitive:
    case NominalKind::FuturePassiveInfinitive:
    case NominalKind::FutureParticiple: return Tense::Future;
    case NominalKind::FuturePerfectInfinitive: return Tense::FuturePerfect;
    case NominalKind::Gerund:
    case NominalKind::Gerundive:
    case NominalKind::Supine: break;
  }
  return std::nullopt;
}

const char* tenseName(std::optional<Tense> tense) {
  if (!tense) return "";
  switch (*tense) {
    case Tense::Present: return "presente";
    case Tense::Imperfect: return "imperfecto";
    case Tense::Future: return "futuro";
    case Tense::Perfect: return "perfecto";
    case Tense::Pluperfect: return "pluscuamperfecto";
    case Tense::FuturePerfect: return "futuro perfecto";
  }
  return "";
}

// The voice of the form's meaning: the caption's voice word, or the one its kind always has
// (the present and future participles are active, the gerundive passive).
std::optional<Voice> voiceOf(const FormSlot& slot) {
  // A voice set in the slot wins over the kind's. A finite form returns the slot's voice as it is,
  // even when unset, because only nominal kinds imply one.
  if (slot.voice || !slot.nominal) return slot.voice;
  switch (*slot.nominal) {
    case NominalKind::PresentParticiple:
    case NominalKind::FutureParticiple:
    case NominalKind::FutureInfinitive:
    case NominalKind::FuturePerfectInfinitive: return Voice::Active;
    case NominalKind::PerfectInfinitive:
      // The kind alone does not settle the voice here: on the perfect stem the infinitive is
      // active, on another stem it stays unset unless the slot names it.
      if (slot.stem == FormStem::Perfect) return Voice::Active;
      return std::nullopt;
    case NominalKind::Gerundive:
    case NominalKind::FuturePassiveInfinitive: return Voice::Passive;
    default: return std::nullopt;
  }
}

// The person as a digit, as the grammars number them and UniMorph writes them.
const char* personName(std::optional<Person> person) {
  if (!person) return "";
  switch (*person) {
    case Person::First: return "1";
    case Person::Second: return "2";
    case Person::Third: return "3";
  }
  return "";
}

const char* numberName(std::optional<Number> number) {
  if (!number) return "";
  return *number == Number::Singular ? "singular" : "plural";
}

const char* fullGenderName(std::optional<Gender> gender) {
  if (!gender) return "";
  switch (*gender) {
    case Gender::Masculine: return "masculino";
    case Gender::Feminine: return "femenino";
    case Gender::Neuter: return "neutro";
  }
  return "";
}

const char* caseName(std::optional<Case> grammaticalCase) {
  if (!grammaticalCase) return "";
  switch (*grammaticalCase) {
    case Case::Nominative: return "nominativo";
    case Case::Genitive: return "genitivo";
    case Case::Dative: return "dativo";
    case Case::Accusative: return "acusativo";
    case Case::Ablative: return "ablativo";
    case Case::Vocative: return "vocativo";
  }
  return "";
}

const char* variantName(EndingVariant variant) {
  switch (variant) {
    case EndingVariant::None: return "";
    case EndingVariant::Ris: return "-ris";
    case EndingVariant::Re: return "-re";
    case EndingVariant::Erunt: return "-erunt";
    case EndingVariant::Ere: return "-ere";
    case EndingVariant::Alternative: return "alternativa";
    case EndingVariant::Older: return "antigua";
  }
  return "";
}

// UniMorph's part of speech and mood, or kind of nominal form.
const char* kindFeatures(const FormSlot& slot) {
  // A slot without a nominal kind must carry a tense here, since its mood is read directly.
  if (!slot.nominal) {
    return slot.tense->mood == Mood::Indicative    ? "V;IND"
           : slot.tense->mood == Mood::Subjunctive ? "V;SBJV"
                                                   : "V;IMP";
  }
  switch (*slot.nominal) {
    case NominalKind::Gerund: return "V.MSDR";
    case NominalKind::Supine: return "V.MSDR;SUP";
    case NominalKind::PresentParticiple:
    case NominalKind::PerfectParticiple:
    case NominalKind::FutureParticiple:
    case NominalKind::Gerundive: return "V.PTCP";
    // The infinitives of all tenses land here; tense and voice are added by unimorphOf as separate
    // features.
    default: return "V;NFIN";
  }
}

// UniMorph's tense, with the aspect that sets the perfect tenses and the imperfect apart.
const char* tenseFeatures(std::optional<Tense> tense) {
  if (!tense) return "";
  switch (*tense) {
    case Tense::Present: return "PRS";
    case Tense::Imperfect: return "PST;IPFV";
    case Tense::Future: return "FUT";
    case Tense::Perfect: return "PST;PFV";
    case Tense::Pluperfect: return "PST;PRF";
    case Tense::FuturePerfect: return "FUT;PRF";
  }
  return "";
}

const char* caseFeature(std::optional<Case> grammaticalCase) {
  if (!grammaticalCase) return "";
  switch (*grammaticalCase) {
    case Case::Nominative: return "NOM";
    case Case::Genitive: return "GEN";
    case Case::Dative: return "DAT";
    case Case::Accusative: return "ACC";
    case Case::Ablative: return "ABL";
    case Case::Vocative: return "VOC";
  }
  return "";
}

const char* genderFeature(std::optional<Gender> gender) {
  if (!gender) return "";
  switch (*gender) {
    case Gender::Masculine: return "MASC";
    case Gender::Feminine: return "FEM";
    case Gender::Neuter: return "NEUT";
  }
  return "";
}

// The UniMorph features of the form (unimorph.github.io/schema): V;IND;PRS;ACT;1;SG,
// V.PTCP;PRS;ACT;NOM;MASC;SG, V;NFIN;PRS;PASS; the perfect tenses as aspect beside tense
// (PST;PFV perfect, PST;PRF pluperfect, FUT;PRF future perfect), the imperfect PST;IPFV.
std::string unimorphOf(const FormSlot& slot) {
  std::string features;
  // The separator is written only between two features that exist, so one that does not apply
  // leaves no doubled or trailing semicolon.
  const auto add = [&features](const char* feature) {
    if (*feature == '\0') return;
    if (!features.empty()) features += ';';
    features += feature;
  };
  add(kindFeatures(slot));
  // The gerundive is the one kind whose features differ from its tense field: tenseOf gives
  // nothing for it, yet it is tagged FUT, so its features begin V.PTCP;FUT;PASS when the slot sets
  // no other voice.
  add(tenseFeatures(slot.nominal == NominalKind::Gerundive ? Tense::Future : tenseOf(slot)));
  if (const auto voice = voiceOf(slot)) add(*voice == Voice::Active ? "ACT" : "PASS");
  add(personName(slot.person));
  add(caseFeature(slot.grammaticalCase));
  // A finite form outside the periphrastic system and not on the supine stem gets no gender
  // feature, although fieldsOf still shows a gender set in its slot.
  if (slot.nominal || slot.system == FormSystem::Periphrastic || slot.stem == FormStem::Supine) {
    add(genderFeature(slot.gender));
  }
  if (slot.number) add(*slot.number == Number::Singular ? "SG" : "PL");
  return features;
}

// Appends the field, quoted where it holds a comma, a quote or a line break.
void appendCsvField(std::string& text, const std::string& field) {
  // One special character anywhere makes the whole field quoted; blanks alone do not.
  bool plain = true;
  for (const char c : field) plain = plain && c != ',' && c != '"' && c != '\r' && c != '\n';
  if (plain) {
    text += field;
    return;
  }
  text += '"';
  for (const char c : field) {
    // A quote inside a quoted field is doubled: a"b is written as "a""b".
    if (c == '"') text += '"';
    text += c;
  }
  text += '"';
}

}  // namespace

std::array<std::string, kFieldCount> fieldsOf(const Form& form, const ParadigmTables& tables) {
  const FormSlot& slot = form.slot;
  std::string caption = toUtf8(captionOf(tables, slot));
  // The caption gets the slot's own voice, not the one voiceOf derives from the kind, so an
  // implied voice shows in the voice field only.
  if (slot.system == FormSystem::Nominal) caption += voiceWord(slot.voice);
  // The order must follow kFieldNames, since the JSON names are matched by position and
  // kCaptionField (11) and kFormField (12) point into this array.
  return {systemName(slot.system), moodName(slot), tenseName(tenseOf(slot)),
          voiceName(voiceOf(slot)), personName(slot.person), numberName(slot.number),
          fullGenderName(slot.gender), caseName(slot.grammaticalCase), variantName(slot.variant),
          slot.syncopated ? "sí" : "", slot.theoretical ? "sí" : "", std::move(caption),
          toUtf8(form.text),
          // A form no text has is no form of the language UniMorph describes.
          slot.theoretical ? std::string() : unimorphOf(slot)};
}

// ---- CSV (RFC 4180 quoting) ----

void appendCsvRow(std::string& text, const std::vector<std::string>& fields) {
  // The comma goes before each field but the first, so an empty field keeps its place between
  // commas and an empty list gives just the line end.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) text += ',';
    appendCsvField(text, fields[i]);
  }
  text += '\n';
}

// ---- JSON ----

void appendJsonString(std::string& text, std::string_view utf8) {
  text += '"';
  // Runs of letters go in whole: most of an analysis's output is forms and captions.
  std::size_t plain = 0;
  // plain marks where the text not yet copied begins. For a"b the loop stops at index 1, copies a,
  // sets plain to 2 and writes the escaped quote; the append after the loop then adds b.
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    const auto code = static_cast<unsigned char>(c);
    // The comparison uses the unsigned value: where char is signed, the bytes of an accented
    // letter would be negative, fall below 0x20 and be escaped as control characters. As it is,
    // UTF-8 sequences pass through unchanged.
    if (c != '"' && c != '\\' && code >= 0x20) continue;
    text.append(utf8, plain, i - plain);
    plain = i + 1;
    if (code < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
      text += escaped;
    } else {
      text += '\\';
      text += c;
    }
  }
  text.append(utf8, plain);
  text += '"';
}

std::string jsonString(const std::string& utf8) {
  std::string text;
  appendJsonString(text, utf8);
  return text;
}

void appendJsonField(std::string& text, std::size_t field, std::string_view value) {
  // Each name with what goes between it and the value before and after it, whole: the
  // fields are most of an analysis's output.
  static const std::array<std::string, kFieldCount> kNames = [] {
    std::array<std::string, kFieldCount> names;
    for (std::size_t f = 0; f < kFieldCount; ++f) {
      // The comma belongs to the field's index, not to its place in the output: field 0 has none,
      // the others start with one. A range that begins after field 0 therefore needs a member
      // written before it.
      names[f] = std::string(f == 0 ? "\"" : ", \"") + kFieldNames[f] + "\": ";
    }
    return names;
  }();
  // The field indexes the table directly, so it must be below kFieldCount.
  text += kNames[field];
  appendJsonString(text, value);
}

void appendJsonFields(std::string& text, const std::array<std::string, kFieldCount>& fields,
                      std::size_t first, std::size_t last) {
  // The range is half open: last itself is not written, and first equal to last adds nothing.
  for (std::size_t f = first; f < last; ++f) appendJsonField(text, f, fields[f]);
}

// ---- Text ----

std::size_t widthOf(const std::string& utf8) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), which gives one per code
  // point: "sí" is 3 bytes and has width 2. A combining mark counts as a character of its own.
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Text that already fills the width is returned whole, never cut. Padding "sí" to 5 adds three
// blanks, where counting bytes would add two and put the column out of line.
std::string padded(const std::string& utf8, std::size_t width) {
  const std::size_t shown = widthOf(utf8);
  return shown >= width ? utf8 : utf8 + std::string(width - shown, ' ');
}

}  // namespace nivoru::command
