// SPDX-License-Identifier: GPL-2.0-or-later
#include "frontends/terminal/terminal_keys.h"

#include <algorithm>
#include <array>

namespace nivoru {
namespace {

TerminalInput key(const Key& k) { return {TerminalInputKind::KeyPress, k}; }

TerminalInput extended(int scanCode) { return key(Key{'\0', static_cast<char>(scanCode)}); }

// F1..F12 plain, with Shift, with Ctrl (Ctrl+Shift alike) and with Alt: a PC keyboard gives
// each group scan codes of its own.
TerminalInput functionKey(int number) {
  const int group = (number - 1) / 12;
  const int plain = (number - 1) % 12 + 1;
  if (group == 0) return key(keys::functionKey(plain));
  // F1..F10 then F11 and F12 of Shift, Ctrl (Ctrl+Shift alike) and Alt.
  constexpr int kFirst[] = {0, 84, 94, 94, 104};
  constexpr int kEleventh[] = {0, 135, 137, 137, 139};
  const auto g = static_cast<std::size_t>(group);
  return extended(plain <= 10 ? kFirst[g] + plain - 1 : kEleventh[g] + plain - 11);
}

// kf1..kf60, or 0.
int functionNumber(std::string_view capability) {
  if (!capability.starts_with("kf") || capability.size() < 3 || capability.size() > 4) return 0;
  int number = 0;
  for (const char c : capability.substr(2)) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  if (capability[2] == '0' || number > 60) return 0;
  return number;
}

struct Named {
  std::string_view capability;
  const Key* key;
};

const std::array<Named, 17>& namedKeys() {
  static const std::array<Named, 17> kNamed = {{
      {"kcuu1", &keys::kUp},
      {"kcud1", &keys::kDown},
      {"kcub1", &keys::kLeft},
      {"kcuf1", &keys::kRight},
      {"kent", &keys::kEnter},
      {"kbs", &keys::kBackspace},
      {"khome", &keys::kHome},
      {"ka1", &keys::kHome},
      {"kpp", &keys::kPageUp},
      {"ka3", &keys::kPageUp},
      {"kend", &keys::kEnd},
      {"kc1", &keys::kEnd},
      {"knp", &keys::kPageDown},
      {"kc3", &keys::kPageDown},
      {"kich1", &keys::kInsert},
      {"kdch1", &keys::kDelete},
      {"kcbt", &keys::kShiftTab},
  }};
  return kNamed;
}

// What the common terminals send for the editing and function keys, by the capability that
// names each key.
struct Common {
  const char* bytes;
  const char* capability;
};
constexpr Common kCommonSequences[] = {
    {"\x1b[1~", "khome"}, {"\x1b[7~", "khome"}, {"\x1b[H", "khome"},  {"\x1bOH", "khome"},
    {"\x1b[4~", "kend"},  {"\x1b[8~", "kend"},  {"\x1b[F", "kend"},   {"\x1bOF", "kend"},
    {"\x1b[2~", "kich1"}, {"\x1b[3~", "kdch1"}, {"\x1b[5~", "kpp"},   {"\x1b[6~", "knp"},
    {"\x1bOP", "kf1"},    {"\x1bOQ", "kf2"},    {"\x1bOR", "kf3"},    {"\x1bOS", "kf4"},
    {"\x1b[11~", "kf1"},  {"\x1b[12~", "kf2"},  {"\x1b[13~", "kf3"},  {"\x1b[14~", "kf4"},
    {"\x1b[15~", "kf5"},  {"\x1b[17~", "kf6"},  {"\x1b[18~", "kf7"},  {"\x1b[19~", "kf8"},
    {"\x1b[20~", "kf9"},  {"\x1b[21~", "kf10"}, {"\x1b[23~", "kf11"}, {"\x1b[24~", "kf12"},
    {"\x1b[[A", "kf1"},   {"\x1b[[B", "kf2"},   {"\x1b[[C", "kf3"},   {"\x1b[[D", "kf4"},
    {"\x1b[[E", "kf5"},   {"\x1b[Z", "kcbt"},   {"\x1b[A", "kcuu1"},  {"\x1b[B", "kcud1"},
    {"\x1b[C", "kcuf1"},  {"\x1b[D", "kcub1"},  {"\x1bOA", "kcuu1"},  {"\x1bOB", "kcud1"},
    {"\x1bOC", "kcuf1"},  {"\x1bOD", "kcub1"},
};

// Whether `bytes` are a key of `table`, begin one or continue one: such bytes would never be
// read as a key of their own.
bool clashes(const std::vector<KeySequence>& table, std::string_view bytes) {
  return std::any_of(table.begin(), table.end(), [bytes](const KeySequence& s) {
    return s.bytes.starts_with(bytes) || bytes.starts_with(s.bytes);
  });
}

void addIfFree(std::vector<KeySequence>& table, std::string_view bytes, TerminalInput input) {
  if (bytes.empty() || clashes(table, bytes)) return;
  table.push_back({std::string(bytes), std::move(input)});
}

}  // namespace

TerminalInput keyCapabilityInput(std::string_view capability) {
  for (const Named& named : namedKeys()) {
    if (named.capability == capability) return key(*named.key);
  }
  if (capability == "kb2") return extended(76);  // the keypad's middle key
  if (const int number = functionNumber(capability)) return functionKey(number);
  return {};
}

TerminalInput typedInput(char32_t character) {
  switch (character) {
    case 3: return {TerminalInputKind::Quit, {}};
    case '\n':
    case '\r': return key(keys::kEnter);
    case 27: return key(keys::kEscape);
    case 8:
    case 127: return key(keys::kBackspace);
    default: break;
  }
  // Tab, Ctrl+letters and characters code page 437 lacks are keys too: a page that ends on
  // any key ends on them.
  if (character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) return {};
  // Ctrl+Space: a key, but a lone zero would read as half an extended key.
  if (character == 0) return key(keys::kUnshowable);
  return key(keyForCharacter(character));
}

std::vector<KeySequence> keySequences(const std::vector<Capability>& standard,
                                      const std::vector<Capability>& extended) {
  std::vector<KeySequence> table;
  for (const Capability& capability : standard) {
    const std::string& bytes = capability.second;
    if (bytes.empty()) continue;
    const auto same = std::find_if(table.begin(), table.end(),
                                   [&bytes](const KeySequence& s) { return s.bytes == bytes; });
    if (same != table.end()) {
      same->input = keyCapabilityInput(capability.first);
    } else {
      table.push_back({bytes, keyCapabilityInput(capability.first)});
    }
  }
  for (const auto& [name, bytes] : extended) addIfFree(table, bytes, keyCapabilityInput(name));
  for (const Common& common : kCommonSequences) {
    addIfFree(table, common.bytes, keyCapabilityInput(common.capability));
  }
  return table;
}

}  // namespace nivoru
