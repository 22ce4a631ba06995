#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Agreement of `nivoru-forms --analizar -` with Debian's whitakers-words on real texts,
and the time each takes for the same words, measured in the same run.

Rerun from the repository root (needs `apt-get install whitakers-words`):

    python3 bench/analysis_agreement.py --nivoru build/nivoru-forms [--list] [--runs N] [TEXT...]

TEXT defaults to every bench/texts/*.txt. Without --nivoru only the Whitaker side runs: what
it reads as verb forms and how long it takes. With --nivoru PATH the texts also go through
`PATH --analizar - --formato csv`, and the script reports:

- of all of Whitaker's verb readings (regular, irregular, defective, impersonal and the forms
  of its UNIQUES file alike), the share nivoru-forms gives with the same verb and reading
  (goal >= 99 %), by kind of verb, and for regular verbs alone;
- the share of verb tokens (words Whitaker reads as some verb form) for which nivoru-forms
  gives no reading at all (goal <= 1 %); --list names them with Whitaker's verbs, and lists
  every reading missed;
- every reading nivoru-forms gives that Whitaker does not, each judged: marked theoretical
  (the CSV's teorica is "sí"), marked variant (variante or sincopada not empty), real (listed
  with a reason in bench/analysis_judged.tsv: Whitaker simply lacks it) or unjudged;
- the time of `--analizar -` over the whole text (goal <= 0.05 x whitakers-words on the same
  words) and over its distinct words one a line (goal <= 0.1 x), medians of --runs runs
  alternating the two programs;
- the words a second with a verb given (`--verbo "amo amavi amatum"`, or the parts after `-`
  for a program without --verbo; goal >= 50,000) over the texts repeated to 200,000 running
  words and over 100,000 distinct made-up words, which no cache helps, beside Whitaker's
  words a second on the texts in this run.

Readings are compared in one vocabulary (see Reading): mood, tense, voice, person, number,
gender, case, and the verb by its present with j as i and v as u. Whitaker counts a gerund as
the neuter singular of the gerundive, so a gerund reading is compared as that; its deponents
carry no voice and its semi-deponents (fio) call every form active, and then voice is not
compared, nor for perfect participles. A verb is named as Whitaker's headword names it, or
as the program may: an impersonal also by a first person (decet, deceo), a form of the
UNIQUES file by its verb (vult, volo), and the few headwords in ALIASES by theirs. Readings
Whitaker reaches only by guessing a prefix or suffix onto another word, or by splitting the
word in two, and its undeclined verbs (MANE), are counted apart and left out. Readings
Whitaker marks as Late or Medieval (iam as a future of eo, ea of a Medieval "eo, eare") are
no readings of the classical texts: they are counted apart, the goals are measured without
them, and the agreement is also printed with them.
"""
import argparse
import csv
import glob
import io
import os
import random
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import unicodedata
from collections import Counter, defaultdict, namedtuple

GOAL_AGREEMENT = 0.99
GOAL_UNREAD = 0.01
GOAL_TIME_TEXT = 0.05
GOAL_TIME_DISTINCT = 0.1
GOAL_WORDS_PER_SECOND = 50_000
HERE = os.path.dirname(os.path.abspath(__file__))
JUDGED = os.path.join(HERE, "analysis_judged.tsv")
AMO = "amo amavi amatum"

# mood: ind sub imp inf ppl supine; tense: pres impf fut perf plup futp; voice: active
# passive or "" (none given); person 1-3 or ""; number s p or ""; gender m f n, x (any),
# c (masculine or feminine) or ""; case nom gen dat acc abl voc or "".
Reading = namedtuple("Reading", "mood tense voice person number gender case")

LETTERS = re.compile(r"[A-Za-z\u00c0-\u00ff\u0100-\u017f\u0300-\u036f]+")
KINDS = ("regular", "irregular", "defective", "impersonal", "unique")


def fold(word):
    """The comparison spelling: lower case, j as i, v as u, no marks."""
    plain = "".join(c for c in unicodedata.normalize("NFD", word) if not unicodedata.combining(c))
    return plain.lower().replace("j", "i").replace("v", "u").replace("æ", "ae").replace("œ", "oe")


def text_words(text):
    return LETTERS.findall(text)


def describe(reading):
    return " ".join(value for value in reading if value)


# ---------------------------------------------------------------------------- Whitaker side

POS = ("V|VPAR|SUPINE|N|ADJ|ADV|PRON|NUM|PREP|CONJ|INTERJ|TACKON|PREFIX|SUFFIX|PACK|X")
# An inflection line: the stem (with a dot before the ending) in a field of 21 columns, then
# the part of speech; a longer stem is followed by one blank.
INFLECTION = re.compile(rf"^(?P<stem>\S+) +(?P<pos>{POS})(?= |$)(?P<rest>.*)$")
DICTIONARY = re.compile(r"^(?P<parts>\S.*?)\s{2,}(?P<pos>[A-Z]+)\b(?P<rest>[^\[]*)\[[A-Z]{5}\]")
CLASS = re.compile(r"\((1st|2nd|3rd|4th)\)")
VOICES = {"ACTIVE": "active", "PASSIVE": "passive"}
MOODS = {"IND": "ind", "SUB": "sub", "IMP": "imp", "INF": "inf"}
VERB_POS = ("V", "VPAR", "SUPINE")
# The pager's pauses, which read the empty standard input and go on; they can fall anywhere,
# even between two inflection lines of one entry.
PAGER = ("MORE - hit RETURN/ENTER to continue", "Unexpected exception in PAUSE")

# Forms that UNIQUES.LAT files under themselves (the dictionary line is the form with part of
# speech X), and their verbs.
UNIQUE_VERBS = {
    "agantur": "ago", "agatur": "ago", "necessest": "necesse",
    "aforem": "absum", "afores": "absum", "aforet": "absum", "aforemus": "absum",
    "aforetis": "absum", "aforent": "absum", "afore": "absum",
    "uiden": "uideo", "memento": "memini", "mementote": "memini",
    "cette": "cedo", "cedo": "cedo", "adesdum": "adsum",
    "mauis": "malo", "mauult": "malo", "mauultis": "malo",
    "uis": "uolo", "uult": "uolo", "uultis": "uolo",
}
# Headwords of Whitaker's that name a verb otherwise than its present: inquam under a
# misprinted "inquiam" and an impersonal "inquit", aio's "ait", audeo's subjunctive ausim under
# "ausum", coepi under a present "coepio".
ALIASES = {
    "inquiam": {"inquam"}, "inquit": {"inquam"}, "ait": {"aio"}, "ausum": {"audeo"},
    "coepio": {"coepi"},
}


def eats(parts):
    """edo "eat" and its compounds (edo, edere, edi, esus; comedo, comedi): the dictionary
    files them as regular third-conjugation verbs, but they are irregular."""
    names = [fold(p.strip()) for p in parts.split(",")]
    return (len(names) >= 3 and names[0].endswith("edo")
            and names[2] == names[0][:-1] + "i")


def names_of_entry(parts, rest):
    """The presents, folded, a dictionary line of a verb may be called by."""
    fields = [fold(p.strip()) for p in parts.split(",")]
    present = fields[0]
    names = {present} | ALIASES.get(present, set())
    if "additional" in fields and len(fields) > 1:
        # "jubo, jubere, additional, forms": more stems of the verb whose infinitive it gives.
        infinitive = fields[1]
        for ending, presents in (("are", ("o",)), ("ere", ("eo", "o", "io")), ("ire", ("io",))):
            if infinitive.endswith(ending):
                names |= {infinitive[:-len(ending)] + p for p in presents}
    if "IMPERS" in rest:
        # Impersonals go by their third person (decet, piget, pluit); the program may name
        # them by a first (deceo, pigeo, pluo).
        for ending, presents in (("et", ("eo",)), ("at", ("o",)), ("it", ("o", "io"))):
            if present.endswith(ending):
                names |= {present[:-len(ending)] + p for p in presents}
    return frozenset(names)


def kind_of_entry(parts, rest):
    """regular, irregular, defective or impersonal, from a dictionary line of a verb."""
    present = fold(parts.split(",")[0].strip())
    others = [p.strip() for p in parts.split(",")[1:]]
    if "IMPERS" in rest:
        return "impersonal"
    if "PERFDEF" in rest:
        return "defective"
    if CLASS.search(rest) or "additional" in others:
        # The dictionary also files an "eo, eare" (go) in the first conjugation.
        return "irregular" if eats(parts) or present == "eo" else "regular"
    if others and all(p in ("-", "") for p in others):
        return "defective"  # aio, -, -; inquiam, -, -; ausum, -, -, -
    return "irregular"  # sum, fero, eo, volo, fio, edo (esse) and their compounds


FLAG = re.compile(r"\b(?:[A-Z][a-z]+|[a-z]+)\b")
# Whitaker's notes on a reading's age: such a form (iam as a Late future of eo, ea of a
# Medieval "eo, eare") is no reading of the classical texts students read, and the goals are
# measured without them; they are still counted and listed.
POST_CLASSICAL = {"Late", "Medieval", "Scholar", "Modern"}


def post_classical(reading):
    return bool(POST_CLASSICAL.intersection(reading["flags"]))


def whitaker_reading(pos, rest):
    """The Reading of one inflection line of a verb, participle or supine."""
    t = rest.split()
    if pos == "V" and t[2] == "X":
        return None  # an undeclined verb ("MANE, undeclined"): no reading to compare
    if pos == "V":
        # which variant tense [voice] mood person number (a deponent's voice is blank)
        tense, i = t[2].lower(), 3
        voice = VOICES.get(t[i], "")
        i += 1 if voice else 0
        mood, person, number = t[i], t[i + 1], t[i + 2]
        if mood == "INF":
            return Reading("inf", tense, voice, "", "", "", "")
        return Reading(MOODS[mood], tense, voice, person, number.lower(), "", "")
    if pos == "VPAR":
        # which variant case number gender tense [voice] PPL
        case, number, gender, tense = t[2].lower(), t[3].lower(), t[4].lower(), t[5].lower()
        voice = VOICES.get(t[6], "") if len(t) > 6 else ""
        return Reading("ppl", tense, voice, "", number, gender, case)
    # SUPINE: which variant case number gender
    return Reading("supine", "", "", "", "s", "", t[2].lower())


def parse_whitaker(output, words):
    """Per word (in order), the list of its verb readings (see readings_of_block)."""
    lines = output.splitlines()
    try:
        start = next(i for i, line in enumerate(lines) if line.startswith("=>"))
    except StopIteration:
        sys.exit("whitakers-words gave no prompt; its output:\n" + output[:2000])
    blocks, current, index = [], None, 0
    for line in lines[start + 1:]:
        if index < len(words) and line.strip() == words[index]:
            current = []
            blocks.append(current)
            index += 1
        elif current is not None:
            current.append(line)
    if index != len(words):
        sys.exit(f"whitakers-words echoed {index} of {len(words)} words")
    return [readings_of_block(block) for block in blocks]


def new_entry(syncope, guess, spelling):
    return {"inflections": [], "dictionary": [], "syncope": syncope, "guess": guess,
            "spelling": spelling}


def readings_of_block(block):
    """The verb readings of one word's output.

    Each is a dict: reading; verbs, a list of (names, kind, voiceless) for each dictionary
    entry it stands under (names: the presents, folded, the program may call the verb by;
    kind: of KINDS; voiceless: a deponent or semi-deponent, whose voice is not compared);
    names (all of them), regular (those of regular verbs), kind (the most regular), verb (for
    printing), flags (Whitaker's age and frequency notes), syncope, guess (how Whitaker reached
    it by guessing: "prefix", "suffix", "two words"; "undeclined" for an undeclined verb,
    which has no reading; or None) and spelling (the trick that
    respelled the word first: "Word mod", "Slur").
    """
    # An entry is a stretch of inflection lines; the dictionary lines after it name its
    # verbs. A supine printed just after its verb's dictionary line belongs to that entry.
    # An entry repeated under a further meaning has no dictionary line of its own and takes
    # the previous entry's verbs. A prefix, suffix or syncope note stands before the entry
    # it makes; a further entry of the same prefixed stem comes without the note. "Two words"
    # and the respellings stand once before all the entries they make.
    entries = []
    syncope = False
    fix = guess = spelling = None
    after = None  # the kind of the last line: "inflection", "dictionary" or None
    for line in block:
        if line.strip().startswith(PAGER):
            continue
        if line.startswith("Syncope"):
            syncope, after = True, None
            continue
        if line.startswith("Two words"):
            guess, after = "two words", None
            continue
        if line.startswith(("Word mod", "Slur")):
            spelling, after = " ".join(line.split()[:2]), None
            continue
        m = INFLECTION.match(line)
        if m and not DICTIONARY.match(line) and (m.start("pos") == 21 or len(m["stem"]) >= 21):
            pos = m["pos"]
            if pos in ("PREFIX", "SUFFIX"):
                fix, after = pos.lower(), None
                continue
            if pos == "TACKON":  # an enclitic: the word's own reading follows
                after = None
                continue
            form = m["stem"].replace(".", "")
            if pos == "SUPINE" and after == "dictionary":
                entries[-1]["inflections"].append((pos, m["stem"], m["rest"]))
                after = None
                continue
            if after != "inflection":
                entry_guess = fix or guess
                if (not entry_guess and entries and entries[-1]["guess"] == "prefix"
                        and entries[-1]["form"] == form):
                    entry_guess = "prefix"
                entries.append(new_entry(syncope, entry_guess, spelling))
                entries[-1]["form"] = form
                syncope, fix = False, None
            entries[-1]["inflections"].append((pos, m["stem"], m["rest"]))
            after = "inflection"
            continue
        d = DICTIONARY.match(line)
        if d and entries:
            entries[-1]["dictionary"].append((d["pos"], d["parts"].strip(), d["rest"],
                                              line[d.end():].strip()))
            after = "dictionary"
        else:
            after = None

    readings, previous = [], []
    for entry in entries:
        if not any(pos in VERB_POS for pos, _, _ in entry["inflections"]):
            continue
        verbs, flags, shown = [], [], []  # verbs: (names, kind, voiceless)
        for pos, parts, rest, notes in entry["dictionary"]:
            if pos == "V":
                present = fold(parts.split(",")[0].strip())
                verbs.append((names_of_entry(parts, rest), kind_of_entry(parts, rest),
                              "DEP" in rest.split() or "SEMIDEP" in rest.split()))
                flags += FLAG.findall(notes)
                shown.append(min(ALIASES.get(present, {present})))
            elif pos == "X" and fold(parts) in UNIQUE_VERBS:
                verbs.append((frozenset({UNIQUE_VERBS[fold(parts)]}), "unique", False))
                shown.append(UNIQUE_VERBS[fold(parts)])
        if not verbs:
            verbs, flags, shown = previous
        previous = verbs, flags, shown
        if not verbs:
            continue
        names = frozenset(n for vn, _, _ in verbs for n in vn)
        regular = [v for v in verbs if v[1] == "regular"]
        kind = min((k for _, k, _ in verbs), key=KINDS.index)
        verb = "/".join(sorted(set(shown)))
        for pos, stem, rest in entry["inflections"]:
            if pos not in VERB_POS:
                continue
            try:
                reading = whitaker_reading(pos, rest)
            except (IndexError, KeyError):
                print(f"warning: unread Whitaker line: {stem} {pos} {rest.strip()}",
                      file=sys.stderr)
                continue
            guess = entry["guess"]
            if reading is None:
                reading, guess = Reading("undeclined", "", "", "", "", "", ""), "undeclined"
            line_flags = FLAG.findall(rest)
            readings.append({"reading": reading, "verbs": verbs, "names": names,
                             "regular": regular, "kind": kind, "verb": verb,
                             "flags": sorted(set(line_flags + flags)),
                             "syncope": entry["syncope"], "guess": guess,
                             "spelling": entry["spelling"]})
    return readings


def run_whitaker(words, workdir, name="words.txt"):
    path = os.path.join(workdir, name)
    with open(path, "w", encoding="latin-1", errors="replace") as out:
        out.write("\n".join(words) + "\n")
    start = time.perf_counter()
    # Read from a file (@), each line echoed before its readings; the pager's pauses read
    # the empty standard input and go on.
    done = subprocess.run(["whitakers-words"], input=f"@{name}\n".encode(), cwd=workdir,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    elapsed = time.perf_counter() - start
    return done.stdout.decode("latin-1"), elapsed


# ---------------------------------------------------------------------------- nivoru side

SPANISH = {
    "modo": {"indicativo": "ind", "subjuntivo": "sub", "imperativo": "imp",
             "infinitivo": "inf", "participio": "ppl", "gerundio": "gerund",
             "gerundivo": "gerundive", "supino": "supine"},
    "tiempo": {"presente": "pres", "imperfecto": "impf", "futuro": "fut", "perfecto": "perf",
               "pluscuamperfecto": "plup", "futuro perfecto": "futp", "": ""},
    "voz": {"activa": "active", "pasiva": "passive", "": ""},
    "numero": {"singular": "s", "plural": "p", "": ""},
    "genero": {"masculino": "m", "femenino": "f", "neutro": "n", "m": "m", "f": "f", "n": "n",
               "": ""},
    "caso": {"nominativo": "nom", "genitivo": "gen", "dativo": "dat", "acusativo": "acc",
             "ablativo": "abl", "vocativo": "voc", "": ""},
}

# One reading nivoru-forms gives of a word: the verb (its present, folded), the Reading, and
# its marks: variante, sincopada, teorica (each as given, "" if none) and the enclitic.
NivoruReading = namedtuple("NivoruReading", "verb reading variant syncopated theoretical enclitic")


def spanish(field, row):
    value = row.get(field) or ""
    return SPANISH[field].get(value, value)  # a value not known here compares unequal


def nivoru_reading(row):
    """The Reading of one CSV record of `nivoru-forms --analizar - --formato csv`."""
    mood, tense, voice = spanish("modo", row), spanish("tiempo", row), spanish("voz", row)
    number, gender, case = spanish("numero", row), spanish("genero", row), spanish("caso", row)
    person = row.get("persona") or ""
    if mood == "gerund":  # Whitaker's gerundive, neuter singular
        return Reading("ppl", "fut", "passive", "", "s", "n", case)
    if mood == "gerundive":
        return Reading("ppl", "fut", "passive", "", number, gender, case)
    if mood == "inf":
        return Reading("inf", tense, voice, "", "", "", "")
    if mood == "supine":
        return Reading("supine", "", "", "", "s", "", case)
    return Reading(mood, tense, voice, person, number, gender, case)


def verb_key(verbo):
    for part in re.split(r"[\s,]+", verbo):
        if part and part != "-":
            return fold(part)
    return ""


def parse_nivoru(csv_text):
    """Folded word -> set of NivoruReading."""
    readings = defaultdict(set)
    for row in csv.DictReader(io.StringIO(csv_text)):
        of_word = readings[fold(row["palabra"])]
        if not row.get("modo"):  # a word without a reading keeps its place
            continue
        teorica = row.get("teorica") or ""  # a field that older builds lack
        of_word.add(NivoruReading(
            verb_key(row.get("verbo") or ""), nivoru_reading(row), row.get("variante") or "",
            row.get("sincopada") or "", teorica if fold(teorica) == "si" else "",
            row.get("enclitico") or ""))
    return readings


def run_nivoru(binary, text, arguments=()):
    start = time.perf_counter()
    done = subprocess.run([binary, "--analizar", "-", "--formato", "csv", *arguments],
                          input=text.encode(), stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    elapsed = time.perf_counter() - start
    if done.returncode not in (0, 1):
        sys.exit(f"{binary} --analizar - failed ({done.returncode}): "
                 f"{done.stderr.decode(errors='replace').strip()}")
    return done.stdout.decode(errors="replace"), elapsed


def verb_arguments(binary, parts):
    """The arguments that give the analysis a verb: --verbo "PARTS", or for a program that
    does not know the option yet the parts after the `-`."""
    probe = subprocess.run([binary, "--analizar", "-", "--formato", "csv", "--verbo", parts],
                           input=b"amat\n", stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if probe.returncode in (0, 1) and probe.stdout.startswith(b"palabra"):
        return ["--verbo", parts]
    return parts.split()


def words_per_second(binary, text, runs, arguments):
    """Median words a second of `binary --analizar - ARGUMENTS` over the text."""
    count = len(text_words(text))
    times = [run_nivoru(binary, text, arguments)[1] for _ in range(runs)]
    return count / statistics.median(times)


def speed_texts(text):
    """The texts repeated to 200,000 running words, and 100,000 distinct made-up words."""
    words = text_words(text)
    rng = random.Random(19)
    repeated = " ".join(rng.choice(words) for _ in range(200_000))
    letters = "abcdefgilmnopqrstuv"
    made_up = set()
    while len(made_up) < 100_000:
        made_up.add("".join(rng.choice(letters) for _ in range(rng.randint(3, 10))))
    return repeated, "\n".join(sorted(made_up))


# ---------------------------------------------------------------------------- comparison

def compatible(whitaker, nivoru, voiceless=False):
    """Whether a Whitaker reading and a nivoru reading say the same."""
    if (whitaker.mood, whitaker.tense, whitaker.case) != (nivoru.mood, nivoru.tense, nivoru.case):
        return False
    if whitaker.person and whitaker.person != nivoru.person:
        return False
    if whitaker.number and whitaker.number != nivoru.number:
        return False
    voice_counts = (whitaker.voice and not voiceless
                    and not (whitaker.mood == "ppl" and whitaker.tense == "perf"))
    if voice_counts and nivoru.voice and whitaker.voice != nivoru.voice:
        return False
    if whitaker.gender in ("", "x") or not nivoru.gender:
        return True
    if whitaker.gender == "c":
        return nivoru.gender in ("m", "f")
    return whitaker.gender == nivoru.gender


def gives(theirs, verbs, reading):
    """Whether any of nivoru's readings is the Whitaker reading under one of its verbs."""
    return any(n.verb in names and compatible(reading, n.reading, voiceless)
               for n in theirs for names, _, voiceless in verbs)


def load_judged(path):
    """(word, verb, reading) -> why, from the judged file: tab-separated lines, # comments."""
    judged = {}
    if not os.path.exists(path):
        return judged
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        line = line.rstrip("\n")
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) < 4 or not fields[3].strip():
            sys.exit(f"{path}:{number}: want word, verb, reading and why, tab-separated")
        judged[(fold(fields[0]), fold(fields[1]), fields[2].strip())] = fields[3].strip()
    return judged


def judge(key, n, judged):
    """The category of a reading nivoru-forms gives that Whitaker does not, and a note."""
    if n.theoretical:
        return "marked theoretical", ""
    if n.variant or n.syncopated:
        return "marked variant", " ".join(v for v in (n.variant, "sincopada" if n.syncopated
                                                      else "") if v)
    why = judged.get((key, n.verb, describe(n.reading)))
    if why:
        return "real", why
    return "unjudged", ""


def share(part, whole):
    return part / whole if whole else 1.0


def main():
    parser = argparse.ArgumentParser(
        description=__doc__.split("\n\n")[0],
        epilog="Rerun: python3 bench/analysis_agreement.py --nivoru build/nivoru-forms [--list]",
        formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--nivoru", help="a nivoru-forms binary that has --analizar -")
    parser.add_argument("--runs", type=int, default=5, help="timed runs of each (median; 5)")
    parser.add_argument("--list", action="store_true",
                        help="also list every Whitaker reading missed, the verb tokens without "
                             "any reading and the readings left out as Whitaker's guesses")
    parser.add_argument("--no-speed", action="store_true",
                        help="leave out the words-a-second figure (the slowest part)")
    parser.add_argument("texts", nargs="*", metavar="TEXT",
                        help="texts to read (default: bench/texts/*.txt)")
    args = parser.parse_args()
    if args.runs < 1:
        parser.error("--runs wants at least 1")
    if shutil.which("whitakers-words") is None:
        sys.exit("whitakers-words is missing: apt-get install whitakers-words")
    if args.nivoru and not os.path.exists(args.nivoru):
        sys.exit(f"{args.nivoru}: no such program")
    paths = args.texts or sorted(glob.glob(os.path.join(HERE, "texts", "*.txt")))
    text = "".join(open(p, encoding="utf-8").read() + "\n" for p in paths)
    words = text_words(text)
    first_spelling = {}
    for word in words:
        first_spelling.setdefault(fold(word), word)
    distinct = list(first_spelling.values())
    distinct_text = "\n".join(distinct) + "\n"

    with tempfile.TemporaryDirectory() as workdir:
        output, _ = run_whitaker(words, workdir)  # warm the page cache
        if args.nivoru:
            run_nivoru(args.nivoru, text)
        times = defaultdict(list)
        nivoru_csv = None
        for _ in range(args.runs):
            output, elapsed = run_whitaker(words, workdir)
            times["whitaker text"].append(elapsed)
            times["whitaker distinct"].append(run_whitaker(distinct, workdir, "distinct.txt")[1])
            if args.nivoru:
                nivoru_csv, elapsed = run_nivoru(args.nivoru, text)
                times["nivoru text"].append(elapsed)
                times["nivoru distinct"].append(run_nivoru(args.nivoru, distinct_text)[1])
    median = {name: statistics.median(values) for name, values in times.items()}
    per_word = parse_whitaker(output, words)

    # Whitaker's verb readings token by token, one for each verb and reading.
    counted = []  # (index, word, reading dict)
    guessed = []
    for index, (word, readings) in enumerate(zip(words, per_word)):
        seen = set()
        for r in readings:
            if r["guess"]:
                guessed.append((word, r))
                continue
            key = (r["names"], r["reading"])
            if key not in seen:  # the same reading under several entries of one verb
                seen.add(key)
                counted.append((index, word, r))
    later = [(index, word, r) for index, word, r in counted if post_classical(r)]
    counted = [(index, word, r) for index, word, r in counted if not post_classical(r)]
    verb_tokens = sorted({index for index, _, _ in counted})
    kinds = Counter(r["kind"] for _, _, r in counted)

    print(f"texts: {', '.join(os.path.basename(p) for p in paths)}")
    print(f"running words: {len(words)} ({len(distinct)} distinct)")
    print(f"whitakers-words: {len(verb_tokens)} words read as some verb form; {len(counted)} "
          f"verb readings ({', '.join(f'{k} {kinds[k]}' for k in KINDS if kinds[k])}; "
          f"syncopated {sum(r['syncope'] for _, _, r in counted)}, respelled "
          f"{sum(bool(r['spelling']) for _, _, r in counted)}); {len(guessed)} more left out "
          f"(reached only through a guessed prefix, suffix or split, or undeclined), and "
          f"{len(later)} that Whitaker marks as Late or Medieval, counted apart")
    w_text, w_distinct = median["whitaker text"], median["whitaker distinct"]
    print(f"whitakers-words time: whole text median {w_text * 1000:.1f} ms "
          f"({len(words) / w_text:,.0f} words/s), distinct words {w_distinct * 1000:.1f} ms "
          f"({args.runs} runs)")
    if not args.nivoru:
        if args.list:
            for _, word, r in counted:
                print(f"  {word}: {r['verb']} {describe(r['reading'])} ({r['kind']})"
                      f"{' (syncope)' if r['syncope'] else ''}")
        return

    label = os.path.basename(args.nivoru)
    nivoru = parse_nivoru(nivoru_csv)

    # 1. Whitaker's readings that nivoru-forms gives.
    found = Counter()
    missing = []
    regular_total = regular_found = 0
    for index, word, r in counted:
        theirs = nivoru.get(fold(word), set())
        if gives(theirs, r["verbs"], r["reading"]):
            found[r["kind"]] += 1
        else:
            missing.append((word, r))
        if r["regular"]:
            regular_total += 1
            regular_found += gives(theirs, r["regular"], r["reading"])
    total_found = sum(found.values())
    agreement = share(total_found, len(counted))
    print(f"{label} gives {total_found} of Whitaker's {len(counted)} verb readings with the same "
          f"verb and reading: {agreement:.2%} (goal >= {GOAL_AGREEMENT:.0%}) "
          f"{'met' if agreement >= GOAL_AGREEMENT else 'NOT met'}")
    print("  by kind: " + ", ".join(f"{k} {found[k]}/{kinds[k]} ({share(found[k], kinds[k]):.1%})"
                                    for k in KINDS if kinds[k]))
    print(f"  regular verbs alone: {regular_found}/{regular_total} "
          f"({share(regular_found, regular_total):.2%})")
    later_found = sum(gives(nivoru.get(fold(word), set()), r["verbs"], r["reading"])
                      for _, word, r in later)
    everything = share(total_found + later_found, len(counted) + len(later))
    print(f"  with the {len(later)} Late and Medieval readings as well: "
          f"{total_found + later_found}/{len(counted) + len(later)} ({everything:.2%})")
    by_verb = Counter(r["verb"] for _, r in missing)
    if by_verb:
        print("  missed most under: " + ", ".join(f"{v} {n}" for v, n in by_verb.most_common(12)))

    # 2. Verb tokens without any reading (a word Whitaker reads only as a Late or Medieval
    # form, such as iam, is not counted).
    unread = [i for i in verb_tokens if not nivoru.get(fold(words[i]))]
    unread_share = share(len(unread), len(verb_tokens))
    print(f"verb tokens {label} gives no reading for: {len(unread)} of {len(verb_tokens)}: "
          f"{unread_share:.2%} (goal <= {GOAL_UNREAD:.0%}) "
          f"{'met' if unread_share <= GOAL_UNREAD else 'NOT met'}")

    # 3. Time, as ratios to Whitaker's on the same words in the same run.
    n_text, n_distinct = median["nivoru text"], median["nivoru distinct"]
    for what, mine, peer, goal in (("whole text", n_text, w_text, GOAL_TIME_TEXT),
                                   ("distinct words", n_distinct, w_distinct, GOAL_TIME_DISTINCT)):
        ratio = mine / peer
        print(f"{label} time, {what}: median {mine * 1000:.1f} ms; {ratio:.3f} x whitakers-words "
              f"(goal <= {goal}) {'met' if ratio <= goal else 'NOT met'}")
    if not args.no_speed:
        repeated, made_up = speed_texts(text)
        verb = verb_arguments(args.nivoru, AMO)
        over_repeated = words_per_second(args.nivoru, repeated, args.runs, verb)
        over_made_up = words_per_second(args.nivoru, made_up, args.runs, verb)
        without = words_per_second(args.nivoru, made_up, args.runs, [])
        slowest = min(over_repeated, over_made_up)
        print(f"{label} with a verb given ({' '.join(verb)}): {over_repeated:,.0f} words/s over "
              f"the texts repeated, {over_made_up:,.0f} over distinct made-up words (goal >= "
              f"{GOAL_WORDS_PER_SECOND:,}) {'met' if slowest >= GOAL_WORDS_PER_SECOND else 'NOT met'}"
              f"; without a verb {without:,.0f}; whitakers-words {len(words) / w_text:,.0f} over "
              f"the texts in this run ({slowest / (len(words) / w_text):,.0f} x)")

    # 4. Readings nivoru-forms gives that Whitaker does not, judged.
    whitaker_by_word = defaultdict(list)
    for word, readings in zip(words, per_word):
        whitaker_by_word[fold(word)].extend(r for r in readings if r["guess"] != "two words")
    judged = load_judged(JUDGED)
    extra = defaultdict(list)
    for key in sorted(nivoru):
        known = whitaker_by_word.get(key, [])
        for n in sorted(nivoru[key]):
            if not any(gives((n,), r["verbs"], r["reading"]) for r in known):
                category, note = judge(key, n, judged)
                extra[category].append((key, n, note))
    categories = ("marked theoretical", "marked variant", "real", "unjudged")
    print(f"readings {label} gives that Whitaker does not: "
          f"{sum(len(v) for v in extra.values())} ("
          + ", ".join(f"{c} {len(extra[c])}" for c in categories) + ")")
    for category in categories:
        if extra[category]:
            print(f" {category} ({len(extra[category])}):")
        for key, n, note in extra[category]:
            marks = "; ".join(m for m in (note, "-" + n.enclitic if n.enclitic else "") if m)
            print(f"  {key}: {n.verb} {describe(n.reading)}{' [' + marks + ']' if marks else ''}")

    if args.list:
        print(f"Whitaker's readings {label} does not give ({len(missing)}; the same word, verb "
              f"and reading once, with its count):")
        grouped = Counter()
        notes = {}
        for word, r in missing:
            key = (fold(word), r["verb"], describe(r["reading"]))
            grouped[key] += 1
            notes[key] = ", ".join([r["kind"]] + (["syncope"] if r["syncope"] else [])
                                   + ([r["spelling"]] if r["spelling"] else []) + r["flags"])
        for key, count in sorted(grouped.items()):
            word, verb, reading = key
            print(f"  {word}: {verb} {reading} ({notes[key]}){f' {count} x' if count > 1 else ''}")
        print(f"verb tokens without any reading ({len(unread)}), with Whitaker's verbs:")
        unread_words = Counter(words[i] for i in unread)
        for word, count in sorted(unread_words.items(), key=lambda item: fold(item[0])):
            verbs = sorted({r["verb"] for i in unread if words[i] == word
                            for r in per_word[i] if not r["guess"]})
            print(f"  {word}{f' ({count} x)' if count > 1 else ''}: {', '.join(verbs)}")
        print(f"Late and Medieval readings, counted apart ({len(later)}):")
        for key, count in sorted(Counter((fold(word), r["verb"], describe(r["reading"]))
                                         for _, word, r in later).items()):
            print(f"  {key[0]}: {key[1]} {key[2]}{f' {count} x' if count > 1 else ''}")
        print(f"left out as Whitaker's guesses or undeclined ({len(guessed)}):")
        for word, r in guessed:
            print(f"  {word}: {r['verb']} {describe(r['reading'])} ({r['guess']})")


if __name__ == "__main__":
    main()
