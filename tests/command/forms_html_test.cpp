// SPDX-License-Identifier: GPL-2.0-or-later
// nivoru-forms --formato html: the sheet the web page inserts. The fragment is read back with a
// strict little parser (tags closed in order, every < > & " ' of a text written as an entity),
// and the tests look at what a reader and a voice get: headings, captions, header cells and
// the forms under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "command/forms_command.h"
#include "command/forms_output.h"
#include "command/forms_sheet.h"
#include "command/html_fragment.h"
#include "engine/paradigm_tables.h"

namespace nivoru::command {
namespace {

struct HtmlRun {
  int status;
  std::string out;
  std::string err;
  Element root;  // the fragment, when it parsed
};

HtmlRun runHtml(std::vector<std::string> arguments, const std::string& input = "") {
  arguments.insert(arguments.end(), {"--formato", "html"});
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  HtmlRun run{runFormsCommand(arguments, in, out, err), out.str(), err.str(), {}};
  std::string problem;
  run.root = parseFragment(run.out, problem);
  EXPECT_EQ(problem, "") << arguments[0];
  return run;
}

// What every table of every sheet is: a head row of column headers over rows that each start
// with a row header and have a cell for each column; a cell is a Latin form or "-".
void expectTablesShaped(const Element& root, const std::string& name) {
  for (const Element* table : root.all("table")) {
    const Element* head = table->child("thead");
    ASSERT_NE(head, nullptr) << name;
    const auto columns = head->all("th");
    ASSERT_FALSE(columns.empty()) << name;
    for (const Element* th : columns) EXPECT_EQ(th->attribute("scope"), "col") << name;
    for (const Element* row : table->all("tr")) {
      if (row->children.front().name == "td" && row->children.front().text.empty()) continue;
      ASSERT_EQ(row->children.front().name, "th") << name << ": " << row->text;
      EXPECT_EQ(row->children.front().attribute("scope"), "row") << name;
      EXPECT_EQ(row->children.size(), columns.size() + 1) << name << ": " << row->text;
      for (std::size_t c = 1; c < row->children.size(); ++c) {
        const Element& cell = row->children[c];
        const bool empty = cell.text.empty() && table->hasClass("nominales");
        const bool missing = cell.text == "-" && cell.hasClass("sin-forma");
        EXPECT_TRUE(empty || missing || (cell.attribute("lang") == "la" && !cell.text.empty()))
            << name << ": " << row->text;
      }
    }
  }
}

TEST(FormsHtmlTest, EscapesWhatHtmlWouldRead) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""},
      {"amo", "amo"},
      {"a<b>&\"'c", "a&lt;b&gt;&amp;&quot;&#39;c"},
      {"&amp;", "&amp;amp;"},  // an entity typed is text, not an entity
      {"Perífrasis activas", "Perífrasis activas"},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(escapedHtml(text), escaped) << text;
}

// The command takes only letters in a part, so HTML's own characters never come from its
// command line; a sheet made from other parts escapes them all the same, wherever the parts
// end up: the heading, the forms, the participles of the periphrases.
TEST(FormsHtmlTest, PartsWithHtmlsCharactersStayText) {
  const HtmlRun typed = runHtml({"<b>o", "--conjugacion", "1"});
  EXPECT_EQ(typed.status, 2);
  EXPECT_NE(typed.err.find("lleva «<»"), std::string::npos) << typed.err;

  const ParadigmTables tables = loadParadigmTables();
  const std::string odd = "a<b>&\"'";
  const NamedVerb named{"", {odd + "o", odd + "avi", odd + "atum", Conjugation::First}, {}, false};
  std::ostringstream out;
  writeForms(out, OutputFormat::Html, formsOf(named, tables, {}, false), tables);
  std::string problem;
  const Element root = parseFragment(out.str(), problem);
  ASSERT_EQ(problem, "") << out.str();
  EXPECT_EQ(root.all("h1").at(0)->text, odd + "o, " + odd + "avi, " + odd + "atum");
  std::set<std::string> cells;
  for (const Element* td : root.all("td")) cells.insert(td->text);
  for (const std::string& form : {odd + "o", odd + "avisti", odd + "atus sum", odd + "andus, a, um",
                                  odd + "aturus fuissem"}) {
    EXPECT_EQ(cells.count(form), 1u) << form;
  }
  expectTablesShaped(root, "odd");
}

// A section as one line: its class after "sistema", its heading, then its tables by their
// captions or, without one, their column headers.
std::vector<std::string> outlineOf(const Element& article) {
  std::vector<std::string> outline;
  for (const Element* section : article.all("section")) {
    const std::string kind = section->attribute("class");
    std::string line = kind.starts_with("sistema ") ? kind.substr(8) : "(" + kind + ")";
    line += ": " + (section->child("h2") ? section->child("h2")->text : "(no heading)") + ":";
    for (const Element* table : section->all("table")) {
      std::string name;
      if (const Element* caption = table->child("caption")) {
        name = caption->text;
      } else {
        for (const Element* th : table->child("thead")->all("th")) {
          name += (name.empty() ? "" : "|") + th->text;
        }
      }
      line += " [" + name + "]";
    }
    outline.push_back(line);
  }
  return outline;
}

struct KindCase {
  std::vector<std::string> arguments;
  std::string name;
  std::string kind;  // the line under the name
  std::vector<std::string> outline;
};

const std::string kPanel =
    " [Perfecto pasivo (masculino)] [Perfecto pasivo (femenino)] [Perfecto pasivo (neutro)]";
const std::string kAllNominal =
    "nominales: Formas nominales: [Sobre el tema de presente] [Sobre el tema de perfecto] "
    "[Sobre el tema de supino]";
const std::string kBothPeriphrases =
    "perifrasticas: Formas perifrásticas: [Perífrasis activas|Perífrasis pasivas]";

const std::vector<KindCase> kKindCases = {
    {{"amo", "amavi", "amatum"},
     "amo, amavi, amatum",
     "Conjugación 1ª",
     {"presente: Tema de presente en -a (1ª), formas activas y pasivas.: [Activa] [Pasiva]",
      "perfecto: Tema de perfecto activo: [Activa]" + kPanel, kAllNominal, kBothPeriphrases}},
    // A deponent: no active table, the perfect only as its periphrasis.
    {{"--ejemplo", "sequor"},
     "sequor, secutus",
     "Conjugación 3ª, deponente",
     {"presente: Tema de presente en consonante (3ª), formas pasivas.: [Pasiva]",
      "perfecto: Tema de perfecto: [Perfecto (masculino)] [Perfecto (femenino)] "
      "[Perfecto (neutro)]",
      "nominales: Formas nominales: [Sobre el tema de presente] [Sobre el tema de supino]",
      kBothPeriphrases}},
    // A present alone that the lexicon lacks: no perfect, no supine, no active periphrasis.
    {{"zzlaudo", "--conjugacion", "1"},
     "zzlaudo",
     "Conjugación 1ª",
     {"presente: Tema de presente en -a (1ª), formas activas y pasivas.: [Activa] [Pasiva]",
      "nominales: Formas nominales: [Sobre el tema de presente]",
      "perifrasticas: Formas perifrásticas: [Perífrasis pasivas]"}},
    // A perfect alone: no class to name.
    {{"", "amavi"},
     "amavi",
     "",
     {"perfecto: Tema de perfecto: [Activa]",
      "nominales: Formas nominales: [Sobre el tema de perfecto]"}},
    // Irregular verbs, conjugated from their tables; sum has no passive at all.
    {{"fero"},
     "fero, tuli, latum",
     "Irregular, como fero",
     {"presente: Tema de presente irregular (como fero), formas activas y pasivas.: [Activa] "
      "[Pasiva]",
      "perfecto: Tema de perfecto: [Activa]" + kPanel, kAllNominal, kBothPeriphrases}},
    {{"sum"},
     "sum, fui, futurus",
     "Irregular, como sum",
     {"presente: Tema de presente irregular (como sum), formas activas.: [Activa]",
      "perfecto: Tema de perfecto: [Activa]", kAllNominal,
      "perifrasticas: Formas perifrásticas: [Perífrasis activas]"}},
};

// The sheet of each kind of verb: what it has and, as much, what it lacks.
TEST(FormsHtmlTest, EachKindOfVerbHasItsSections) {
  for (const KindCase& c : kKindCases) {
    const HtmlRun run = runHtml(c.arguments);
    ASSERT_EQ(run.status, 0) << c.name << ": " << run.err;
    const auto articles = run.root.all("article");
    ASSERT_EQ(articles.size(), 1u) << c.name;
    const Element& article = *articles[0];
    EXPECT_TRUE(article.hasClass("hoja")) << c.name;
    EXPECT_EQ(article.attribute("lang"), "es") << c.name;
    const Element* h1 = article.all("h1").at(0);
    EXPECT_EQ(h1->text, c.name);
    EXPECT_EQ(h1->attribute("lang"), "la") << c.name;
    const auto kinds = article.all("p");
    EXPECT_EQ(kinds.empty() ? "" : kinds[0]->text, c.kind) << c.name;
    EXPECT_EQ(outlineOf(article), c.outline) << c.name;
    expectTablesShaped(run.root, c.name);
  }
}

// A form's cell with the headers a reader hears with it.
struct HeardCell {
  std::string caption;  // the table's
  std::string column;
  std::string row;
  std::string text;
  bool theoretical = false;  // marked so that the page can set it apart
};

std::vector<HeardCell> heardCells(const Element& root) {
  std::vector<HeardCell> cells;
  for (const Element* table : root.all("table")) {
    const Element* caption = table->child("caption");
    const auto columns = table->child("thead")->all("th");
    for (const Element* body : table->all("tbody")) {
      for (const Element* row : body->all("tr")) {
        for (std::size_t c = 1; c < row->children.size() && c <= columns.size(); ++c) {
          const Element& cell = row->children[c];
          cells.push_back({caption ? caption->text : "", columns[c - 1]->text,
                           row->children[0].text, cell.text, cell.hasClass("teorica")});
        }
      }
    }
  }
  return cells;
}

std::vector<std::string> csvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// Every record of the CSV is on the sheet under the headers that say what it is: a finite
// form under its tense and beside its person (in its gender's table for the perfect's
// periphrasis), marked where it is theoretical (gaudeor), a periphrasis beside its tense, a
// nominal form's caption as a row; and the sheet has no form that the CSV lacks.
TEST(FormsHtmlTest, EveryFormOfTheCsvIsOnTheSheet) {
  for (const std::vector<std::string>& verb : std::vector<std::vector<std::string>>{
           {"amo", "amavi", "amatum"}, {"--ejemplo", "sequor"}, {"gaudeo"}, {"fero"}, {"memini"}}) {
    const HtmlRun html = runHtml(verb);
    ASSERT_EQ(html.status, 0) << verb[0] << html.err;
    std::vector<std::string> csvArguments = verb;
    csvArguments.insert(csvArguments.end(), {"--formato", "csv"});
    std::ostringstream csv;
    std::ostringstream err;
    ASSERT_EQ(runFormsCommand(csvArguments, csv, err), 0) << err.str();
    const std::vector<HeardCell> cells = heardCells(html.root);
    const auto heard = [&](const std::function<bool(const HeardCell&)>& matches) {
      return std::any_of(cells.begin(), cells.end(), matches);
    };
    std::set<std::string> csvForms;
    std::istringstream lines(csv.str());
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
      // verbo,sistema,modo,tiempo,voz,persona,numero,genero,...,leyenda,forma,unimorph
      const auto f = csvFields(line);
      ASSERT_EQ(f.size(), 15u) << line;
      const std::string& system = f[1];
      const std::string& caption = f[12];
      const std::string& form = f[13];
      csvForms.insert(form);
      bool found = false;
      if (system == "nominal") {
        found = heard([&](const HeardCell& c) { return c.row == caption; });
      } else if (system == "perifrástica") {
        found = heard([&](const HeardCell& c) { return c.row == caption && c.text == form; });
      } else {
        const std::string person = (f[6] == "singular" ? "s" : "p") + f[5];
        found = heard([&](const HeardCell& c) {
          return c.column == caption && c.row == person && c.text == form &&
                 c.theoretical == (f[11] == "sí") &&
                 (f[7].empty() || c.caption.find("(" + f[7] + ")") != std::string::npos);
        });
      }
      EXPECT_TRUE(found) << verb[0] << ": " << line;
    }
    for (const HeardCell& cell : cells) {
      if (cell.text.empty() || cell.text == "-" || cell.caption.starts_with("Sobre")) continue;
      EXPECT_EQ(csvForms.count(cell.text), 1u) << verb[0] << ": " << cell.text;
    }
  }
}

// Several verbs from standard input: an article each, in order; a line that names none is
// reported and skipped as in the other formats.
TEST(FormsHtmlTest, AnArticleForEachVerbOfTheInput) {
  const HtmlRun run = runHtml({"-"}, "amo\nxyzzy\n--ejemplo sequor\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("línea 2:"), std::string::npos) << run.err;
  std::vector<std::string> names;
  for (const Element* article : run.root.all("article")) {
    names.push_back(article->all("h1").at(0)->text);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"amo, amavi, amatum", "sequor, secutus"}));
  expectTablesShaped(run.root, "two verbs");
}

}  // namespace
}  // namespace nivoru::command
