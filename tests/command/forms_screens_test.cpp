// SPDX-License-Identifier: GPL-2.0-or-later
// nivoru-forms gives the forms the screens show, no more and no fewer. Each verb is set
// through the screens a person uses (the examples menu, or typing it with its class answered),
// every screen the main menu then offers is read off the headless display, and the records
// read there are compared with the command's CSV records.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "command/forms_command.h"
#include "conjugation/screens.h"
#include "core/main_menu.h"
#include "selection/screens.h"
#include "support/screen_fixture.h"

namespace nivoru::testing {
namespace {

// sistema, tiempo, voz, persona, genero, forma
using Record =
    std::tuple<std::string, std::string, std::string, std::string, std::string, std::string>;
using Records = std::set<Record>;

const char* const kPersons[] = {"s1", "s2", "s3", "p1", "p2", "p3"};

std::string trimmed(std::string text) {
  const auto notBlank = [](char c) { return c != ' '; };
  text.erase(text.begin(), std::find_if(text.begin(), text.end(), notBlank));
  text.erase(std::find_if(text.rbegin(), text.rend(), notBlank).base(), text.end());
  return text;
}

// One CSV line (RFC 4180 quoting) into its fields.
std::vector<std::string> csvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

struct CommandRecords {
  Records records;
  std::size_t lines = 0;  // records printed, to catch one printed twice
};

// The command's records in the screens' terms: person and number as "s1", the gender's
// letter, a nominal form's voice word taken off its caption, and of the records a nominal
// citation became (amandum, i, o, o: four) the one the screen shows first.
CommandRecords commandRecords(std::vector<std::string> arguments) {
  arguments.insert(arguments.end(), {"--formato", "csv"});
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(command::runFormsCommand(arguments, out, err), 0) << err.str();
  std::istringstream lines(out.str());
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line,
            "verbo,sistema,modo,tiempo,voz,persona,numero,genero,caso,variante,sincopada,teorica,"
            "leyenda,forma,unimorph");
  CommandRecords result;
  while (std::getline(lines, line)) {
    const auto f = csvFields(line);
    EXPECT_EQ(f.size(), 15u) << line;
    if (f.size() != 15) continue;
    // The command writes the short imperative (duc, dic, fac) where the screens keep the
    // long one (duce), which the command gives as the older form.
    if (f[2] == "imperativo" && f[9] == "antigua") continue;
    std::string form = f[13];
    if (f[2] == "imperativo" && (form == "duc" || form == "dic" || form == "fac")) form += 'e';
    const std::string& mood = f[2];
    const std::string& number = f[6];
    const std::string& gender = f[7];
    const std::string& grammaticalCase = f[8];
    const bool nominal = f[1] == "nominal";
    if (nominal && !grammaticalCase.empty()) {
      const bool shown =
          (mood == "gerundio" || mood == "supino")
              ? grammaticalCase == "acusativo"
              : grammaticalCase == "nominativo" && number == "singular" && gender == "masculino";
      if (!shown) continue;
    }
    std::string caption = f[12];
    std::string voice = f[4];
    if (nominal) {
      voice.clear();
      for (const auto& [word, name] : {std::pair{" activo", "activa"}, {" pasivo", "pasiva"}}) {
        for (const char* base :
             {"Infinitivo presente", "Participio perfecto", "Infinitivo perfecto"}) {
          if (caption == std::string(base) + word) {
            caption = base;
            voice = name;
          }
        }
      }
    }
    const std::string person =
        f[5].empty() ? "" : std::string(number == "plural" ? "p" : "s") + f[5];
    const std::string letter = nominal || gender.empty() ? "" : gender.substr(0, 1);
    result.records.insert({f[1], caption, voice, person, letter, form});
    ++result.lines;
  }
  return result;
}

class FormsMatchScreensTest : public ScreenTest {
 protected:
  // The text of cells (r, c) .. (r, c + length - 1) without the lines of boxes.
  std::string cells(int r, int c, std::size_t length) const {
    const std::string text = textAt(r, c, length);
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
      bool boxLine = false;
      for (const std::string_view line : {"│", "─", "┌", "┐", "└", "┘", "├", "┤", "┬", "┴", "┼"}) {
        if (text.compare(at, line.size(), line) != 0) continue;
        kept += ' ';
        at += line.size();
        boxLine = true;
        break;
      }
      if (!boxLine) kept += text[at++];
    }
    return trimmed(kept);
  }

  template <class... Records>
  void show(Task<> (*screen)(Records...), const std::vector<std::string>& script) {
    for (const std::string& key : script) display.pushScriptStep(key);
    ASSERT_FALSE(run(screen));  // left waiting for the next key, the page on view
  }

  // A screen that sets the verb and returns by itself.
  template <class... Records>
  void choose(Task<> (*screen)(Records...), const std::vector<std::string>& script) {
    for (const std::string& key : script) display.pushScriptStep(key);
    ASSERT_TRUE(run(screen));
  }

  void add(const std::string& system, const std::string& tense, const std::string& voice,
           const std::string& person, const std::string& gender, const std::string& form) {
    if (form.empty() || form == "-") return;
    seen.insert({system, tense, voice, person, gender, form});
  }

  void readPresentPages() {
    for (int page = 1; page <= 7; ++page) {
      show(showPresentTable, std::vector<std::string>(static_cast<std::size_t>(page - 1), "RIGHT"));
      // The subtitle names the voices the table holds.
      const bool deponent = row(4).find("activas y pasivas.") == std::string::npos;
      EXPECT_NE(row(4).find("pasivas."), std::string::npos) << row(4);
      for (int column = 0; column < 5; ++column) {
        const int at = 6 + 15 * column;
        const std::size_t width = column == 4 ? 13 : 15;
        const std::string tense = cells(6, at, width);
        const auto block = [&](int firstRow, const char* voice) {
          for (int person = 0; person < 6; ++person) {
            ASSERT_EQ(cells(firstRow + person, 1, 2), kPersons[person]);
            add("presente", tense, voice, kPersons[person], "",
                cells(firstRow + person, at, width));
          }
        };
        if (deponent) {
          block(8, "pasiva");
          EXPECT_EQ(cells(15, 1, 80), "");
        } else {
          block(8, "activa");
          block(15, "pasiva");
        }
      }
    }
  }

  // The panel from row `first`: its caption names person and gender, five tense lines follow.
  void readPanel(int first, const std::string& voiceWithoutPerfect) {
    const std::string caption = cells(first, 24, 40);
    ASSERT_EQ(caption.rfind("Perfecto", 0), 0u) << caption;
    const bool passive = caption.find(" pasivo") != std::string::npos;
    const std::size_t open = caption.find('(');
    const std::string person = caption.substr(open + 1, 2);
    const std::string genderWord = caption.substr(open + 4, caption.find(')') - open - 4);
    const std::string gender = genderWord == "masculino"  ? "m"
                               : genderWord == "femenino" ? "f"
                                                          : "n";
    for (int line = 0; line < 5; ++line) {
      add("perfecto", cells(first + 2 + line, 7, 17), passive ? "pasiva" : voiceWithoutPerfect,
          person, gender, cells(first + 2 + line, 24, 28));
    }
  }

  // The first row from `from` on with the text at the column, 0 for none.
  int rowStarting(const std::string& text, int column, int from = 3) const {
    for (int r = from; r <= 30; ++r) {
      if (textAt(r, column, text.size()).starts_with(text)) return r;
    }
    return 0;
  }

  void readPerfectTable(const std::string& voiceWithoutPerfect) {
    show(showPerfectTable, {});
    if (row(3).find("Tema de perfecto") != std::string::npos) {
      for (int tense = 1; tense <= 5; ++tense) {
        const std::size_t width = tense == 5 ? 13 : 15;
        const std::string caption = cells(5, 15 * tense - 10, 15);
        for (int person = 0; person < 6; ++person) {
          ASSERT_EQ(cells(7 + person, 1, 2), kPersons[person]);
          add("perfecto", caption, "activa", kPersons[person], "",
              cells(7 + person, 15 * tense - 9, width));
        }
      }
    }
    const int panel = rowStarting("Perfecto", 24);
    if (panel == 0) return;
    for (int gender = 0; gender < 3; ++gender) {
      for (int person = 0; person < 6; ++person) {
        std::vector<std::string> script(static_cast<std::size_t>(gender), "RIGHT");
        script.insert(script.end(), static_cast<std::size_t>(person), "DOWN");
        show(showPerfectTable, script);
        readPanel(panel, voiceWithoutPerfect);
      }
    }
  }

  // Returns the voice word of the perfect participle, which is also the voice of a panel
  // drawn without a perfect form.
  std::string readNominalForms() {
    show(showNominalForms, {});
    const Records before = seen;
    std::string participleVoice;
    for (int r = 5; r <= 29; ++r) {
      if (textAt(r, 1, 6) != "      " || cells(r, 7, 29).empty()) continue;
      std::string caption = cells(r, 7, 29);
      std::string voice;
      // Three captions carry a voice word; the others name a voice as part of the caption.
      for (const char* base :
           {"Infinitivo presente", "Participio perfecto", "Infinitivo perfecto"}) {
        for (const auto& [word, name] : {std::pair{" activo", "activa"}, {" pasivo", "pasiva"}}) {
          if (caption == std::string(base) + word) {
            caption = base;
            voice = name;
          }
        }
      }
      if (caption == "Participio perfecto") participleVoice = voice;
      // A citation (amandum, i, o, o) by its first word, as the command's records give it.
      const std::string form = cells(r, 38, 33);
      add("nominal", caption, voice, "", "", form.substr(0, form.find(',')));
    }
    EXPECT_GT(seen.size(), before.size()) << "no nominal form read";
    return participleVoice;
  }

  void readPeriphrastics() {
    show(showPeriphrastics, {});
    const int panel = rowStarting("Perfecto", 24);
    if (panel != 0) readPanel(panel, panelVoiceWithoutPerfect);
    // Without a supine and with an empty present stem only the tense captions are shown.
    const int captions = rowStarting("Perífrasis", 24, panel + 1);
    if (captions == 0) return;
    const bool active = textAt(captions, 24, 18) == "Perífrasis activas";
    const bool passive = row(captions).find("Perífrasis pasivas") != std::string::npos;
    const int passiveColumn = active ? 50 : 24;
    int lines = 0;
    for (int r = captions + 2; r <= 30; ++r) {
      const std::string tense = cells(r, 7, 17);
      if (tense.empty()) continue;
      ++lines;
      if (active) add("perifrástica", tense, "activa", "s1", "m", cells(r, 24, 26));
      if (passive) add("perifrástica", tense, "pasiva", "s1", "m", cells(r, passiveColumn, 30));
    }
    EXPECT_EQ(lines, 10);
  }

  // Every screen the main menu offers for the verb now set, read into `seen`.
  void readOfferedScreens() {
    const std::vector<MenuAction> actions = composeMainMenu(program).actions;
    const auto offers = [&](MenuAction action) {
      return std::find(actions.begin(), actions.end(), action) != actions.end();
    };
    // The nominal screen tells the voice of the participle, which the panel needs.
    if (offers(MenuAction::NominalForms)) panelVoiceWithoutPerfect = readNominalForms();
    if (offers(MenuAction::PresentSystem)) readPresentPages();
    if (offers(MenuAction::PerfectSystem)) readPerfectTable(panelVoiceWithoutPerfect);
    if (offers(MenuAction::Periphrastics)) readPeriphrastics();
  }

  void expectSameAsCommand(const std::vector<std::string>& arguments) {
    readOfferedScreens();
    const CommandRecords command = commandRecords(arguments);
    EXPECT_EQ(command.lines, command.records.size()) << "a record printed twice";
    std::vector<Record> onlyOnScreen;
    std::vector<Record> onlyInCommand;
    std::set_difference(seen.begin(), seen.end(), command.records.begin(), command.records.end(),
                        std::back_inserter(onlyOnScreen));
    std::set_difference(command.records.begin(), command.records.end(), seen.begin(), seen.end(),
                        std::back_inserter(onlyInCommand));
    const auto listed = [](const std::vector<Record>& records) {
      std::string text;
      for (const auto& [s, t, v, p, g, f] : records) {
        text += "  " + s + "," + t + "," + v + "," + p + "," + g + "," + f + "\n";
      }
      return text;
    };
    EXPECT_TRUE(onlyOnScreen.empty()) << "on the screens only:\n" << listed(onlyOnScreen);
    EXPECT_TRUE(onlyInCommand.empty()) << "in the command only:\n" << listed(onlyInCommand);
    EXPECT_FALSE(seen.empty());
  }

  Records seen;
  std::string panelVoiceWithoutPerfect;
};

TEST_F(FormsMatchScreensTest, EveryExampleVerb) {
  for (int number = 1; number <= 8; ++number) {
    SCOPED_TRACE("example " + std::to_string(number));
    seen.clear();
    panelVoiceWithoutPerfect.clear();
    choose(chooseExampleVerb, {std::to_string(number)});
    expectSameAsCommand({"--ejemplo", std::to_string(number)});
  }
}

// Typed through "Escribir un verbo": the present, the class item where a menu asks, then the
// perfect and the supine (only the participle for a deponent); "" is a part left empty.
struct TypedVerb {
  std::vector<std::string> parts;
  const char* menuItem;     // "1" or "2" where the entry asks for the class, else ""
  const char* conjugation;  // the same answer for the command
};

std::vector<std::string> entryKeys(const TypedVerb& verb) {
  std::vector<std::string> script;
  const bool deponent = verb.parts[0].ends_with('r');
  for (std::size_t i = 0; i < (deponent ? 2u : 3u); ++i) {
    const std::string part = i < verb.parts.size() ? verb.parts[i] : "";
    if (!part.empty()) script.push_back(part);
    script.push_back("ENTER");
    if (i == 0 && *verb.menuItem) script.push_back(verb.menuItem);
  }
  return script;
}

TEST_F(FormsMatchScreensTest, TypedVerbsOfEveryClassAndWithPartsLeftEmpty) {
  const std::vector<TypedVerb> verbs = {
      {{"laudo", "laudavi", "laudatum"}, "1", "1"},
      {{"video", "vidi", "visum"}, "", ""},
      {{"rego", "rexi", "rectum"}, "2", "3"},
      {{"facio", "feci", "factum"}, "1", "3m"},
      {{"venio", "veni", "ventum"}, "2", "4"},
      {{"hortor", "hortatus"}, "1", "1"},
      {{"vereor", "veritus"}, "", ""},
      {{"utor", "usus"}, "2", "3"},
      {{"patior", "passus"}, "1", "3m"},
      {{"largior", "largitus"}, "2", "4"},
      {{"gaudeo", "", "gavisus"}, "", ""},
      {{"", "amavi", "amatum"}, "", ""},
      {{"amo", "", ""}, "1", "1"},
      {{"", "", "amatum"}, "", ""},
      {{"", "amavi", ""}, "", ""},
      {{"o"}, "1", "1"},
      {{"r"}, "2", "3"},
  };
  for (const TypedVerb& verb : verbs) {
    std::string name;
    for (const auto& part : verb.parts) name += "\"" + part + "\" ";
    SCOPED_TRACE(name);
    seen.clear();
    panelVoiceWithoutPerfect.clear();
    choose(enterVerb, entryKeys(verb));
    std::vector<std::string> arguments = verb.parts;
    if (*verb.conjugation) arguments.insert(arguments.end(), {"--conjugacion", verb.conjugation});
    expectSameAsCommand(arguments);
  }
}

// Both endings switched on the configuration page before the verb is chosen.
TEST_F(FormsMatchScreensTest, EndingSwitches) {
  show(configureEndings, {"1", "2"});
  choose(chooseExampleVerb, {"1"});
  expectSameAsCommand({"--ejemplo", "amo", "--re", "--ere"});
  EXPECT_TRUE(seen.count({"presente", "Pres. ind.", "pasiva", "s2", "", "amare"}));
  EXPECT_TRUE(seen.count({"perfecto", "Perf. ind.", "activa", "p3", "", "amavere"}));
}

}  // namespace
}  // namespace nivoru::testing
