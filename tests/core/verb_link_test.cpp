// SPDX-License-Identifier: GPL-2.0-or-later
#include "core/verb_link.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/core.h"
#include "core/program_entry.h"
#include "frontends/headless/headless_display.h"
#include "frontends/headless/text_dump.h"

namespace nivoru {
namespace {

// One run of the whole program until its keys run out, keeping every verb link it gives.
struct ProgramRun {
  HeadlessDisplay display;
  Core core;
  std::vector<std::string> links;

  ProgramRun() {
    core.program().verbLinkShown = [this](const std::string& link) { links.push_back(link); };
  }
  std::string start(std::string_view fragment) { return core.start(fragment); }
  void untilKeysRunOut() { runToEnd(core, display, "nivoru"); }
};

struct Outcome {
  std::string screen;
  VerbState verb;
  std::vector<std::string> links;
};

Outcome typed(std::initializer_list<std::string_view> script) {
  ProgramRun run;
  for (const auto step : script) run.display.pushScriptStep(step);
  run.untilKeysRunOut();
  return {screenText(run.display.lastFrame()), run.core.program().verb, run.links};
}

Outcome linked(std::string_view fragment, std::string* problem = nullptr) {
  ProgramRun run;
  const std::string said = run.start(fragment);
  if (problem != nullptr) *problem = said;
  run.untilKeysRunOut();
  return {screenText(run.display.lastFrame()), run.core.program().verb, run.links};
}

void expectSameVerb(const VerbState& a, const VerbState& b) {
  EXPECT_EQ(a.presentForm, b.presentForm);
  EXPECT_EQ(a.perfectForm, b.perfectForm);
  EXPECT_EQ(a.supineForm, b.supineForm);
  EXPECT_EQ(a.voice, b.voice);
  EXPECT_EQ(a.conjugation, b.conjugation);
  EXPECT_EQ(a.presentStem, b.presentStem);
  EXPECT_EQ(a.presentEndings.passiveTail, b.presentEndings.passiveTail);
  EXPECT_EQ(a.presentEndings.perfectPlural, b.presentEndings.perfectPlural);
}

TEST(VerbLink, LinkEntersTheVerbAsTypingItWouldAndNamesItAgain) {
  struct Case {
    const char* fragment;
    std::initializer_list<std::string_view> script;  // what a person types for the same verb
    const char* link;                                // the link of the verb entered
  };
  const Case cases[] = {
      {"ejemplo=amo", {"ENTER", "ENTER"}, "ejemplo=amo"},
      {"ejemplo=gaudeo", {"ENTER", "ESC"}, "ejemplo=gaudeo"},
      {"ejemplo=sequor", {"1", "7"}, "ejemplo=sequor"},
      {"verbo=capio,cepi,captum&conjugacion=3m",
       {"DOWN", "ENTER", "capio", "ENTER", "ENTER", "cepi", "ENTER", "captum", "ENTER"},
       "ejemplo=capio"},
      {"verbo=capio,cepit&conjugacion=3m",
       {"2", "capio", "ENTER", "1", "cepit", "ENTER", "ENTER"},
       "verbo=capio,cepit&conjugacion=3m"},
      {"conjugaci%C3%B3n=4&verbo=venio,veni,ventum",
       {"2", "venio", "ENTER", "ESC", "veni", "ENTER", "ventum", "ENTER"},
       "verbo=venio,veni,ventum&conjugacion=4"},
      {"verbo=utor,usus&conjugacion=3",
       {"2", "utor", "ENTER", "2", "usus", "ENTER"},
       "verbo=utor,usus&conjugacion=3"},
      {"verbo=creo,creavi,creatum",
       {"2", "creo", "ENTER", "creavi", "ENTER", "creatum", "ENTER"},
       "verbo=creo,creavi,creatum"},
      {"verbo=moneo,monui&conjugacion=2",
       {"2", "moneo", "ENTER", "monui", "ENTER", "ENTER"},
       "verbo=moneo,monui"},
      {"verbo=,amavi,amatum",
       {"2", "ENTER", "amavi", "ENTER", "amatum", "ENTER"},
       "verbo=,amavi,amatum"},
      // Capitals, macrons and accents do not count, as in nivoru-forms: ámo is amo.
      {"verbo=laud%C3%B3&conjugacion=1",
       {"2", "laudo", "ENTER", "1", "ENTER", "ENTER"},
       "verbo=laudo&conjugacion=1"},
      {"verbo=%C3%A1mo,AM%C4%80VI,amatum&conjugacion=1",
       {"2", "amo", "ENTER", "1", "amavi", "ENTER", "amatum", "ENTER"},
       "ejemplo=amo"},
      {"verbo=a%CC%81mo&conjugacion=1",
       {"2", "amo", "ENTER", "1", "ENTER", "ENTER"},
       "verbo=amo&conjugacion=1"},
      // An escaped comma, blanks and '+' separate the parts as a comma does.
      {"verbo=capio%2Ccepi%2C%20captum&conjugacion=3m",
       {"DOWN", "ENTER", "capio", "ENTER", "ENTER", "cepi", "ENTER", "captum", "ENTER"},
       "ejemplo=capio"},
      {"verbo=capio+cepi+captum&conjugacion=3m",
       {"DOWN", "ENTER", "capio", "ENTER", "ENTER", "cepi", "ENTER", "captum", "ENTER"},
       "ejemplo=capio"},
      {"verbo=%20capio%20%20cepi%20,%20captum+&conjugacion=3m",
       {"DOWN", "ENTER", "capio", "ENTER", "ENTER", "cepi", "ENTER", "captum", "ENTER"},
       "ejemplo=capio"},
      {"verbo=creo,,creatum",
       {"2", "creo", "ENTER", "ENTER", "creatum", "ENTER"},
       "verbo=creo,,creatum"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fragment);
    std::string problem;
    const Outcome fromLink = linked(c.fragment, &problem);
    const Outcome fromKeys = typed(c.script);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(fromLink.screen, fromKeys.screen);
    expectSameVerb(fromLink.verb, fromKeys.verb);
    ASSERT_FALSE(fromLink.links.empty());
    EXPECT_EQ(fromLink.links.back(), c.link);
    EXPECT_EQ(verbLink(fromLink.verb), c.link);
    // The link the program gives brings back the same verb.
    expectSameVerb(linked(c.link).verb, fromLink.verb);
  }
}

TEST(VerbLink, LinkOpensTheScreenItNamesAndTheAddressFollows) {
  struct Case {
    const char* fragment;
    std::initializer_list<std::string_view> script;  // choosing the verb and the screen
  };
  const Case cases[] = {
      {"ejemplo=amo&pantalla=presente", {"ENTER", "ENTER", "1"}},
      {"pantalla=perfecto&ejemplo=amo", {"ENTER", "ENTER", "2"}},
      {"ejemplo=amo&pantalla=nominales", {"ENTER", "ENTER", "3"}},
      {"ejemplo=amo&pantalla=perifrasis", {"ENTER", "ENTER", "4"}},
      {"verbo=capio,cepi&conjugacion=3m&pantalla=perfecto",
       {"2", "capio", "ENTER", "1", "cepi", "ENTER", "ENTER", "2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fragment);
    std::string problem;
    const Outcome fromLink = linked(c.fragment, &problem);
    const Outcome fromKeys = typed(c.script);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(fromLink.screen, fromKeys.screen);
    // While the screen shows, the address names it; the menu is never shown before it.
    ASSERT_EQ(fromLink.links.size(), 1u);
    EXPECT_EQ(fromLink.links.back(), fromKeys.links.back());
    EXPECT_NE(fromLink.links.back().find("&pantalla="), std::string::npos);
  }
  // Leaving the screen comes back to the menu, and the address to the verb alone.
  ProgramRun run;
  run.display.pushScriptStep("ENTER");
  EXPECT_EQ(run.start("ejemplo=amo&pantalla=perfecto"), "");
  run.untilKeysRunOut();
  EXPECT_EQ(run.links, (std::vector<std::string>{"ejemplo=amo&pantalla=perfecto", "ejemplo=amo"}));
  EXPECT_NE(screenText(run.display.lastFrame()).find("OPCIONES:"), std::string::npos);
}

TEST(VerbLink, ProgramTellsTheLinkAsTheVerbChanges) {
  const Outcome outcome = typed({"ENTER", "ENTER", "6", "utor", "ENTER", "2", "ENTER", "ESC"});
  EXPECT_EQ(outcome.links,
            (std::vector<std::string>{"", "ejemplo=amo", "verbo=utor&conjugacion=3"}));
}

TEST(VerbLink, LinkThatNamesNoVerbSaysWhyAndEntersNothing) {
  const std::string tooLong(kLongestReply + 1, 'a');
  struct Case {
    std::string fragment;
    const char* problem;
  };
  const std::vector<Case> cases = {
      {"verbo=amo,amavi,amatum",
       "Enlace no válido: falta la conjugación de «amo» (conjugacion=1 o conjugacion=3)."},
      {"verbo=capio&conjugacion=1",
       "Enlace no válido: «capio» va con conjugacion=3m o conjugacion=4, no con «1»."},
      {"verbo=capio&conjugacion=",
       "Enlace no válido: «capio» va con conjugacion=3m o "
       "conjugacion=4, no con «»."},
      {"verbo=moneo&conjugacion=3", "Enlace no válido: «moneo» no lleva conjugacion."},
      {"verbo=,amavi&conjugacion=1", "Enlace no válido: sin presente no hay conjugación."},
      {"ejemplo=amas", "Enlace no válido: «amas» no es uno de los ejemplos."},
      {"ejemplo=", "Enlace no válido: «» no es uno de los ejemplos."},
      {"ejemplo=amo&conjugacion=1", "Enlace no válido: un ejemplo no lleva conjugacion."},
      {"verbo=a,b,c,d&conjugacion=1", "Enlace no válido: un verbo lleva como mucho tres partes."},
      {"verbo=utor,usus,x&conjugacion=3",
       "Enlace no válido: un deponente lleva dos partes, el presente y el participio."},
      {"verbo=am%ZZo", "Enlace no válido: «am%ZZo» no está bien escrito."},
      {"verbo=amo%2", "Enlace no válido: «amo%2» no está bien escrito."},
      {"verbo=%C3", "Enlace no válido: «%C3» no está bien escrito."},
      {"ejemplo=%FF", "Enlace no válido: «%FF» no está bien escrito."},
      // A part that is no Latin word, as nivoru-forms refuses it.
      {"verbo=a%0Ab", "Enlace no válido: «a\nb» lleva «U+000A», que ninguna palabra latina tiene."},
      {"verbo=%22amo", "Enlace no válido: «\"amo» lleva «\"», que ninguna palabra latina tiene."},
      {"verbo=a%22b%2Cc", "Enlace no válido: «a\"b» lleva «\"», que ninguna palabra latina tiene."},
      {"verbo=am1o&conjugacion=1",
       "Enlace no válido: «am1o» lleva «1», que ninguna palabra latina tiene."},
      {"verbo=am%C4%81re%E2%82%AC&conjugacion=3",
       "Enlace no válido: «amāre€» lleva «€», que ninguna palabra latina tiene."},
      {"verbo=amo,ama-vi",
       "Enlace no válido: «ama-vi» lleva «-», que ninguna palabra latina tiene."},
      {"verbo=%CE%BB%CF%8D%CF%89",
       "Enlace no válido: «λύω» lleva «λ», que ninguna palabra latina tiene."},
      // A link that names no part says what it needs.
      {"verbo=",
       "Enlace no válido: verbo= no dice ninguna parte del verbo (verbo=amo o "
       "verbo=amo,amavi,amatum)."},
      {"verbo=,,",
       "Enlace no válido: verbo= no dice ninguna parte del verbo (verbo=amo o "
       "verbo=amo,amavi,amatum)."},
      {"verbo=+",
       "Enlace no válido: verbo= no dice ninguna parte del verbo (verbo=amo o "
       "verbo=amo,amavi,amatum)."},
      {"verbo=" + tooLong,
       "Enlace no válido: «aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…» no se puede escribir."},
      {"verb=amo", "Enlace no válido: «verb» no es verbo, ejemplo, conjugacion ni pantalla."},
      {"amo", "Enlace no válido: «amo» no es verbo, ejemplo, conjugacion ni pantalla."},
      {"verbo=amo&verbo=amo", "Enlace no válido: «verbo» va dos veces."},
      {"verbo=amo&ejemplo=amo", "Enlace no válido: lleva verbo y ejemplo a la vez."},
      {"conjugacion=1", "Enlace no válido: no dice qué verbo (verbo=… o ejemplo=…)."},
      {"pantalla=perfecto", "Enlace no válido: no dice qué verbo (verbo=… o ejemplo=…)."},
      {"ejemplo=amo&pantalla=menu",
       "Enlace no válido: «menu» no es una pantalla (presente, perfecto, nominales o "
       "perifrasis)."},
      {"verbo=amo&conjugacion=1&pantalla=perfecto",
       "Enlace no válido: con esas partes no hay pantalla «perfecto»."},
      {"ejemplo=amo&pantalla=presente&pantalla=perfecto",
       "Enlace no válido: «pantalla» va dos veces."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fragment);
    std::string problem;
    const Outcome outcome = linked(c.fragment, &problem);
    EXPECT_EQ(problem, c.problem);
    expectSameVerb(outcome.verb, typed({}).verb);
  }
  // No fragment, or one of empty fields, asks for nothing and says nothing.
  for (const char* fragment : {"", "&", "&&"}) {
    std::string problem = "?";
    const Outcome outcome = linked(fragment, &problem);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(outcome.links, (std::vector<std::string>{""}));
  }
}

}  // namespace
}  // namespace nivoru
