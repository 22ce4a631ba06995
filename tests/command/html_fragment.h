// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A strict little reader of the HTML fragments nivoru-forms writes, for the tests: elements
// closed in the order they were opened, attribute values in double quotes, and every < > & "
// ' of a text or a value written as one of the five entities. Nothing else of HTML: no void
// elements, comments or unquoted values, which the fragments never have.

#include <cstddef>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "text/codec.h"

namespace nivoru::command {

struct Element {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::vector<Element> children;
  std::string text;  // its own text and its children's, the entities read

  std::string attribute(const std::string& key) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? std::string() : found->second;
  }
  bool hasClass(const std::string& word) const {
    std::istringstream words(attribute("class"));
    std::string each;
    while (words >> each) {
      if (each == word) return true;
    }
    return false;
  }
  const Element* child(const std::string& childName) const {
    for (const Element& e : children) {
      if (e.name == childName) return &e;
    }
    return nullptr;
  }
  // Every element below this one with the name, in document order.
  std::vector<const Element*> all(const std::string& wanted) const {
    std::vector<const Element*> found;
    const std::function<void(const Element&)> walk = [&](const Element& e) {
      for (const Element& c : e.children) {
        if (c.name == wanted) found.push_back(&c);
        walk(c);
      }
    };
    walk(*this);
    return found;
  }
};

// Reads a text or an attribute value up to the byte that ends it; a raw < > " ' or an &
// that starts no entity of the five is a problem.
inline std::string readText(const std::string& html, std::size_t& at, char end,
                            std::string& problem) {
  static const std::map<std::string, char> kEntities = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
  std::string text;
  while (at < html.size() && html[at] != end) {
    const char c = html[at];
    if (c == '&') {
      const std::size_t semicolon = html.find(';', at);
      const auto entity = kEntities.find(html.substr(at, semicolon + 1 - at));
      if (semicolon == std::string::npos || entity == kEntities.end()) {
        problem = "a bare & at " + std::to_string(at);
        return text;
      }
      text += entity->second;
      at = semicolon + 1;
      continue;
    }
    if (c == '<' || c == '>' || c == '"' || c == '\'') {
      problem = std::string("a bare ") + c + " at " + std::to_string(at);
      return text;
    }
    text += c;
    ++at;
  }
  return text;
}

// Reads the name and attributes of a start tag, html[at] just after its "<".
inline void readStartTag(const std::string& html, std::size_t& at, Element& element,
                         std::string& problem) {
  const auto nameEnd = [&](std::size_t from) { return html.find_first_of(" =>", from); };
  std::size_t end = nameEnd(at);
  element.name = html.substr(at, end - at);
  at = end;
  while (problem.empty() && at < html.size() && html[at] == ' ') {
    end = nameEnd(++at);
    const std::string key = html.substr(at, end - at);
    if (end == std::string::npos || html.compare(end, 2, "=\"") != 0) {
      problem = "attribute " + key + " without a quoted value";
      return;
    }
    at = end + 2;
    element.attributes[key] = readText(html, at, '"', problem);
    ++at;
  }
  if (problem.empty() && (at >= html.size() || html[at] != '>')) problem = "unclosed tag";
  ++at;
}

// The fragment as a tree under an element without a name; problem says what is wrong.
inline Element parseFragment(const std::string& html, std::string& problem) {
  std::vector<Element> open(1);
  std::size_t at = 0;
  while (problem.empty() && at < html.size()) {
    if (html[at] != '<') {
      const std::string text = readText(html, at, '<', problem);
      for (Element& e : open) e.text += text;
      continue;
    }
    if (html.compare(at, 2, "</") == 0) {
      const std::size_t end = html.find('>', at);
      const std::string name = html.substr(at + 2, end - at - 2);
      if (open.size() < 2 || open.back().name != name) {
        problem = "</" + name + "> closes <" + open.back().name + ">";
        break;
      }
      at = end + 1;
      Element closed = std::move(open.back());
      open.pop_back();
      open.back().children.push_back(std::move(closed));
      continue;
    }
    ++at;
    readStartTag(html, at, open.emplace_back(), problem);
  }
  if (problem.empty() && open.size() > 1) problem = "<" + open.back().name + "> left open";
  if (problem.empty() && !wellFormedUtf8(html)) problem = "not UTF-8";
  return open.front();
}

// The text without the blanks and line ends around it.
inline std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \n") - first + 1);
}

}  // namespace nivoru::command
