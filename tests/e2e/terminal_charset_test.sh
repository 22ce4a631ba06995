#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# nivoru-term on a pseudo-terminal in locales of other character sets, read as the bytes the
# terminal receives (tmux would turn them into UTF-8 first): under Latin-1 every character
# Latin-1 has is sent as its Latin-1 byte, box lines in the terminal's line-drawing set and
# arrows as ASCII, a typed "á" arrives and is echoed; under LANG=C the screen is sent in ASCII
# (accents left out) with the same lines, and nothing is sent in UTF-8; TERM=Eterm, which shows
# no UTF-8, gets Latin-1 under a UTF-8 locale. On the way through
# the perfect table and the configuration page no row is redrawn with insert or delete
# character sequences, which leave traces in xterm. Usage: terminal_charset_test.sh BUILD_DIR
set -uo pipefail

build=${1:?usage: $0 BUILD_DIR}
program="$(cd "$build" && pwd)/nivoru-term"
[ -x "$program" ] || { echo "no $program" >&2; exit 1; }
command -v python3 >/dev/null || { echo "python3 is not installed" >&2; exit 1; }

locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
# A Latin-1 locale of our own, so that the test needs no system locale but the C ones.
if ! localedef -i es_ES -f ISO-8859-1 "$locales/es_ES.ISO-8859-1" >/dev/null 2>&1; then
  echo "skipped: localedef cannot make es_ES.ISO-8859-1 here" >&2
  exit 77
fi

python3 - "$program" "$locales" <<'PY'
import fcntl, os, pty, re, select, struct, sys, termios, time

program, locales = sys.argv[1], sys.argv[2]
failures = []


def run(env, steps):
    """Runs the program on an 80 x 30 pty; each step is (bytes to type, bytes to wait for).
    Returns everything the program wrote."""
    pid, fd = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 30, 80, 0, 0))
        base = {k: v for k, v in os.environ.items() if not k.startswith("LC_")}
        base.pop("LANG", None)
        os.execve(program, [program], dict(base, **{"TERM": "xterm-256color", **env}))
    out = b""

    def read_until(marker, start, limit=5.0):
        nonlocal out
        deadline = time.monotonic() + limit
        while marker not in out[start:] and time.monotonic() < deadline:
            ready, _, _ = select.select([fd], [], [], 0.1)
            if ready:
                try:
                    out += os.read(fd, 65536)
                except OSError:
                    return False
        return marker in out[start:]

    for typed, marker in steps:
        start = len(out)
        if typed:
            os.write(fd, typed)
        if not read_until(marker, start):
            failures.append(f"{env}: after {typed!r} never saw {marker!r}; "
                            f"last bytes {out[start:][-200:]!r}")
            break
    os.kill(pid, 15)
    os.waitpid(pid, 0)
    return out


latin1 = {"LOCPATH": locales, "LANG": "es_ES.ISO-8859-1"}
down = b"\x1bOB"
out = run(latin1, [
    (b"", b"ENTER."),
    # Ejemplos, amo, the perfect table, back to the main menu of ten items
    (b"\r", b"amo"), (b"\r", b"Perfecto"), (down + b"\r", b"Tema de perfecto"),
    (b"\r", b"OPCIONES:"),
    # the configuration page, then back
    (down * 7 + b"\r", b"C O N F I G U R A C I O N"), (b"\r", b"OPCIONES:"),
    # a reply with an accented letter typed in Latin-1
    (down * 5 + b"\r", b"1\xaa persona"), (b"\xe1", b"\xe1"),
])
for want, what in [(b"Configuraci\xf3n", "ó in Latin-1"), (b"1\xaa persona", "ª in Latin-1"),
                   (b"\x1b(0lqqqq", "the box in the line-drawing set"),
                   (b"Configuraci\xc3\xb3n", None)]:
    if what is None:
        if want in out:
            failures.append("Latin-1: the screen is sent in UTF-8")
    elif want not in out:
        failures.append(f"Latin-1: no {what} ({want!r})")
if re.search(rb"[\x80-\xff]", re.sub(rb"[\xa0-\xff]", b"", out)):
    failures.append("Latin-1: bytes that are not Latin-1 characters were sent")
# ICH, DCH, ECH, IL, DL: the encoder places every cell with cup instead.
edits = re.findall(rb"\x1b\[[0-9]*[@PXLM]", out)
if edits:
    failures.append(f"insert or delete sequences were sent: {sorted(set(edits))!r}")

out = run({"LANG": "C"}, [(b"", b"ENTER."), (down * 3, b"Configuracion")])
if re.search(rb"[\x80-\xff]", out):
    failures.append("LANG=C: bytes beyond ASCII were sent")
if b"\x1b(0lqqqq" not in out:
    failures.append("LANG=C: the box is not drawn in the line-drawing set")

# Eterm shows no UTF-8, whatever the locale: Latin-1 there, lines in its line-drawing set.
out = run({"LANG": "C.UTF-8", "TERM": "Eterm"}, [(b"", b"ENTER."), (down * 3, b"Configuraci\xf3n")])
if b"Configuraci\xc3\xb3n" in out or "─".encode() in out:
    failures.append("TERM=Eterm: the screen is sent in UTF-8")
if b"\x0elqqqq" not in out:
    failures.append("TERM=Eterm: the box is not drawn in its line-drawing set")

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
print("terminal character sets:", "ok" if not failures else f"{len(failures)} failure(s)")
sys.exit(1 if failures else 0)
PY
