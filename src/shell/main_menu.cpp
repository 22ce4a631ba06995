#include "shell/main_menu.h"

#include <array>

#include "shell/menu_chooser.h"
#include "shell/screens.h"

namespace nivoru {
namespace {

constexpr int kMenuWidth = 26;
constexpr int kLeaveCode = 10;

struct Action {
  const char* item;  // UTF-8
  void (*screen)(Program&);
};

// Indexed by action code. A screen not built yet leaves the entry empty, and its code goes
// straight back to the menu.
const std::array<Action, 11>& actions() {
  static const std::array<Action, 11> kActions = {{
      {"", nullptr},
      {"Tema de presente", nullptr},
      {"Perfecto", nullptr},
      {"Formas nominales", nullptr},
      {"Perífrasis", nullptr},
      {"Ejemplos", nullptr},
      {"Escribir un verbo", nullptr},
      {"Instrucciones", nullptr},
      {"Configuración", nullptr},
      {"Paradigmas de presente", nullptr},
      {"Salir", nullptr},
  }};
  return kActions;
}

bool offered(int code, const VerbState& verb) {
  switch (code) {
    case 1: return !verb.presentForm.empty();
    case 2: return !verb.perfectForm.empty() || !verb.supineForm.empty();
    case 3: return verb.header.size() > 7;
    case 4: return !verb.presentForm.empty() || !verb.supineForm.empty();
    default: return true;
  }
}

}  // namespace

Text buildHeader(const VerbState& verb) {
  Text header = verb.presentForm + "   " + verb.perfectForm + "   " + verb.supineForm;
  for (char& c : header) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return header;
}

std::string composeMainMenu(Program& program) {
  program.verb.header = buildHeader(program.verb);
  program.menuLines[0] = "OPCIONES:";
  std::string codes;
  int next = 1;
  for (int code = 1; code <= kLeaveCode; ++code) {
    if (!offered(code, program.verb)) continue;
    program.menuLines[next++] = cp437(actions()[code].item);
    codes += static_cast<char>('0' + code / 10);
    codes += static_cast<char>('0' + code % 10);
  }
  return codes;
}

bool runMainMenuPass(Program& program) {
  program.screen.drawTitleLine();
  const std::string codes = composeMainMenu(program);
  const int count = static_cast<int>(codes.size() / 2);
  int current = 1;
  const int chosen = chooseFromMenu(program, count, current, kMenuWidth);
  const int code = (codes[2 * chosen - 2] - '0') * 10 + (codes[2 * chosen - 1] - '0');
  if (code == kLeaveCode) return false;
  if (const auto screen = actions()[code].screen) screen(program);
  return true;
}

int runProgram(Program& program) {
  program.tables = loadParadigmTables();
  ScreenLayer& screen = program.screen;
  screen.initScreen();
  constexpr std::array<long, 5> kColours = {1179648, 3418154, 1581335, 2239265, 2503722};
  for (int attribute = 0; attribute < 5; ++attribute) {
    screen.setPalette(attribute, kColours[attribute]);
  }
  while (runMainMenuPass(program)) {
  }
  return 0;
}

}  // namespace nivoru
