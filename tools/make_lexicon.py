#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Write src/lexicon/lexicon_data.cpp: the verbs of Whitaker's Words' dictionary.

Run once, by hand, so that the build never needs the dictionary package:

    python3 tools/make_lexicon.py > src/lexicon/lexicon_data.cpp

The source is DICTFILE.GEN of Debian's whitakers-words-data: fixed records of
180 bytes (Ada direct I/O).  A record holds four stems of 18 characters, the
part of speech and, for a verb, the conjugation (which, variant) and the kind
(transitive, deponent, ...), then age, area, geography, frequency and source
codes and the English meaning, which is not kept.  See
src/lexicon/LEXICON-SOURCE.md for the source, its terms and the layout.

Each verb becomes one line "present perfect supine code": the principal parts
as nivoru-forms takes them (a deponent's or semideponent's perfect participle
stands where the supine would, and its perfect is "-"), in the program's
spelling (no j, consonantal v), and a code: the class (1, 2, 3, 4 for the
third mixed, 5 for the fourth; 0 for a verb the program does not conjugate),
then letters: d deponent, s semideponent, i impersonal, p perfect only,
x followed by the model of an irregular verb, and the frequency (A most
frequent .. F very rare, X unknown).  To keep the table small, three rules
shorten a line: the present starts with one character that counts the
characters it shares with the previous line's present (0-9, then a-z for
10-35); a perfect or supine that shares its beginning with the present is
written as the number of characters taken off the present's end and what
follows ("amo 1avi 1atum" is amo amavi amatum); and "=" stands for the
regular perfect or supine of the first, second and fourth classes (amavi
amatum, monui monitum, audivi auditum).
"""

import sys

DICTIONARY = "/usr/share/whitakers-words/DICTFILE.GEN"  # whitakers-words-data

RECORD = 180
STEM = 18
VERB = 7  # part of speech

# Verb kinds of the dictionary.
IMPERSONAL, DEPONENT, SEMIDEPONENT, PERFECT_ONLY = 8, 9, 10, 11
FREQUENCIES = "XABCDEFIJKLMN"

# Irregular models by the dictionary's conjugation (which, variant); the code
# letter names the model verb.
IRREGULAR = {
    (3, 2): "F",  # fero
    (3, 3): "I",  # fio
    (5, 1): "S",  # sum (prosum too)
    (5, 2): "P",  # possum
    (6, 1): "E",  # eo
    (6, 2): "V",  # volo, nolo, malo
    (7, 1): "A",  # aio
    (7, 2): "Q",  # inquam
    (7, 3): "D",  # edo, to eat
}


def stems_of(record):
    return [record[k * STEM:(k + 1) * STEM].decode("latin-1").strip() for k in range(4)]


def number(record, at):
    return int.from_bytes(record[at:at + 4], "little")


def spelled(text):
    return text.replace("j", "i")


def read_verbs(path):
    data = open(path, "rb").read()
    if len(data) % RECORD:
        sys.exit(f"{path}: not a whole number of {RECORD}-byte records")
    for at in range(0, len(data), RECORD):
        record = data[at:at + RECORD]
        if record[72] != VERB:
            continue
        stems = stems_of(record)
        if any(c not in "abcdefghijklmnopqrstuvwxyz" for c in "".join(stems)):
            continue  # names and the indeclinable Hebrew and Greek words
        yield (stems, (number(record, 76), number(record, 80)), number(record, 84),
               FREQUENCIES[record[95]] if record[95] < len(FREQUENCIES) else "X")


def entry(stems, conjugation, kind, eating):
    """(present, perfect, supine, code) of one record, or None for one not kept."""
    s1, s2, s3, s4 = (None if s == "zzz" else spelled(s) for s in stems)
    which, variant = conjugation
    if which >= 8:
        return None  # archaic extra forms (amasso, faxo) and indeclinables
    model = IRREGULAR.get(conjugation)
    if conjugation == (3, 3) and s1 and not s1.endswith("fi"):
        model, conjugation = None, (3, 1)  # arfacio: a compound of facio, not of fio
    if conjugation == (6, 1) and s1 and not s1.endswith("e"):
        model, conjugation = None, (3, 4)  # cio, cire: fourth, not a compound of eo
    if conjugation == (1, 1) and s1 == "e":
        model = "E"  # eo, evi, etum "go": a rare by-form of eo, not a first-class verb
    if conjugation == (1, 1) and s1 and s3 == s1 + "id":
        conjugation = (3, 1)  # edo, edidi: a compound of do, third like addo
    if conjugation == (3, 1) and s1 and s3 == s1 and s1 in eating:
        model = "D"  # edo, edi, esum (to eat) also has regular entries
    deponent = kind == DEPONENT
    if model:
        present = {"S": "um", "P": "um", "Q": "am"}.get(model, "o")
        present = (s1 + present) if s1 else ""
        if model == "Q":
            present = s1[:-1] + "am"  # inquam
        perfect = s3 + "i" if s3 else ""
        supine = (s4 + ("urus" if model in "SP" else "us" if kind == SEMIDEPONENT else "um")
                  if s4 else "")
        if kind == SEMIDEPONENT:
            perfect = ""
        return present, perfect, supine, "0x" + model
    if conjugation == (1, 1):
        klass, active, passive = 1, "o", "or"
    elif conjugation == (2, 1):
        klass, active, passive = 2, "eo", "eor"
    elif conjugation == (3, 1):
        third_mixed = s1 and s2 and s1 == s2 + "i"
        klass, active, passive = (4 if third_mixed else 3), "o", "or"
    elif conjugation == (3, 4):
        klass, active, passive = 5, "o", "or"
    else:
        return None
    code = str(klass)
    present = (s1 + (passive if deponent else active)) if s1 else ""
    if deponent or kind == SEMIDEPONENT:
        perfect, supine = "", (s4 + "us" if s4 else "")
        code += "d" if deponent else "s"
    else:
        perfect, supine = (s3 + "i" if s3 else ""), (s4 + "um" if s4 else "")
    if kind == IMPERSONAL:
        code += "i"
    if kind == PERFECT_ONLY or not present:
        code += "p"
    return present, perfect, supine, code


def shortened(present, part):
    """The part as characters taken off the present plus a tail, when that is shorter."""
    if not part:
        return "-"
    best = part
    for drop in range(0, min(9, len(present)) + 1):
        base = present[:len(present) - drop]
        if base and part.startswith(base):
            candidate = f"{drop}{part[len(base):]}"
            if len(candidate) < len(best):
                best = candidate
            break
    return best


# The regular perfect and supine of a class, as shortened() writes them.
REGULAR_PARTS = {"1": ("1avi", "1atum"), "2": ("2ui", "2itum"), "5": ("1vi", "1tum")}
SHARED = "0123456789abcdefghijklmnopqrstuvwxyz"
PART_LIMIT = 60000


def line_of(previous, present, perfect, supine, code):
    shared = 0
    while (shared < min(len(present), len(previous), len(SHARED) - 1)
           and present[shared] == previous[shared]):
        shared += 1
    perfect, supine = shortened(present, perfect), shortened(present, supine)
    regular = REGULAR_PARTS.get(code[0])
    if regular:
        perfect = "=" if perfect == regular[0] else perfect
        supine = "=" if supine == regular[1] else supine
    return f"{SHARED[shared]}{present[shared:]} {perfect} {supine} {code}"


def fold(text):
    return text.replace("v", "u")


def main():
    records = list(read_verbs(DICTIONARY))
    eating = {spelled(s[0]) for s, c, _, _ in records if c == (7, 3)}
    seen = {}
    for stems, conjugation, kind, frequency in records:
        made = entry(stems, conjugation, kind, eating)
        if not made:
            continue
        present, perfect, supine, code = made
        if not (present or perfect or supine):
            continue
        key = (present, perfect, supine, code)
        # The same parts under several meanings are one verb, as frequent as its commonest.
        if key not in seen or FREQUENCIES.index(frequency) < FREQUENCIES.index(seen[key]):
            seen[key] = frequency
    lines = sorted((fold(p), p, f, s, c + seen[(p, f, s, c)]) for (p, f, s, c) in seen)

    out = sys.stdout
    out.write("// SPDX-License-Identifier: GPL-2.0-or-later\n"
              "// Generated by tools/make_lexicon.py from Whitaker's Words' dictionary as\n"
              "// Debian ships it (whitakers-words-data). Do not edit by hand;\n"
              "// src/lexicon/LEXICON-SOURCE.md names the source, its terms and how to\n"
              "// regenerate.\n"
              "#include \"lexicon/lexicon_data.h\"\n\n"
              "#include <array>\n\n"
              "namespace nivoru::lexicon {\n"
              "namespace {\n\n"
              f"// {len(lines)} verbs, one a line: present perfect supine code, sorted by the\n"
              "// present with v read as u; tools/make_lexicon.py tells how a line is shortened.\n"
              "// clang-format off\n")
    # Literals of at most 64 KiB, the longest a compiler must take; a line never straddles two.
    parts, part, size, previous = [], [], 0, ""
    for _, present, perfect, supine, code in lines:
        text = line_of(previous, present, perfect, supine, code) + "\n"
        if size + len(text) > PART_LIMIT:
            parts.append(part)
            part, size = [], 0
        part.append(text)
        size += len(text)
        previous = present
    parts.append(part)
    for number, texts in enumerate(parts):
        out.write(f"constexpr char kPart{number}[] =\n")
        for text in texts:
            out.write(f"    \"{text[:-1]}\\n\"\n")
        out.write("    ;\n")
    out.write("// clang-format on\n\n"
              "}  // namespace\n\n"
              "std::span<const std::string_view> lexiconParts() {\n"
              f"  static constexpr std::array<std::string_view, {len(parts)}> kParts = {{\n")
    for number in range(len(parts)):
        out.write(f"      std::string_view(kPart{number}, sizeof kPart{number} - 1),\n")
    out.write("  };\n"
              "  return kParts;\n"
              "}\n\n"
              "}  // namespace nivoru::lexicon\n")


if __name__ == "__main__":
    main()
