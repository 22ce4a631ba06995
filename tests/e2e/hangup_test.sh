#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# A terminal that goes away must end nivoru-term, not leave it spinning on a dead terminal:
# with SIGHUP ignored (as under nohup) the program still ends, with status 129, at once and
# without using the processor; and a signal that ends a process by default (SIGUSR1) still
# gives the terminal back first.
# Usage: bash tests/e2e/hangup_test.sh BUILD_DIR
set -euo pipefail
program="$1/nivoru-term"
[ -x "$program" ] || { echo "no $program" >&2; exit 1; }

python3 - "$program" <<'PY'
import fcntl, os, pty, select, signal, struct, sys, termios, time

program = sys.argv[1]
env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8")


def start(ignore_hangup):
    pid, fd = pty.fork()
    if pid == 0:
        if ignore_hangup:
            signal.signal(signal.SIGHUP, signal.SIG_IGN)
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 30, 80, 0, 0))
        os.execve(program, [program], env)
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 30, 80, 0, 0))
    output = b""
    deadline = time.monotonic() + 5
    while b"ENTER." not in output and time.monotonic() < deadline:
        if select.select([fd], [], [], 0.1)[0]:
            output += os.read(fd, 65536)
    if b"ENTER." not in output:
        sys.exit("the menu never appeared")
    return pid, fd


def wait(pid, limit):
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        done, status = os.waitpid(pid, os.WNOHANG)
        if done:
            return status
        time.sleep(0.02)
    os.kill(pid, signal.SIGKILL)
    os.waitpid(pid, 0)
    sys.exit(f"still running {limit} s after the terminal went away")


pid, fd = start(ignore_hangup=True)
os.close(fd)
status = wait(pid, 2.0)
if os.waitstatus_to_exitcode(status) != 129:
    sys.exit(f"hang-up with SIGHUP ignored: status {os.waitstatus_to_exitcode(status)}, not 129")

pid, fd = start(ignore_hangup=False)
os.kill(pid, signal.SIGUSR1)
status = wait(pid, 2.0)
output = b""
while select.select([fd], [], [], 0.2)[0]:
    try:
        output += os.read(fd, 65536)
    except OSError:
        break
if not (os.WIFSIGNALED(status) and os.WTERMSIG(status) == signal.SIGUSR1):
    sys.exit(f"SIGUSR1: ended with status {status}, not by the signal")
if b"\x1b[?1049l" not in output:
    sys.exit("SIGUSR1: the alternate screen was not left")
print("hang-up and SIGUSR1: ok")
PY
