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

// The two items of a classification menu: the present form and the tail of each class the
// question leaves open, which shows the second person and infinitive the class would give.
Task<Conjugation> askClass(ScreenLayer& screen, Text presentForm, ClassQuestion question) {
  const std::array<Conjugation, 2> choices = classChoices(question);
  const bool deponent = voiceOf(presentForm) == VerbVoice::Deponent;
  const int shownLength = std::min(static_cast<int>(presentForm.size()),
                                   kWidestClassificationMenu - kClassificationMenuMargin);
  const Text shownForm = fitToWidth(presentForm, shownLength);
  Menu menu{cp437("¿Cómo es el enunciado?"), {}, shownLength + kClassificationMenuMargin};
  for (const Conjugation conjugation : choices) {
    menu.items.push_back(shownForm + cp437(conjugationClass(conjugation)->menuTail(deponent)));
  }
  const int choice = co_await chooseFromMenu(screen, menu);
  co_return choices[static_cast<std::size_t>(choice - 1)];
}

Task<Conjugation> settleClass(ScreenLayer& screen, Text presentForm) {
  const ClassQuestion question = classQuestionOf(presentForm);
  if (question == ClassQuestion::None) co_return Conjugation::Second;
  co_return co_await askClass(screen, presentForm, question);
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
