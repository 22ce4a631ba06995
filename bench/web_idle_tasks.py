# SPDX-License-Identifier: GPL-2.0-or-later
"""Which tasks the renderer of an idle page still runs, and who posted them, from Chromium's own
trace: the companion of web_idle_cpu.py, for when its figures rise. Each page (the Nivoru main
menu and the same peers) gets a fresh browser that traces from its start; after the same
settling time, the tasks of the page's renderer process over the idle window are listed by
thread and by the source location that posted them, with how often they ran and for how long.

The trace's own traffic (its PerfettoTrace thread, the wake-ups of the IO thread it causes) is
left out. A timer or polling of the page shows as a task that comes back at a steady rate: a
blinking caret is frame_caret.cc with the compositor's frames twice a second.

    /usr/bin/python3 bench/web_idle_tasks.py [SITE-DIR [SECONDS [SETTLE]]]
                                        (default build-web/site, 10 s, 3 s to settle)
"""
import collections
import json
import os
import shutil
import tempfile
import time

import web_bench
from web_bench import browser
from web_idle_cpu import PEERS, SETTLE

# toplevel has every task with the place that posted it; devtools.timeline tells which renderer
# loaded the page.
CATEGORIES = 'toplevel,devtools.timeline'


def record(url, seconds, settle, nivoru=False):
    """The trace's events and the idle window, in the trace's clock (monotonic microseconds)."""
    folder = tempfile.mkdtemp(prefix='nivoru-trace-')
    trace = os.path.join(folder, 'trace.json')
    # A duration of 0 traces until the browser closes, and writes the file then.
    driver = browser.start_chromium(arguments=(
        '--trace-startup=' + CATEGORIES, '--trace-startup-file=' + trace,
        '--trace-startup-format=json', '--trace-startup-duration=0'))
    try:
        if nivoru:
            browser.open_page(driver, url)
        else:
            driver.get(url)
        time.sleep(settle)
        start = time.monotonic() * 1e6
        time.sleep(seconds)
        end = time.monotonic() * 1e6
    finally:
        browser.quit_chromium(driver)
    try:
        with open(trace) as f:
            events = json.load(f)['traceEvents']
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    return events, start, end


def page_renderer(events):
    """The process that committed the load of something other than about:blank."""
    pids = [e['pid'] for e in events if e['name'] == 'CommitLoad'
            and e.get('args', {}).get('data', {}).get('isMainFrame')
            and not e['args']['data'].get('url', '').startswith('about:')]
    return pids[-1] if pids else None


def tasks(events, start, end):
    """{(thread, posted from): [count, ms, [seconds into the window]]} of the page's renderer."""
    pid = page_renderer(events)
    names = {e['tid']: e['args']['name'] for e in events
             if e.get('ph') == 'M' and e['name'] == 'thread_name' and e['pid'] == pid}
    found = collections.defaultdict(lambda: [0, 0.0, []])
    for e in events:
        if (e['pid'] != pid or e.get('ph') != 'X' or not start <= e['ts'] <= end
                or e['name'] not in ('ThreadControllerImpl::RunTask', 'ThreadPool_RunTask')):
            continue
        thread = names.get(e['tid'], str(e['tid']))
        if thread == 'PerfettoTrace':
            continue
        args = e.get('args', {})
        where = '%s %s' % (os.path.basename(args.get('src_file', '?')),
                           args.get('src_func', '?').split('(')[0][-60:])
        entry = found[(thread, where)]
        entry[0] += 1
        entry[1] += e.get('dur', 0) / 1000
        entry[2].append((e['ts'] - start) / 1e6)
    return pid, found


def main():
    site, seconds, settle = web_bench.arguments(10, SETTLE, kind=float)
    server = browser.SiteServer(site)
    try:
        pages = [('Nivoru main menu', record(server.url, seconds, settle, nivoru=True))]
        pages += [(name, record('data:text/html,' + page, seconds, settle))
                  for name, page in PEERS]
    finally:
        server.close()
    print('tasks of the page\'s renderer over %g s, %g s after the first frame' % (
        seconds, settle))
    for name, (events, start, end) in pages:
        pid, found = tasks(events, start, end)
        total = sum(ms for _, ms, _ in found.values())
        print('\n%s (renderer %s): %d tasks, %.2f ms' % (
            name, pid, sum(n for n, _, _ in found.values()), total))
        for (thread, where), (count, ms, at) in sorted(found.items(), key=lambda kv: -kv[1][1]):
            print('  %-20s %-64s %4d x %7.3f ms   at %s' % (
                thread[:20], where[:64], count, ms,
                ' '.join('%.1f' % t for t in at[:6]) + (' ...' if len(at) > 6 else '')))


if __name__ == '__main__':
    main()
