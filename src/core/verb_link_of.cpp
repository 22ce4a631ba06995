// SPDX-License-Identifier: GPL-2.0-or-later
// The link of a verb, apart from reading links: the page's second program gives links too,
// and needs none of the screens that reading one opens.
#include <string>
#include <vector>

#include "core/verb_link.h"
#include "text/percent_codec.h"

namespace nivoru {

std::string verbLink(const VerbState& verb) {
  if (verb.presentForm.empty() && verb.perfectForm.empty() && verb.supineForm.empty()) return {};
  for (int number = 1; number <= kExampleVerbCount; ++number) {
    const VerbParts example = exampleVerbParts(number);
    if (example.present == verb.presentForm && example.perfect == verb.perfectForm &&
        example.supine == verb.supineForm && example.conjugation == verb.conjugation) {
      return "ejemplo=" + percentEncoded(example.present);
    }
  }
  std::vector<Text> parts = {verb.presentForm};
  if (verb.voice != VerbVoice::Deponent) parts.push_back(verb.perfectForm);
  parts.push_back(verb.supineForm);
  while (parts.back().empty()) parts.pop_back();
  std::string link = "verbo=";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) link += ',';
    link += percentEncoded(toUtf8(parts[i]));
  }
  if (!verb.presentForm.empty() && classQuestionOf(verb.presentForm) != ClassQuestion::None) {
    link += "&conjugacion=";
    link += conjugationCode(verb.conjugation);
  }
  return link;
}

}  // namespace nivoru
