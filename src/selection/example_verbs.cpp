#include <array>

#include "shell/menu_chooser.h"
#include "shell/screens.h"

namespace nivoru {
namespace {

constexpr int kFieldWidth = 10;
constexpr int kMenuWidth = 36;

// One fixed-width field of an example row, without the blanks that fill it.
Text field(const Text& row, int number) {
  const auto width = static_cast<std::size_t>(kFieldWidth);
  Text text = row.substr(width * static_cast<std::size_t>(number - 1), width);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

void chooseExampleVerb(Program& program) {
  program.screen.drawTitleLine();
  program.menuLines[0] = "E J E M P L O S :";
  const auto& rows = exampleVerbs();
  std::array<char, kExampleVerbCount + 1> classDigits{};
  for (int k = 1; k <= kExampleVerbCount; ++k) {
    classDigits[k] = rows[k].back();
    program.menuLines[k] = dropLast(rows[k], 1);
  }
  int chosen = 1;
  chooseFromMenu(program, kExampleVerbCount, chosen, kMenuWidth);

  const Text& row = rows[chosen];
  VerbState& verb = program.verb;
  verb.conjugation = classDigits[chosen] - '0';
  verb.presentForm = field(row, 1);
  verb.voice = voiceOf(verb.presentForm);
  verb.presentStem = presentStemOf(verb.presentForm, verb.voice, verb.conjugation);
  buildPresentForms(verb, program.tables);
  verb.perfectForm = field(row, 2);
  // A verb without a supine has no active perfect either: its second field is the perfect
  // participle, which the perfect-system screens read from the supine.
  if (row[2 * kFieldWidth] != ' ') {
    verb.supineForm = field(row, 3);
  } else {
    verb.supineForm = verb.perfectForm;
    verb.perfectForm.clear();
  }
}

}  // namespace nivoru
