// SPDX-License-Identifier: GPL-2.0-or-later
#include "selection/verb_entry.h"

#include <algorithm>
#include <array>

#include "screen/text.h"
#include "selection/screens.h"
#include "widgets/menu_chooser.h"

namespace nivoru {
namespace {

constexpr int kPromptColumn = 10;
constexpr int kReplyColumn = 57;
constexpr int kLaterPromptRow = 10;
constexpr int kMenuClearRow = 11;
// From row 11 these blanks reach column 40 of row 18, over every row a two-item menu uses.
constexpr int kMenuClearLength = 600;

// The tails that follow the present form in the two items of a classification menu, by
// voice (index 0 active, 1 deponent). They show the second person and infinitive the class
// would give.
struct ClassItem {
  std::array<const char*, 2> tail;  // UTF-8
  Conjugation conjugation;
};
using ClassMenu = std::array<ClassItem, 2>;
constexpr ClassMenu kIStemMenu = {{
    {{"  is  ere  (3ª m.)", "  eris  i    (3ª m.)"}, Conjugation::ThirdMixed},
    {{"  is  ire  (4ª)", "  iris  iri  (4ª)"}, Conjugation::Fourth},
}};
constexpr ClassMenu kGeneralMenu = {{
    {{"  as  are  (1ª)", "  aris  ari  (1ª)"}, Conjugation::First},
    {{"  is  ere  (3ª)", "  eris  i    (3ª)"}, Conjugation::Third},
}};

Task<Conjugation> askClass(ScreenLayer& screen, Text presentForm, const ClassMenu& menu) {
  const int deponent = voiceOf(presentForm) == VerbVoice::Deponent ? 1 : 0;
  const int shownLength = std::min(static_cast<int>(presentForm.size()),
                                   kWidestClassificationMenu - kClassificationMenuMargin);
  const Text shownForm = fitToWidth(presentForm, shownLength);
  Menu question{cp437("¿Cómo es el enunciado?"), {}, shownLength + kClassificationMenuMargin};
  for (const ClassItem& item : menu)
    question.items.push_back(shownForm + cp437(item.tail[deponent]));
  const int choice = co_await chooseFromMenu(screen, question);
  co_return menu[static_cast<std::size_t>(choice - 1)].conjugation;
}

Task<Conjugation> settleClass(ScreenLayer& screen, Text presentForm) {
  switch (classQuestionOf(presentForm)) {
    case ClassQuestion::None: co_return Conjugation::Second;
    case ClassQuestion::IStem: co_return co_await askClass(screen, presentForm, kIStemMenu);
    case ClassQuestion::General: break;
  }
  co_return co_await askClass(screen, presentForm, kGeneralMenu);
}

// Reads one reply in the input colour at the reply column of the cursor's row.
Task<Text> readReply(ScreenLayer& screen) {
  screen.setColour(colour::kForm);
  screen.locateColumn(kReplyColumn);
  co_return co_await screen.readLine();
}

void printPrompt(ScreenLayer& screen, const char* utf8) {
  screen.setColour(colour::kText);
  screen.printText(cp437(utf8), TextEnd::Nothing);
}

}  // namespace

std::array<Conjugation, 2> classMenuChoices(ClassQuestion question) {
  const ClassMenu& menu = question == ClassQuestion::IStem ? kIStemMenu : kGeneralMenu;
  return {menu[0].conjugation, menu[1].conjugation};
}

Task<Conjugation> classifyPresentStem(ScreenLayer& screen, Text presentForm) {
  const Conjugation conjugation = co_await settleClass(screen, presentForm);
  // Cleared also when no menu was shown, so the screen looks the same either way.
  screen.locate(kMenuClearRow, 1);
  screen.printText(Text(kMenuClearLength, ' '), TextEnd::NewLine);
  co_return conjugation;
}

Task<> enterVerb(ScreenLayer& screen, VerbState& verb, const EndingChoice& endings) {
  screen.drawTitleLine();

  screen.printText("", TextEnd::NextZone);
  screen.printText(cp437("Si no metes algún dato, pulsa ENTER"), TextEnd::NewLine);
  screen.printText(kCarriageReturn, TextEnd::Nothing);
  screen.printText(kCarriageReturn, TextEnd::Nothing);

  screen.locateColumn(kPromptColumn);
  printPrompt(screen, "1ª persona sing. presente de indic.");
  screen.printText("", TextEnd::NextZone);
  VerbParts parts;
  parts.present = co_await readReply(screen);

  screen.setColour(colour::kText);
  if (!parts.present.empty())
    parts.conjugation = co_await classifyPresentStem(screen, parts.present);

  if (voiceOf(parts.present) == VerbVoice::Deponent) {
    screen.locate(kLaterPromptRow, kPromptColumn);
    printPrompt(screen, "Participio perfecto   ");
    parts.supine = co_await readReply(screen);
    setVerb(verb, parts, endings);
    co_return;
  }
  screen.locate(kLaterPromptRow, kPromptColumn);
  printPrompt(screen, "1ª persona sing. perfecto de indic. activo ");
  parts.perfect = co_await readReply(screen);
  // Two more rows down from wherever the perfect reply ended, however many rows it took.
  screen.setColour(colour::kText);
  screen.printText(kCarriageReturn, TextEnd::Nothing);
  screen.printText(kCarriageReturn, TextEnd::Nothing);
  screen.locateColumn(kPromptColumn);
  printPrompt(screen, "Supino (o participio perfecto)");
  parts.supine = co_await readReply(screen);
  setVerb(verb, parts, endings);
}

}  // namespace nivoru
