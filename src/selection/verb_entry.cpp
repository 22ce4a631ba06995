#include "selection/verb_entry.h"

#include <algorithm>
#include <array>

#include "screen/text.h"
#include "shell/menu_chooser.h"
#include "shell/screens.h"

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
struct ClassMenu {
  std::array<const char*, 2> first;   // UTF-8
  std::array<const char*, 2> second;  // UTF-8
};
constexpr ClassMenu kIStemMenu = {{"  is  ere  (3ª m.)", "  eris  i    (3ª m.)"},
                                  {"  is  ire  (4ª)", "  iris  iri  (4ª)"}};
constexpr ClassMenu kGeneralMenu = {{"  as  are  (1ª)", "  aris  ari  (1ª)"},
                                    {"  is  ere  (3ª)", "  eris  i    (3ª)"}};

int askClass(Program& program, const ClassMenu& menu) {
  const VerbState& verb = program.verb;
  const int deponent = verb.voice == Voice::Deponent ? 1 : 0;
  const int shownLength = std::min(static_cast<int>(verb.presentForm.size()),
                                   kWidestClassificationMenu - kClassificationMenuMargin);
  const Text shownForm = fitToWidth(verb.presentForm, shownLength);
  program.menuLines[1] = shownForm + cp437(menu.first[deponent]);
  program.menuLines[2] = shownForm + cp437(menu.second[deponent]);
  int choice = 1;
  return chooseFromMenu(program, 2, choice, shownLength + kClassificationMenuMargin);
}

// Reads one reply in the input colour at the reply column of the cursor's row.
Text readReply(ScreenLayer& screen) {
  screen.setColour(colour::kForm);
  screen.locateColumn(kReplyColumn);
  return screen.readLine();
}

void printPrompt(ScreenLayer& screen, const char* utf8) {
  screen.setColour(colour::kText);
  screen.printText(cp437(utf8), TextEnd::Nothing);
}

}  // namespace

void classifyPresentStem(Program& program) {
  VerbState& verb = program.verb;
  ScreenLayer& screen = program.screen;
  verb.voice = voiceOf(verb.presentForm);
  // The stem's last letter decides which question to ask, before the class is known.
  verb.presentStem = dropLast(verb.presentForm, voiceLetters(verb.voice));
  program.menuLines[0] = cp437("¿Cómo es el enunciado?");
  const char stemEnd = verb.presentStem.empty() ? '\0' : verb.presentStem.back();
  if (stemEnd == 'e') {
    verb.conjugation = 2;
  } else if (stemEnd == 'i') {
    verb.conjugation = askClass(program, kIStemMenu) + 3;
  } else {
    verb.conjugation = 2 * askClass(program, kGeneralMenu) - 1;
  }
  // Cleared also when no menu was shown, so the screen looks the same either way.
  screen.locate(kMenuClearRow, 1);
  screen.printText(Text(kMenuClearLength, ' '), TextEnd::NewLine);
  verb.presentStem = presentStemOf(verb.presentForm, verb.voice, verb.conjugation);
  buildPresentForms(verb, program.tables);
}

void enterVerb(Program& program) {
  ScreenLayer& screen = program.screen;
  VerbState& verb = program.verb;
  screen.drawTitleLine();
  verb.presentStem.clear();
  verb.presentForm.clear();
  verb.voice = Voice::None;

  screen.printText("", TextEnd::NextZone);
  screen.printText(cp437("Si no metes algún dato, pulsa ENTER"), TextEnd::NewLine);
  screen.printText(kCarriageReturn, TextEnd::Nothing);
  screen.printText(kCarriageReturn, TextEnd::Nothing);

  screen.locateColumn(kPromptColumn);
  printPrompt(screen, "1ª persona sing. presente de indic.");
  screen.printText("", TextEnd::NextZone);
  verb.presentForm = readReply(screen);

  screen.setColour(colour::kText);
  if (!verb.presentForm.empty()) classifyPresentStem(program);

  verb.perfectForm.clear();
  if (verb.voice == Voice::Deponent) {
    screen.locate(kLaterPromptRow, kPromptColumn);
    printPrompt(screen, "Participio perfecto   ");
    verb.supineForm = readReply(screen);
    return;
  }
  screen.locate(kLaterPromptRow, kPromptColumn);
  printPrompt(screen, "1ª persona sing. perfecto de indic. activo ");
  verb.perfectForm = readReply(screen);
  // Two more rows down from wherever the perfect reply ended, however many rows it took.
  screen.setColour(colour::kText);
  screen.printText(kCarriageReturn, TextEnd::Nothing);
  screen.printText(kCarriageReturn, TextEnd::Nothing);
  screen.locateColumn(kPromptColumn);
  printPrompt(screen, "Supino (o participio perfecto)");
  verb.supineForm = readReply(screen);
}

}  // namespace nivoru
