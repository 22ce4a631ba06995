#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""tools/add_spdx.py on a small tree outside git: where the line goes in each kind of file,
what it leaves alone, that a second run changes nothing, and what --check reports."""
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "add_spdx.py")
LINE = "SPDX-License-Identifier: GPL-2.0-or-later"

# path, content before, content after one run of the tool
CASES = [
    ("src/a.cpp", "#include <x>\n", f"// {LINE}\n#include <x>\n"),
    ("src/b.h", "", f"// {LINE}\n"),
    ("run.sh", "#!/bin/sh\necho\n", f"#!/bin/sh\n# {LINE}\necho\n"),
    ("tool.py", "#!/usr/bin/env python3\n# -*- coding: utf-8 -*-\n\"\"\"Doc.\"\"\"\n",
     f"#!/usr/bin/env python3\n# -*- coding: utf-8 -*-\n# {LINE}\n\"\"\"Doc.\"\"\"\n"),
    ("page.html", "<!DOCTYPE html>\n<html>\n", f"<!DOCTYPE html>\n<!-- {LINE} -->\n<html>\n"),
    ("page.1", "'\\\" t\n.\\\" -*- coding: UTF-8 -*-\n.TH X 1\n",
     f"'\\\" t\n.\\\" -*- coding: UTF-8 -*-\n.\\\" {LINE}\n.TH X 1\n"),
    ("style.css", "a {}\n", f"/* {LINE} */\na {{}}\n"),
    ("CMakeLists.txt", "project(x)\n", f"# {LINE}\nproject(x)\n"),
    ("x.cmake", "set(a b)", f"# {LINE}\nset(a b)"),
    (".ci/run", "#!/usr/bin/env bash\nexit 0\n", f"#!/usr/bin/env bash\n# {LINE}\nexit 0\n"),
    # A shebang without a newline gets one before the line.
    ("bare.sh", "#!/bin/sh", f"#!/bin/sh\n# {LINE}\n"),
    # Already right: untouched, wherever in the first lines it stands.
    ("ok.js", f"// Comment.\n// {LINE}\nx;\n", f"// Comment.\n// {LINE}\nx;\n"),
    # Another project's identifier is put right; the glyphs keep theirs.
    ("wrong.cpp", "// SPDX-License-Identifier: MIT\nx\n", f"// {LINE}\nx\n"),
    ("src/screen/glyph_data.cpp", "x\n", "// SPDX-License-Identifier: GPL-2.0-only\nx\n"),
    # The lexicon's data carry Whitaker's terms, as debian/copyright says.
    ("src/lexicon/lexicon_data.cpp", "x\n", "// SPDX-License-Identifier: LicenseRef-words-license\nx\n"),
    ("src/lexicon/lexicon_data.h", "x\n", f"// {LINE}\nx\n"),
    # Data, text and build trees are nobody's source.
    ("tests/golden/screen.txt", "x\n", "x\n"),
    ("notes.txt", "x\n", "x\n"),
    ("data.json", "{}\n", "{}\n"),
    ("build/gen.cpp", "x\n", "x\n"),
    ("obj-x86_64-linux-gnu/gen.h", "x\n", "x\n"),
    # A build tree of any name (cmake -B b) is known by its cache, to any depth.
    ("b/CMakeCache.txt", "x\n", "x\n"),
    ("b/gen/gen.cpp", "x\n", "x\n"),
]


def run(*args):
    return subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True)


class AddSpdxTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = self.dir.name
        for path, before, _ in CASES:
            full = os.path.join(self.root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(before)
        os.chmod(os.path.join(self.root, "run.sh"), 0o755)

    def tearDown(self):
        self.dir.cleanup()

    def read(self, path):
        with open(os.path.join(self.root, path), encoding="utf-8") as f:
            return f.read()

    def test_check_lists_exactly_the_files_to_fix_and_fails(self):
        result = run("--check", self.root)
        self.assertEqual(result.returncode, 1)
        flagged = sorted(line.split(":")[0] for line in result.stderr.splitlines()
                         if ": no 'SPDX" in line)
        self.assertEqual(flagged, sorted(p for p, before, after in CASES if before != after))
        for path, before, _ in CASES:
            self.assertEqual(self.read(path), before, path)

    def test_a_run_sets_every_line_and_a_second_changes_nothing(self):
        self.assertEqual(run(self.root).returncode, 0)
        for path, _, after in CASES:
            self.assertEqual(self.read(path), after, path)
        self.assertTrue(os.access(os.path.join(self.root, "run.sh"), os.X_OK))
        again = run(self.root)
        self.assertEqual((again.returncode, again.stdout), (0, ""))
        self.assertEqual(run("--check", self.root).returncode, 0)

    def test_in_a_checkout_an_untracked_build_tree_is_left_out(self):
        git = ["git", "-C", self.root, "-c", "user.name=t", "-c", "user.email=t@t"]
        subprocess.run([*git, "init", "-q"], check=True)
        subprocess.run([*git, "add", "src"], check=True)
        subprocess.run([*git, "commit", "-qm", "x"], check=True)
        result = run("--check", self.root)
        flagged = [line.split(":")[0] for line in result.stderr.splitlines() if ": no 'SPDX" in line]
        self.assertIn("src/a.cpp", flagged)
        self.assertNotIn("b/gen/gen.cpp", flagged)


if __name__ == "__main__":
    unittest.main()
