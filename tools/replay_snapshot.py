#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Writes `nivoru-replay --colours` for a few thousand key scripts into one file, so that a
change meant to keep behaviour can be checked byte for byte: run it before and after and
compare the two files.

The scripts are the fuzz corpus, a few hundred random ones and a matrix that ends on every
screen and page (present tenses, the perfect table in each gender and person, nominal forms,
periphrastics, the five paradigms, help, configuration) for the examples and typed verbs of
every kind, under each choice of the two alternative endings. With --forms it also writes the
output of nivoru-forms (text, CSV, JSON and analyses) for the same verbs into a second file.

usage: tools/replay_snapshot.py BUILD/nivoru-replay OUT [CORPUS_DIR]
                                [--forms BUILD/nivoru-forms FORMS_OUT]
"""
import itertools
import pathlib
import random
import subprocess
import sys

NAMES = ["ENTER", "ESC", "UP", "DOWN", "LEFT", "RIGHT", "BACKSPACE"]


def corpus_script(data):
    """The fuzzer's key bytes as replay arguments (0..6 name keys, printable ASCII is typed)."""
    args, text = [], ""
    for byte in data:
        if byte < len(NAMES):
            if text:
                args.append(text)
                text = ""
            args.append(NAMES[byte])
        elif 0x20 <= byte < 0x7F and byte != ord("-"):
            text += chr(byte)
    if text:
        args.append(text)
    return args


def random_script(rng):
    args = []
    for _ in range(rng.randint(1, 40)):
        if rng.random() < 0.75:
            args.append(rng.choice(NAMES[:6] + ["ENTER"] * 2 + [str(rng.randint(1, 9))]))
        else:
            args.append(rng.choice(["amo", "capio", "sequor", "audio", "gaudeo", "ao",
                                    "ámo", "x" * rng.randint(1, 90), "fero", "utor"]))
    return args


# Typed verbs: (present, perfect, supine, the classification menu's item or None where the
# present settles its class, the class option of nivoru-forms). A deponent is asked only for
# its participle, given here as the supine.
TYPED_VERBS = [
    ("amo", "amavi", "amatum", "1", "1"),
    ("laudo", "laudavi", "laudatum", "1", "1"),
    ("moneo", "monui", "monitum", None, None),
    ("deleo", "delevi", "deletum", None, None),
    ("rego", "rexi", "rectum", "2", "3"),
    ("fero", "tuli", "latum", "2", "3"),
    ("capio", "cepi", "captum", "1", "3m"),
    ("facio", "feci", "factum", "1", "3m"),
    ("audio", "audivi", "auditum", "2", "4"),
    ("venio", "veni", "ventum", "2", "4"),
    ("hortor", "", "hortatus", "1", "1"),
    ("vereor", "", "veritus", None, None),
    ("sequor", "", "secutus", "2", "3"),
    ("patior", "", "passus", "1", "3m"),
    ("largior", "", "largitus", "2", "4"),
    ("utor", "", "usus", "2", "3"),
    ("gaudeo", "", "gavisus", None, None),
    ("audeo", "", "ausus", None, None),
    ("fido", "", "fisus", "2", "3"),
    ("amo", "", "", "1", "1"),
    ("amo", "amavi", "", "1", "1"),
    ("amo", "", "amatum", "1", "1"),
    ("", "amavi", "amatum", None, None),
    ("", "amavi", "", None, None),
    ("", "", "amatum", None, None),
    ("", "", "", None, None),
    ("o", "", "", "1", "1"),
    ("o", "i", "um", "2", "3"),
    ("r", "", "s", "1", "1"),
    ("R", "", "", "2", "3"),
    ("eo", "i", "m", None, None),
    ("io", "", "", "1", "3m"),
    ("ir", "", "", "2", "3"),
    ("amo", "amavi", "a", "1", "1"),
    ("AMO", "AMAVI", "AMATUM", "1", "1"),
    ("ámo", "ámavi", "ámatum", "1", "1"),
    ("abcdefghijklmno", "abcdefghijklmnopi", "abcdefghijklmnopum", "1", "1"),
    ("abcdefghijklmnor", "", "abcdefghijklmnopus", "2", "3"),
    ("x" * 29 + "o", "xavi", "xatum", "1", "1"),
    ("a" * 57 + "o", "amavi", "amatum", "1", "1"),
    ("u" * 62 + "tor", "", "usus", "2", "3"),
    ("u" * 63 + "tor", "", "usus", "2", "3"),
    ("a" * 58 + "o", "amavi", "amatum", "1", "1"),
    ("b" * 70 + "eo", "b" * 40 + "i", "b" * 40 + "um", None, None),
]

# Keys that choose each ending setting on the configuration page of the menu without a verb.
SETTINGS = {"none": [], "re": ["4", "1", "ENTER"], "ere": ["4", "2", "ENTER"],
            "both": ["4", "1", "2", "ENTER"]}
PRESENT_PAGES = 7
HELP_PAGES = 4


def offered_screens(present, perfect, supine):
    """The conjugation screens the main menu offers, in its order."""
    screens = []
    if present:
        screens.append("present")
    if perfect or supine:
        screens.append("perfect")
    if len(present) + len(perfect) + len(supine) >= 2:
        screens.append("nominal")
    if present or supine:
        screens.append("periphrastics")
    return screens


def typed_entry(present, perfect, supine, choice):
    keys = ["2"] + ([present] if present else []) + ["ENTER"]
    if choice:
        keys.append(choice)
    if present.endswith("r"):
        return keys + ([supine] if supine else []) + ["ENTER"]
    keys += ([perfect] if perfect else []) + ["ENTER"]
    return keys + ([supine] if supine else []) + ["ENTER"]


def screen_endings(screens):
    """Keys from the main menu with a verb to each state of each conjugation screen."""
    endings = [[]]
    for item, screen in enumerate(screens, start=1):
        key = str(item)
        if screen == "present":
            endings += [[key] + ["RIGHT"] * page for page in range(PRESENT_PAGES)]
            endings += [[key, "LEFT"], [key, "RIGHT", "ENTER"]]
        elif screen == "perfect":
            endings += [[key] + ["RIGHT"] * gender + ["DOWN"] * person
                        for gender in range(3) for person in range(6)]
            endings += [[key, "LEFT", "UP"], [key, "x"], [key, "ENTER"]]
        else:
            endings += [[key], [key, "ENTER"]]
    return endings


def matrix_scripts():
    verbs = [(["1", str(n)], EXAMPLES[n - 1]) for n in range(1, 9)]
    verbs += [(typed_entry(p, f, s, c), (p, f, s)) for p, f, s, c, _ in TYPED_VERBS]
    scripts = []
    for setting, keys in SETTINGS.items():
        for entry, parts in verbs:
            screens = offered_screens(*parts)
            scripts += [keys + entry + ending for ending in screen_endings(screens)]
            # Endings switched after the verb was set: the present table keeps the forms
            # built before, the other screens show the switch.
            if setting != "none":
                later = [k if k != "4" else str(len(screens) + 4) for k in keys]
                scripts += [entry + later + [str(item)] for item in range(1, len(screens) + 1)]
        scripts += [keys + ["5"] + ["RIGHT"] * page for page in range(PRESENT_PAGES)]
        scripts += [keys + ["5", "LEFT"], keys + ["5", "ENTER"]]
        scripts += [keys + ["4"], keys + ["4", "1"], keys + ["4", "1", "2", "x"]]
    scripts += [["3"] + ["ENTER"] * page for page in range(HELP_PAGES + 1)]
    scripts += [["1", "1", "7"], ["1", "1", "7", "x", "x"]]
    return scripts


EXAMPLES = [("amo", "amavi", "amatum"), ("moneo", "monui", "monitum"),
            ("duco", "duxi", "ductum"), ("capio", "cepi", "captum"),
            ("audio", "audivi", "auditum"), ("for", "", "fatus"), ("sequor", "", "secutus"),
            ("gaudeo", "", "gavisus")]


def forms_calls():
    """nivoru-forms argument lists for the same verbs, every format and ending."""
    verbs = [["--ejemplo", str(n)] for n in range(1, 9)]
    for present, perfect, supine, _, option in TYPED_VERBS:
        parts = [present, supine] if present.endswith("r") else [present, perfect, supine]
        while len(parts) > 1 and not parts[-1]:
            parts.pop()
        if not any(parts):
            continue
        verbs.append((["--conjugacion", option] if option else []) + parts)
    calls = []
    endings = [[], ["--re"], ["--ere"], ["--re", "--ere"]]
    for verb, ending in itertools.product(verbs, endings):
        for form in ["texto", "csv", "json"]:
            calls.append(ending + ["--formato", form] + verb)
    return calls


ANALYSED = ["amaveris", "amare", "amaris", "amavere", "amaverunt", "amatus", "amatae sumus",
            "amandus", "amandum", "monitum iri", "sequeris", "secutus est", "gavisus",
            "gavisurus", "AMO", "ámo", "duc", "capiunt", "audiendi", "nada", "fatus sum"]


def analysis_calls():
    calls = []
    for form in ANALYSED:
        for ending in [[], ["--re"], ["--ere"]]:
            for output in ["texto", "csv", "json"]:
                calls.append(ending + ["--formato", output, "--analizar", form])
                calls.append(ending + ["--formato", output, "--analizar", form, "--ejemplo", "1"])
                calls.append(ending + ["--formato", output, "--analizar", form,
                                       "--conjugacion", "3", "utor", "usus"])
    return calls


def record(sink, program, calls, prefix):
    for args in calls:
        sink.write(("$ " + " ".join(args) + "\n").encode())
        result = subprocess.run([program, *prefix, *args], capture_output=True, check=False)
        sink.write(result.stdout + result.stderr + b"status %d\n" % result.returncode)


def main():
    args = sys.argv[1:]
    forms = None
    if "--forms" in args:
        at = args.index("--forms")
        forms = (args[at + 1], pathlib.Path(args[at + 2]))
        del args[at:at + 3]
    replay, out = args[0], pathlib.Path(args[1])
    corpus = pathlib.Path(args[2] if len(args) > 2 else "tests/fuzz/corpus")
    scripts = [corpus_script(p.read_bytes()) for p in sorted(corpus.glob("*.keys"))]
    rng = random.Random(20261224)
    scripts += [random_script(rng) for _ in range(300)]
    scripts += matrix_scripts()
    with out.open("wb") as sink:
        for script in scripts:
            sink.write(("$ " + " ".join(script) + "\n").encode())
            result = subprocess.run([replay, "--colours", *script], capture_output=True,
                                    check=False)
            sink.write(result.stdout + b"status %d\n" % result.returncode)
    print(f"{len(scripts)} scripts -> {out}")
    if forms:
        calls = forms_calls() + analysis_calls()
        with forms[1].open("wb") as sink:
            record(sink, forms[0], calls, [])
        print(f"{len(calls)} nivoru-forms calls -> {forms[1]}")


if __name__ == "__main__":
    main()
