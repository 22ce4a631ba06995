#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Agreement of `nivoru-forms --analizar -` with Debian's whitakers-words on real texts,
and the time each takes for the same words, measured in the same run.

Usage: python3 bench/analysis_agreement.py [--nivoru PATH] [--runs N] [--list] [TEXT...]

TEXT defaults to every bench/texts/*.txt. Without --nivoru only the Whitaker side runs: what
it recognises as forms of regular verbs and how long it takes. With --nivoru PATH (a
nivoru-forms binary), the texts also go through `PATH --analizar - --formato csv` and the
script reports, of the regular-verb readings Whitaker gives, how many nivoru-forms gives with
the same verb (goal >= 97 %), the readings nivoru-forms gives that Whitaker does not (each
must be a real or a marked theoretical form), the time ratio (goal <= 0.1), and the words a
second with a verb given (`--analizar - amo amavi amatum`, goal >= 50,000) over the texts
repeated to 200,000 running words and over 100,000 distinct made-up words, which no cache
helps.

Readings are compared in one vocabulary (see Reading): mood, tense, voice, person, number,
gender, case, and the verb by its present with j as i and v as u. Whitaker counts a gerund as
the neuter singular of the gerundive, so a gerund reading is compared as that; its deponents
carry no voice, and then voice is not compared, nor for perfect participles.
"""
import argparse
import csv
import glob
import io
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from collections import Counter, namedtuple

GOAL_AGREEMENT = 0.97
GOAL_TIME = 0.1
GOAL_WORDS_PER_SECOND = 50_000
HERE = os.path.dirname(os.path.abspath(__file__))

# mood: ind sub imp inf ppl supine; tense: pres impf fut perf plup futp; voice: active
# passive or "" (none given); person 1-3 or ""; number s p or ""; gender m f n, x (any),
# c (masculine or feminine) or ""; case nom gen dat acc abl voc or "".
Reading = namedtuple("Reading", "mood tense voice person number gender case")
# One reading of one word for one verb; variant says how it was reached (syncope, -ere ...).
VerbReading = namedtuple("VerbReading", "verb reading variant")

LETTERS = re.compile(r"[A-Za-z\u00c0-\u00ff\u0100-\u017f\u0300-\u036f]+")


def fold(word):
    """The comparison spelling: lower case, j as i, v as u, no marks."""
    import unicodedata
    plain = "".join(c for c in unicodedata.normalize("NFD", word) if not unicodedata.combining(c))
    return plain.lower().replace("j", "i").replace("v", "u").replace("æ", "ae").replace("œ", "oe")


def text_words(text):
    return LETTERS.findall(text)


# ---------------------------------------------------------------------------- Whitaker side

INFLECTION = re.compile(
    r"^(?P<stem>\S+)\s+(?P<pos>V|VPAR|SUPINE|N|ADJ|ADV|PRON|NUM|PREP|CONJ|INTERJ|TACKON|PREFIX"
    r"|SUFFIX|PACK|X)\s+(?P<rest>.*)$")
DICTIONARY = re.compile(r"^(?P<parts>\S.*?)\s{2,}(?P<pos>[A-Z]+)\b(?P<rest>[^\[]*)\[[A-Z]{5}\]")
REGULAR_CLASS = re.compile(r"\((1st|2nd|3rd|4th)\)")
VOICES = {"ACTIVE": "active", "PASSIVE": "passive"}
MOODS = {"IND": "ind", "SUB": "sub", "IMP": "imp", "INF": "inf"}


# The dictionary also files an "eo, eare, evi, etus" (go) as a first-conjugation verb; the
# program counts every eo irregular, so its readings are left out as eo's are.


def eats(parts):
    """edo "eat" and its compounds (edo, edere, edi, esus; comedo, comedi): the dictionary
    files them as regular third-conjugation verbs, but the program counts them irregular."""
    names = [fold(p.strip()) for p in parts.split(",")]
    return (len(names) >= 3 and names[0].endswith("edo")
            and names[2] == names[0][:-1] + "i")


def whitaker_reading(pos, rest):
    """The Reading of one inflection line of a verb, participle or supine."""
    t = rest.split()
    if pos == "V":
        # which variant tense [voice] mood person number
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
    """Per word (in order), the list of (verb readings, regular, derived) groups."""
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


def readings_of_block(block):
    """The verb readings of one word's output, each with its lemmas and whether regular."""
    # A run is a stretch of inflection lines; the dictionary lines after it name its
    # lemmas. A run repeated under a further meaning, or a supine printed after its verb's
    # dictionary line, has none of its own and takes the previous run's.
    runs = []  # [ [inflection lines], [dictionary lines], syncope, derived ]
    syncope = derived = after_inflection = False
    for line in block:
        m = INFLECTION.match(line)
        if m and not DICTIONARY.match(line):
            if m["pos"] in ("PREFIX", "SUFFIX"):
                derived = True
            if not after_inflection:
                runs.append([[], [], syncope, derived])
                syncope = False
            runs[-1][0].append((m["pos"], m["rest"]))
            after_inflection = True
            continue
        after_inflection = False
        if line.startswith("Syncope"):
            syncope = True
            continue
        d = DICTIONARY.match(line)
        if d and runs:
            runs[-1][1].append((d["pos"], d["parts"], d["rest"]))
    readings = []
    previous_verbs = []
    for inflections, dictionary, was_syncope, was_derived in runs:
        verbs = [(parts, rest) for pos, parts, rest in dictionary if pos == "V"]
        if not verbs and any(p in ("V", "VPAR", "SUPINE") for p, _ in inflections):
            verbs = previous_verbs  # a supine printed after its verb's dictionary line
        if verbs:
            previous_verbs = verbs
        for pos, rest in inflections:
            if pos not in ("V", "VPAR", "SUPINE"):
                continue
            try:
                reading = whitaker_reading(pos, rest)
            except (IndexError, KeyError):
                continue
            lemmas = []
            for parts, rest_of_line in verbs:
                present = parts.split(",")[0].strip()
                regular = (REGULAR_CLASS.search(rest_of_line) is not None
                           and "IMPERS" not in rest_of_line and "PERFDEF" not in rest_of_line
                           and not eats(parts) and fold(present) != "eo")
                lemmas.append((fold(present), regular))
            readings.append({"reading": reading, "lemmas": lemmas, "syncope": was_syncope,
                             "derived": was_derived})
    return readings


def run_whitaker(words, workdir):
    path = os.path.join(workdir, "words.txt")
    with open(path, "w", encoding="latin-1", errors="replace") as out:
        out.write("\n".join(words) + "\n")
    start = time.perf_counter()
    # Read from a file (@), each line echoed before its readings; the pager's pauses read
    # the empty standard input and go on.
    done = subprocess.run(["whitakers-words"], input=b"@words.txt\n", cwd=workdir,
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


def nivoru_reading(row):
    """The Reading of one CSV record of `nivoru-forms --analizar - --formato csv`.

    The planned fields: palabra, verbo, modo, tiempo, voz, persona, numero, genero, caso,
    variante. verbo holds the verb's parts ("amo amavi amatum"); its present names it.
    """
    mood = SPANISH["modo"][row["modo"]]
    tense = SPANISH["tiempo"][row.get("tiempo", "")]
    voice = SPANISH["voz"][row.get("voz", "")]
    number = SPANISH["numero"][row.get("numero", "")]
    gender = SPANISH["genero"][row.get("genero", "")]
    case = SPANISH["caso"][row.get("caso", "")]
    person = row.get("persona", "")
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
    """Folded word -> set of VerbReading."""
    readings = {}
    for row in csv.DictReader(io.StringIO(csv_text)):
        if not row["modo"]:  # a word without a reading keeps its place
            continue
        key = fold(row["palabra"])
        readings.setdefault(key, set()).add(
            VerbReading(verb_key(row["verbo"]), nivoru_reading(row),
                        " ".join(v for v in (row.get("variante", ""),
                                             "sincopada" if row.get("sincopada") else "",
                                             "-" + row["enclitico"] if row.get("enclitico") else "")
                                 if v)))
    return readings


def run_nivoru(binary, text):
    start = time.perf_counter()
    done = subprocess.run([binary, "--analizar", "-", "--formato", "csv"], input=text.encode(),
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    elapsed = time.perf_counter() - start
    if done.returncode not in (0, 1):
        sys.exit(f"{binary} --analizar - failed ({done.returncode}): "
                 f"{done.stderr.decode(errors='replace').strip()}")
    return done.stdout.decode(errors="replace"), elapsed


def words_per_second(binary, text, runs, arguments):
    """Median words a second of `binary --analizar - ARGUMENTS` over the text."""
    count = len(text_words(text))
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run([binary, "--analizar", "-", "--formato", "csv", *arguments],
                       input=text.encode(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        times.append(time.perf_counter() - start)
    return count / statistics.median(times)


def speed_texts(text):
    """The texts repeated to 200,000 running words, and 100,000 distinct made-up words."""
    import random
    words = text_words(text)
    rng = random.Random(19)
    repeated = " ".join(rng.choice(words) for _ in range(200_000))
    letters = "abcdefgilmnopqrstuv"
    made_up = set()
    while len(made_up) < 100_000:
        made_up.add("".join(rng.choice(letters) for _ in range(rng.randint(3, 10))))
    return repeated, "\n".join(sorted(made_up))


# ---------------------------------------------------------------------------- comparison

def compatible(whitaker, nivoru):
    """Whether a Whitaker reading and a nivoru reading say the same."""
    if (whitaker.mood, whitaker.tense, whitaker.case) != (nivoru.mood, nivoru.tense, nivoru.case):
        return False
    if whitaker.person and whitaker.person != nivoru.person:
        return False
    if whitaker.number and whitaker.number != nivoru.number:
        return False
    voice_counts = whitaker.voice and not (whitaker.mood == "ppl" and whitaker.tense == "perf")
    if voice_counts and nivoru.voice and whitaker.voice != nivoru.voice:
        return False
    if whitaker.gender in ("", "x") or not nivoru.gender:
        return True
    if whitaker.gender == "c":
        return nivoru.gender in ("m", "f")
    return whitaker.gender == nivoru.gender


def describe(reading):
    return " ".join(value for value in reading if value)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--nivoru", help="a nivoru-forms binary that has --analizar -")
    parser.add_argument("--runs", type=int, default=5, help="timed runs of each (median)")
    parser.add_argument("--list", action="store_true", help="list every reading compared")
    parser.add_argument("texts", nargs="*")
    args = parser.parse_args()
    if shutil.which("whitakers-words") is None:
        sys.exit("whitakers-words is missing: apt-get install whitakers-words")
    paths = args.texts or sorted(glob.glob(os.path.join(HERE, "texts", "*.txt")))
    text = "".join(open(p, encoding="utf-8").read() for p in paths)
    words = text_words(text)

    with tempfile.TemporaryDirectory() as workdir:
        output, _ = run_whitaker(words, workdir)  # warm the page cache
        whitaker_times = []
        nivoru_times = []
        nivoru_csv = None
        for _ in range(args.runs):
            output, elapsed = run_whitaker(words, workdir)
            whitaker_times.append(elapsed)
            if args.nivoru:
                nivoru_csv, elapsed = run_nivoru(args.nivoru, text)
                nivoru_times.append(elapsed)
    per_word = parse_whitaker(output, words)

    # Whitaker's regular-verb readings, token by token: (word, verbs, reading, syncope).
    regular, other_verbs, derived = [], 0, 0
    verb_tokens = regular_tokens = 0
    kinds = Counter()
    for word, readings in zip(words, per_word):
        verb_tokens += bool(readings)
        mine = []
        for r in readings:
            if r["derived"]:
                derived += 1
                continue
            verbs = {lemma for lemma, is_regular in r["lemmas"] if is_regular}
            if not verbs:
                other_verbs += 1
                continue
            mine.append((word, frozenset(verbs), r["reading"], r["syncope"]))
        # The same reading under several entries of one verb is one reading.
        unique = {(w, v, rd): s for w, v, rd, s in mine}
        regular += [(w, v, rd, s) for (w, v, rd), s in unique.items()]
        regular_tokens += bool(unique)
        for (_, _, rd), s in unique.items():
            kinds["syncopated" if s else rd.mood] += 1

    print(f"texts: {', '.join(os.path.basename(p) for p in paths)}")
    print(f"running words: {len(words)} ({len(set(map(fold, words)))} distinct)")
    print(f"whitakers-words: {verb_tokens} words with a verb reading, {regular_tokens} with a "
          f"reading of a regular verb; {len(regular)} regular-verb readings "
          f"({', '.join(f'{k} {n}' for k, n in sorted(kinds.items()))}); "
          f"{other_verbs} readings of irregular, impersonal or defective verbs and {derived} "
          f"through a prefix or suffix left out")
    w_median = statistics.median(whitaker_times)
    print(f"whitakers-words time for the whole text: median {w_median * 1000:.1f} ms "
          f"({args.runs} runs, {len(words) / w_median:.0f} words/s)")
    if args.list and not args.nivoru:
        for word, verbs, reading, syncope in regular:
            print(f"  {word}: {'/'.join(sorted(verbs))} {describe(reading)}"
                  f"{' (syncope)' if syncope else ''}")
    if not args.nivoru:
        return

    nivoru = parse_nivoru(nivoru_csv)
    found, missing = 0, []
    found_by_kind = Counter()
    for word, verbs, reading, syncope in regular:
        theirs = nivoru.get(fold(word), set())
        if any(n.verb in verbs and compatible(reading, n.reading) for n in theirs):
            found += 1
            found_by_kind["syncopated" if syncope else reading.mood] += 1
        else:
            missing.append((word, verbs, reading))
    extra = []
    whitaker_by_word = {}
    for word, readings in zip(words, per_word):
        whitaker_by_word.setdefault(fold(word), readings)
    for key, theirs in sorted(nivoru.items()):
        known = whitaker_by_word.get(key, [])
        for n in sorted(theirs):
            if not any(n.verb in {lemma for lemma, _ in r["lemmas"]}
                       and compatible(r["reading"], n.reading) for r in known):
                extra.append((key, n))
    share = found / len(regular) if regular else 1.0
    label = os.path.basename(args.nivoru)
    print(f"{label} found {found} of {len(regular)} ({share:.1%}; goal "
          f">= {GOAL_AGREEMENT:.0%}): "
          + ", ".join(f"{k} {found_by_kind[k]}/{n}" for k, n in sorted(kinds.items())))
    n_median = statistics.median(nivoru_times)
    print(f"{label} time for the whole text: median {n_median * 1000:.1f} ms; "
          f"{n_median / w_median:.3f} x whitakers-words (goal <= {GOAL_TIME})")
    repeated, made_up = speed_texts(text)
    amo = ["amo", "amavi", "amatum"]
    print(f"{label} with a verb given: {words_per_second(args.nivoru, repeated, args.runs, amo):,.0f}"
          f" words/s over the texts repeated, {words_per_second(args.nivoru, made_up, args.runs, amo):,.0f}"
          f" over distinct made-up words (goal >= {GOAL_WORDS_PER_SECOND:,}); without a verb "
          f"{words_per_second(args.nivoru, made_up, args.runs, []):,.0f}")
    print(f"missing ({len(missing)}):")
    for word, verbs, reading in missing:
        print(f"  {word}: {'/'.join(sorted(verbs))} {describe(reading)}")
    print(f"readings Whitaker does not give ({len(extra)}):")
    for key, n in extra:
        print(f"  {key}: {n.verb} {describe(n.reading)}{' [' + n.variant + ']' if n.variant else ''}")


if __name__ == "__main__":
    main()
