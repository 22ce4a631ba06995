#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Write src/lexicon/lexicon_data.cpp: the verbs of Whitaker's Words' dictionary.

Run once, by hand, so that the build never needs the dictionary package:

    python3 tools/make_lexicon.py > src/lexicon/lexicon_data.cpp

The source is DICTFILE.GEN of Debian's whitakers-words-data: fixed records of
180 bytes (Ada direct I/O).  A record holds four stems of 18 characters, the
part of speech and, for a verb, the conjugation (which, variant) and the kind
(transitive, deponent, ...), then age, area, geography, frequency and source
codes and the English meaning, which is read to find the dictionary's slips
but not kept.  See src/lexicon/LEXICON-SOURCE.md for the source, its terms,
the slips put right and the layout.

Each verb becomes the principal parts as nivoru-forms takes them (a
deponent's or semideponent's perfect participle stands where the supine
would, and it has no perfect), in the program's spelling (no j, consonantal
v), with its class, kinds, irregular model and frequency.  The generated file
holds them as lexicon_data.h declares: the parts' text and one record a verb
sorted by the present's key, which findByPresent searches in place.  The stem
indexes are not stored: the lexicon makes them from the parts with the
engine's own rule on the first search by stem.

The slips it puts right are printed to standard error, one line each.
"""

import re
import sys
from collections import namedtuple

DICTIONARY = "/usr/share/whitakers-words/DICTFILE.GEN"  # whitakers-words-data

RECORD = 180
STEM = 18
VERB = 7  # part of speech

# Verb kinds of the dictionary.
TRANSITIVE, IMPERSONAL, DEPONENT, SEMIDEPONENT, PERFECT_ONLY = 6, 8, 9, 10, 11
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

# One verb record of the dictionary; stems keep "zzz" for none.
Record = namedtuple("Record", "stems conjugation kind frequency gloss")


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
        yield Record(stems, (number(record, 76), number(record, 80)), number(record, 84),
                     FREQUENCIES[record[95]] if record[95] < len(FREQUENCIES) else "X",
                     record[97:].decode("latin-1").strip())


def entry(record, eating):
    """(present, perfect, supine, code) of one record, or None for one not kept."""
    stems, conjugation, kind = record.stems, record.conjugation, record.kind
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
    # klass is the class's number in the engine's table of classes (kConjugationClasses in
    # src/engine/conjugation.h), which the lexicon reads back: 4 the mixed third, 5 the fourth.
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


# The dictionary's slips.  Each rule takes the records and gives them back put
# right, with one line for every entry it changed; LEXICON-SOURCE.md lists them.

def parts_text(record, eating):
    made = entry(record, eating)
    return ", ".join(p for p in made[:3] if p) if made else " ".join(record.stems)


def infinitive_perfects(records, eating):
    """A "perfect" that is the present infinitive (comminisco, comminisci).

    A third-class verb in -sco or -cto never makes its perfect from the present
    stem, so a perfect of stem + i is the passive infinitive, copied from the
    deponent the record duplicates: the record is that deponent (comminiscor,
    commentus), where a deponent with the same English exists, and otherwise
    it only loses the perfect.
    """
    deponents = {r.gloss for r in records if r.kind == DEPONENT}
    kept, changes = [], []
    for r in records:
        s1, s2, s3, s4 = r.stems
        if (r.conjugation == (3, 1) and r.kind not in (DEPONENT, SEMIDEPONENT)
                and s3 == s2 and s2.endswith(("sc", "ct"))):
            fixed = r._replace(stems=[s1, s2, "zzz", s4])
            if r.gloss in deponents:
                fixed = fixed._replace(kind=DEPONENT)
            changes.append(f"{parts_text(r, eating)} -> {parts_text(fixed, eating)}")
            r = fixed
        kept.append(r)
    return kept, changes


# The dictionary's notes for a record that holds one tense or mood of another
# verb under a present of its own: capso "(only PRES form which is FUT)" of
# capio, dormibo "(form for FUT)" filed as a compound of eo, ausim "(SUB for
# audeo-kludge)" filed as a compound of sum, memordi "(archaic perf. form of
# mordeo)".  Perfect-only verbs ("PERF form, PRES force": odi, memini) and a
# verb's own old parts (pono, posivi "archaic form of perf. of pono") are
# verbs; so is morior, moritus "(FUT ACT PPL only, moriturus)", kept because
# the analysis finds moriturus, which does not follow mortuus, by its stem.
FORM_NOTE = re.compile(r"\((?:only PRES form which is FUT|form for FUT|SUB for |"
                       r"archaic perf\. form of )")


def forms_filed_as_verbs(records, eating):
    """An old form of another verb filed as a verb of its own: left out."""
    kept, changes = [], []
    for r in records:
        note = FORM_NOTE.search(r.gloss)
        if note:
            closing = r.gloss.find(")", note.start())
            changes.append(f"{parts_text(r, eating)} {r.gloss[note.start():closing + 1]}")
        else:
            kept.append(r)
    return kept, changes


def inceptive_perfects(records, eating):
    """A second-class verb without its perfect, which its inceptive has (vigeo; vigesco, vigui).

    An inceptive in -esco has no perfect of its own but the simple verb's, so
    the one the dictionary gives the inceptive is the simple verb's too; only
    for an intransitive verb (a transitive one is no inceptive's simple verb:
    derigeo "soften" beside derigesco "grow stiff") and when no entry of the
    verb has a perfect (adoleo, adolui beside adolesco, adolevi).
    """
    inceptives, with_perfect = {}, set()
    for r in records:
        s1, _, s3, _ = r.stems
        if r.conjugation == (3, 1) and s1.endswith("esc") and s3 != "zzz":
            inceptives.setdefault(s1[:-3], set()).add(s3)
        if r.conjugation == (2, 1) and s3 != "zzz":
            with_perfect.add(s1)
    kept, changes = [], []
    for r in records:
        s1, s2, s3, s4 = r.stems
        perfects = inceptives.get(s1, set())
        if (r.conjugation == (2, 1) and s1 != "zzz" and s3 == "zzz" and len(perfects) == 1
                and r.kind not in (TRANSITIVE, DEPONENT, SEMIDEPONENT, IMPERSONAL)
                and s1 not in with_perfect):
            fixed = r._replace(stems=[s1, s2, next(iter(perfects)), s4])
            changes.append(f"{parts_text(r, eating)} -> {parts_text(fixed, eating)}")
            r = fixed
        kept.append(r)
    return kept, changes


SLIPS = [
    ("a perfect that is the present infinitive", infinitive_perfects),
    ("an old form filed as a verb", forms_filed_as_verbs),
    ("a perfect only its inceptive has", inceptive_perfects),
]


def fold(text):
    return text.replace("v", "u")


# The record fields of lexicon_data.h.
KINDS = {"d": 1, "s": 2, "i": 4, "p": 8}  # deponent, semideponent, impersonal, perfect only
PIECE_LIMIT = 65535  # a string literal of at most 64 KiB, the longest a compiler must take


def shared(a, b):
    """How many letters b begins with that a begins with too."""
    n = 0
    while n < min(len(a), len(b)) and a[n] == b[n]:
        n += 1
    return n


def stored(present, perfect, supine):
    """The letters a verb's parts share with the part before them (the perfect with the
    present, the supine with the perfect, or with the present without one), and what the
    text keeps of each: the parts of most verbs begin alike, and the lexicon is half of the
    page's second program."""
    perfect_shared = shared(present, perfect)
    supine_shared = shared(perfect or present, supine)
    return (perfect_shared, supine_shared,
            (present, perfect[perfect_shared:], supine[supine_shared:]))


def record_of(present, perfect, supine, code, frequency):
    conjugation, model, kinds = int(code[0]), "0", 0
    letters = code[1:]
    if letters.startswith("x"):
        model, letters = f"'{letters[1]}'", letters[2:]
    for letter in letters:
        kinds |= KINDS[letter]
    perfect_shared, supine_shared, _ = stored(present, perfect, supine)
    return (f"{{{len(present)}, {len(perfect)}, {len(supine)}, {perfect_shared}, "
            f"{supine_shared}, {conjugation}, {model}, {kinds}, '{frequency}'}}")


def main():
    records = list(read_verbs(DICTIONARY))
    eating = {spelled(r.stems[0]) for r in records if r.conjugation == (7, 3)}
    for name, rule in SLIPS:
        records, changes = rule(records, eating)
        for change in changes:
            print(f"make_lexicon: {name}: {change}", file=sys.stderr)
    seen = {}
    for record in records:
        made = entry(record, eating)
        if not made:
            continue
        present, perfect, supine, code = made
        if not (present or perfect or supine):
            continue
        # The same parts under several meanings are one verb, as frequent as its commonest.
        frequency = record.frequency
        if made not in seen or FREQUENCIES.index(frequency) < FREQUENCIES.index(seen[made]):
            seen[made] = frequency
    verbs = sorted((fold(p), p, f, s, c) for (p, f, s, c) in seen)
    if any(len(part) > 255 for verb in verbs for part in verb[1:4]):
        sys.exit("a part longer than a record's length of 8 bits")

    # The parts' text in pieces that end with a verb; a record says where its verb starts.
    pieces, piece, rows = [], [], []
    size = 0
    for _, present, perfect, supine, code in verbs:
        texts = stored(present, perfect, supine)[2]
        text = "".join(texts)
        if size + len(text) > PIECE_LIMIT:
            pieces.append(piece)
            piece, size = [], 0
        rows.append(record_of(present, perfect, supine, code,
                              seen[(present, perfect, supine, code)]))
        piece.append(texts)
        size += len(text)
    pieces.append(piece)

    out = sys.stdout
    # The records are the dictionary's, under its terms (debian/copyright's words-license).
    out.write("// SPDX-License-Identifier: LicenseRef-words-license\n"
              "// Generated by tools/make_lexicon.py from Whitaker's Words' dictionary as\n"
              "// Debian ships it (whitakers-words-data). Do not edit by hand;\n"
              "// src/lexicon/LEXICON-SOURCE.md names the source, its terms and how to\n"
              "// regenerate.\n"
              "#include \"lexicon/lexicon_data.h\"\n\n"
              "#include <array>\n\n"
              "namespace nivoru::lexicon {\n"
              "namespace {\n\n"
              "// clang-format off\n"
              f"// The parts of the {len(verbs)} verbs, one verb a line: the present, then what "
              "the perfect\n// and the supine add to the letters they share with the part "
              "before them.\n")
    for piece_number, texts in enumerate(pieces):
        out.write(f"constexpr char kText{piece_number}[] =\n")
        for present, perfect, supine in texts:
            out.write(f"    \"{present}\" \"{perfect}\" \"{supine}\"\n")
        out.write("    ;\n")
    out.write("\n// Sorted by the present's key (v read as u): the parts' lengths, the\n"
              "// letters shared, class, irregular model, kinds, frequency.\n"
              f"constexpr std::array<VerbRecord, {len(rows)}> kVerbs = {{{{\n")
    for row in rows:
        out.write(f"    {row},\n")
    out.write("}};\n")
    out.write("// clang-format on\n\n"
              "}  // namespace\n\n"
              "std::span<const std::string_view> textPieces() {\n"
              f"  static constexpr std::array<std::string_view, {len(pieces)}> kPieces = {{\n")
    for piece_number in range(len(pieces)):
        out.write(f"      std::string_view(kText{piece_number}, sizeof kText{piece_number} - 1),\n")
    out.write("  };\n"
              "  return kPieces;\n"
              "}\n\n"
              "std::span<const VerbRecord> verbRecords() { return kVerbs; }\n\n"
              "}  // namespace nivoru::lexicon\n")


if __name__ == "__main__":
    main()
