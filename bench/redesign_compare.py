#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Two builds of Nivoru side by side in one run, so that a change of design shows its cost or
gain in figures: BEFORE (say, the commit before it) and AFTER, each a native build folder
(nivoru-term, nivoru-replay) and a web site folder (index.html, nivoru.js, nivoru.wasm...).

    /usr/bin/python3 bench/redesign_compare.py --before NATIVE_BUILD_DIR SITE_DIR \\
        --after NATIVE_BUILD_DIR SITE_DIR [--keys N] [--loads N] [--runs N]

e.g. --before /work/baseline/build /work/baseline/build-web/site
     --after build build-web/site
(plain python3 works too: it starts itself again under /usr/bin/python3, which has selenium).

One table, each figure for before and after and the ratio after / before:

1. the site's gzip -9 bytes in all, and of nivoru.wasm and nivoru.js alone (bench/web_size.sh);
2. key to frame in headless Chromium, median and 95th percentile over N Down keys on the main
   menu (the timing loop of bench/web_key_frame.py, both pages open, keys taking turns);
3. the first frame of a cold load (fresh profile, nothing cached: web_first_frame.py's
   "network, cold"), median of --loads loads, each in a browser of its own;
4. the terminal program on a pseudo-terminal of 80 x 30 (bench/pty_run.py's harness): bytes
   written per Down on the main menu, and the time from writing the key to the last byte of
   the frame it causes (the harness waits for 0.3 s of quiet after it);
5. nivoru-replay on a fixed script of 1,000 keys (Down and Up on the main menu, then into the
   present-system table of amo, through its pages with Right and out with Enter, over and
   over), median wall time of --runs runs, beside a run with no keys (start-up alone); and
   whether the two builds end on the same screen and colours.

Every measurement takes turns between before and after (before first, then after first, and
so on), so that load from elsewhere falls on both alike. Still, on a shared and loaded machine
the times are noisy: read the ratios, rerun when they matter, and trust the byte counts most.
The exit status is 1 when the two builds end the replay on different screens.
Defaults are kept modest (60 keys, 5 loads, 5 runs: about two minutes).
"""
import argparse
import fcntl
import functools
import math
import os
import pty
import statistics
import struct
import subprocess
import sys
import termios
import time

try:
    import selenium  # noqa: F401
except ImportError:
    SYSTEM_PYTHON = '/usr/bin/python3'
    if os.path.exists(SYSTEM_PYTHON) and \
            os.path.realpath(sys.executable) != os.path.realpath(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)
    raise SystemExit('redesign_compare: needs selenium and chromium-driver '
                     '(apt-get install python3-selenium chromium-driver)')

import pty_run  # noqa: E402
import web_bench  # noqa: E402
import web_first_frame  # noqa: E402
from web_bench import browser  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SIDES = ('before', 'after')


def turns(i):
    """The order of the two sides in round i: before first, then after first."""
    return (0, 1) if i % 2 == 0 else (1, 0)


def percentile(values, fraction):
    """The nearest-rank percentile: the smallest value that fraction of them do not exceed."""
    ordered = sorted(values)
    return ordered[max(0, math.ceil(round(fraction * len(ordered), 9)) - 1)]


def note(text):
    print('redesign_compare: ' + text, file=sys.stderr, flush=True)


# 1. Size, as bench/web_size.sh counts it.

def site_sizes(site, native):
    out = subprocess.run(['bash', os.path.join(HERE, 'web_size.sh'), site, native],
                         check=True, capture_output=True, text=True).stdout
    gzip = {}
    for line in out.splitlines():
        fields = line.split()
        if line.startswith('site in all'):
            gzip['all'] = int(fields[4])
        elif len(fields) == 3 and fields[2].isdigit():
            gzip[fields[0]] = int(fields[2])
    return {'site gzip bytes, in all': gzip['all'],
            'nivoru.wasm + nivoru.js gzip bytes': gzip['nivoru.wasm'] + gzip['nivoru.js']}


# What the page knows of the program, from either build: browser.page_state, or for a site
# built before the page's modules (say, a BEFORE build), the global that site kept it in.
LEGACY_STATE_JS = '''if (typeof nivoruPage === 'undefined') return [false];
return [true, (function (page) { return (%s); })(nivoruPage)];'''


def either_state(driver, expression):
    legacy = driver.execute_script(LEGACY_STATE_JS % expression)
    return legacy[1] if legacy[0] else browser.page_state(driver, expression)


def first_frame_probe(driver):
    return either_state(driver, 'page.firstFrameAt')


# 2. Key to frame in the page.

def web_key_frame(sites, keys):
    delays = ([], [])
    servers, drivers = [], []
    try:
        for site in sites:
            servers.append(browser.SiteServer(site))
            drivers.append(browser.start_chromium())
            browser.open_page(drivers[-1], servers[-1].url, either_state)
        for i in range(keys):
            for side in turns(i):
                press = functools.partial(web_bench.press_key, drivers[side], 'ArrowDown', 40)
                delays[side].extend(
                    web_bench.input_to_frame(drivers[side], either_state, 1, press))
    finally:
        for driver in drivers:
            browser.quit_chromium(driver)
        for server in servers:
            server.close()
    return delays


# 3. The first frame of a cold load.

def web_first_frame_cold(sites, loads):
    times = ([], [])
    servers = [browser.SiteServer(site) for site in sites]
    try:
        for i in range(loads):
            for side in turns(i):
                with web_bench.chromium() as driver:
                    times[side].extend(web_first_frame.measure(
                        driver, servers[side].url, 1, first_frame_probe))
    finally:
        for server in servers:
            server.close()
    return times


# 4. The terminal program, in pty_run.py's harness.

class TimedAnswerer(pty_run.Answerer):
    """Answers the terminal's queries as the harness does, and notes when output last came."""

    def __init__(self, fd):
        super().__init__(fd, 'attributes')
        self.last_output_at = None

    def feed(self, chunk):
        self.last_output_at = time.monotonic()
        super().feed(chunk)


class Terminal:
    """nivoru-term on a pseudo-terminal of 80 x 30, started and at its first complete frame."""

    def __init__(self, program):
        env = dict(os.environ, TERM=os.environ.get('TERM_FOR_BENCH', 'xterm-256color'),
                   LANG='C.UTF-8', LC_ALL='C.UTF-8')
        size = struct.pack('HHHH', 30, 80, 0, 0)
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            try:
                fcntl.ioctl(0, termios.TIOCSWINSZ, size)
                os.execve(program, [program], env)
            finally:
                os._exit(127)
        fcntl.ioctl(self.fd, termios.TIOCSWINSZ, size)
        self.answerer = TimedAnswerer(self.fd)
        _, seen_at = pty_run.read_until_quiet(self.fd, marker=b'ENTER.', answerer=self.answerer)
        if seen_at is None:
            self.close()
            raise SystemExit('redesign_compare: %s drew no main menu' % program)

    def press(self, name):
        """The bytes written for the key, and the milliseconds to the last of them."""
        self.answerer.last_output_at = None
        sent_at = time.monotonic()
        os.write(self.fd, pty_run.KEYS[name])
        data, _ = pty_run.read_until_quiet(self.fd, answerer=self.answerer)
        if not data:
            return 0, None
        return len(data), (self.answerer.last_output_at - sent_at) * 1000

    def close(self):
        os.kill(self.pid, 15)
        os.waitpid(self.pid, 0)
        os.close(self.fd)


def terminal_keys(natives, keys):
    written, times = ([], []), ([], [])
    terminals = []
    try:
        for native in natives:
            terminals.append(Terminal(os.path.join(native, 'nivoru-term')))
        for i in range(keys):
            for side in turns(i):
                count, ms = terminals[side].press('DOWN')
                written[side].append(count)
                if ms is not None:
                    times[side].append(ms)
    finally:
        for terminal in terminals:
            terminal.close()
    return written, times


# 5. Replay of a fixed 1,000-key script.

def replay_script(length=1000):
    """Down and Up on the main menu, then amo from the examples; then, over and over, Down
    and Up on its menu, into the present-system table, through its pages and out."""
    keys = ['DOWN', 'UP'] * 20 + ['ENTER', 'ENTER']
    lap = ['DOWN', 'UP'] * 10 + ['ENTER'] + ['RIGHT'] * 7 + ['ENTER']
    while len(keys) < length:
        keys += lap
    return keys[:length]


def replay_runs(natives, runs, keys):
    """The wall milliseconds of each run, and the screens (with colours) they ended on."""
    times, screens = ([], []), (set(), set())
    for i in range(runs):
        for side in turns(i):
            command = [os.path.join(natives[side], 'nivoru-replay'), '--colours', '--'] + keys
            start = time.perf_counter()
            out = subprocess.run(command, check=True, capture_output=True).stdout
            times[side].append((time.perf_counter() - start) * 1000)
            screens[side].add(out)
    return times, screens


# The table.

def ratio(before, after):
    return '%.2f' % (after / before) if before else '-'


def row(name, before, after, unit, digits):
    text = '%.*f %s' % (digits, before, unit), '%.*f %s' % (digits, after, unit)
    print('%-44s %14s %14s %12s' % (name, text[0], text[1], ratio(before, after)))


def check_folders(args):
    for native, site in (args.before, args.after):
        for path in (os.path.join(native, 'nivoru-term'), os.path.join(native, 'nivoru-replay'),
                     os.path.join(site, 'index.html'), os.path.join(site, 'nivoru.js'),
                     os.path.join(site, 'nivoru.wasm')):
            if not os.path.exists(path):
                raise SystemExit('redesign_compare: no %s (build it first)' % path)


def parse():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    for side in SIDES:
        parser.add_argument('--' + side, nargs=2, required=True,
                            metavar=('NATIVE_BUILD_DIR', 'SITE_DIR'))
    parser.add_argument('--keys', type=int, default=60, help='Down keys, page and terminal')
    parser.add_argument('--loads', type=int, default=5, help='cold loads of the page')
    parser.add_argument('--runs', type=int, default=5, help='runs of nivoru-replay')
    args = parser.parse_args()
    if min(args.keys, args.loads, args.runs) < 1:
        parser.error('--keys, --loads and --runs take a number from 1 up')
    check_folders(args)
    return args


def measure_all(args):
    natives = (args.before[0], args.after[0])
    sites = (args.before[1], args.after[1])
    results = {}
    note('sizes')
    results['sizes'] = [site_sizes(site, native) for native, site in zip(natives, sites)]
    note('nivoru-replay, %d runs of 1,000 keys and of none' % args.runs)
    results['replay'] = replay_runs(natives, args.runs, replay_script())
    results['start'] = replay_runs(natives, args.runs, [])[0]
    note('terminal, %d Down keys' % args.keys)
    results['terminal'] = terminal_keys(natives, args.keys)
    note('page, %d Down keys' % args.keys)
    results['keys'] = web_key_frame(sites, args.keys)
    note('page, %d cold loads' % args.loads)
    results['first'] = web_first_frame_cold(sites, args.loads)
    return results


def report(args, results):
    print('%-44s %14s %14s %12s' % ('', 'before', 'after', 'after/before'))
    for name in results['sizes'][0]:
        row(name, results['sizes'][0][name], results['sizes'][1][name], 'B', 0)
    keys = results['keys']
    row('page: key -> frame, median (%d Down)' % args.keys,
        statistics.median(keys[0]), statistics.median(keys[1]), 'ms', 2)
    row('page: key -> frame, 95th percentile',
        percentile(keys[0], 0.95), percentile(keys[1], 0.95), 'ms', 2)
    first = results['first']
    row('page: first frame, cold, median (%d loads)' % args.loads,
        statistics.median(first[0]), statistics.median(first[1]), 'ms', 1)
    written, times = results['terminal']
    row('terminal: bytes per Down, median (%d Down)' % args.keys,
        statistics.median(written[0]), statistics.median(written[1]), 'B', 0)
    row('terminal: bytes for all the Downs', sum(written[0]), sum(written[1]), 'B', 0)
    row('terminal: key -> last byte, median', statistics.median(times[0]),
        statistics.median(times[1]), 'ms', 2)
    row('terminal: key -> last byte, 95th percentile', percentile(times[0], 0.95),
        percentile(times[1], 0.95), 'ms', 2)
    replay, screens = results['replay']
    row('replay: 1,000 keys, median (%d runs)' % args.runs,
        statistics.median(replay[0]), statistics.median(replay[1]), 'ms', 1)
    row('replay: no keys (start-up), median', statistics.median(results['start'][0]),
        statistics.median(results['start'][1]), 'ms', 1)
    same = len(screens[0]) == 1 and screens[0] == screens[1]
    print('replay: same screen and colours after the 1,000 keys: %s' % ('yes' if same else 'no'))
    if len(screens[0]) > 1 or len(screens[1]) > 1:
        print('replay: a build ended on different screens from run to run')


def main():
    args = parse()
    results = measure_all(args)
    print('before: %s  %s' % tuple(args.before))
    print('after:  %s  %s' % tuple(args.after))
    report(args, results)
    return 0 if results['replay'][1][0] == results['replay'][1][1] else 1


if __name__ == '__main__':
    sys.exit(main())
