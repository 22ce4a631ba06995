# SPDX-License-Identifier: GPL-2.0-or-later
"""CPU the browser's renderer spends on an idle Nivoru main menu: the page has drawn its menu
and waits for a key on a Promise, so nothing of it should run. The goal is that the page adds
nothing to what headless Chromium spends on its own: no script, no frame, no layout, and no
more renderer CPU than an empty page.

Each page gets a fresh browser, is loaded, left alone for a few seconds (V8 collects the
garbage of the start about a second after it and caches the compiled WebAssembly a second
later: one-off work, not idleness), and is then measured for 10 seconds: the CPU time of every
thread of the browser's renderer processes, in nanoseconds (/proc/*/task/*/schedstat; the
clock ticks of /proc/*/stat are 10 ms, too coarse for this), with the busiest threads named,
and the renderer's task, script, layout and style time (DevTools Performance metrics). What is
left on an idle page is Chromium's own housekeeping (memory monitor, allocator purge,
interactivity detector), which the peers show as well; about a minute in, Chromium adds its own
work of the minute to every page (SETTLE moves the window there).

Nivoru is measured three ways: on the first visit (its worker installs while the page
settles), served by its worker on a later visit, and with Chromium keeping the accessibility
tree up as it does for a screen reader, after a few keys have changed the text mirror and its
live region; the last against an empty page with the tree kept up too.

The peers, in the same run: an empty page; the same with a focused text field, whose blinking
caret wakes the page twice a second (what Nivoru's hidden keyboard field would cost if its
caret blinked); and that field with its caret hidden as Nivoru hides it.

    /usr/bin/python3 bench/web_idle_cpu.py [SITE-DIR [SECONDS [SETTLE]]]
                                        (default build-web/site, 10 s, 3 s to settle)

It prints whether the goal is met and exits with 1 if it is not.
"""
import collections
import os
import sys
import time

import web_bench
from web_bench import browser

TICKS = os.sysconf('SC_CLK_TCK')
# Seconds between the first frame and the start of the measurement, unless told.
SETTLE = 3
# How much more renderer CPU than the empty page still counts as nothing: two runs of the same
# empty page differ by about 2 ms over 10 s here.
MARGIN_MS = 5

EMPTY = '<title>peer</title><link rel=icon href="data:,">'
FIELD = EMPTY + '<textarea id=k %s></textarea><script>k.focus()</script>'
PEERS = [
    ('peer: empty page', EMPTY),
    ('peer: focused text field', FIELD % ''),
    ('peer: field, caret hidden', FIELD % 'style="caret-color:transparent;caret-animation:manual"'),
]


def processes():
    """Every process: its parent and its command line."""
    table = {}
    for pid in os.listdir('/proc'):
        if not pid.isdigit():
            continue
        try:
            # Chromium rewrites the command line of the processes its zygote starts into one
            # string, so it is searched as a whole.
            with open('/proc/%s/cmdline' % pid, 'rb') as f:
                command = f.read().replace(b'\0', b' ')
            with open('/proc/%s/stat' % pid) as f:
                parent = int(f.read().rsplit(')', 1)[1].split()[1])
        except OSError:
            continue
        table[int(pid)] = (parent, command)
    return table


def renderers(profile_dir):
    """The renderer processes of the browser using profile_dir."""
    table = processes()
    browsers = {pid for pid, (_, command) in table.items()
                if ('--user-data-dir=' + profile_dir).encode() in command
                and b'--type=' not in command}

    def of_this_browser(pid):
        while pid in table and pid not in browsers:
            pid = table[pid][0]
        return pid in browsers

    return [pid for pid, (_, command) in table.items()
            if b'--type=renderer' in command and of_this_browser(pid)]


def thread_cpu(pid, tid):
    """Nanoseconds of CPU the thread has used."""
    try:
        with open('/proc/%d/task/%s/schedstat' % (pid, tid)) as f:
            return int(f.read().split()[0])
    except (OSError, ValueError, IndexError):
        with open('/proc/%d/task/%s/stat' % (pid, tid)) as f:
            fields = f.read().rsplit(')', 1)[1].split()
        return (int(fields[11]) + int(fields[12])) * 1000000000 // TICKS


def renderer_threads(profile_dir):
    """{(pid, tid): (thread name, CPU ns)} for every thread of the renderers."""
    threads = {}
    for pid in renderers(profile_dir):
        try:
            tids = os.listdir('/proc/%d/task' % pid)
        except OSError:
            continue
        for tid in tids:
            try:
                with open('/proc/%d/task/%s/comm' % (pid, tid)) as f:
                    name = f.read().strip()
                threads[(pid, int(tid))] = (name, thread_cpu(pid, tid))
            except OSError:
                continue  # the thread has just ended
    return threads


def metrics(driver):
    values = driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']
    return {m['name']: m['value'] for m in values}


def idle(driver, seconds):
    before_threads, before = renderer_threads(driver.profile_dir), metrics(driver)
    time.sleep(seconds)
    after_threads, after = renderer_threads(driver.profile_dir), metrics(driver)
    # A thread that ends in between takes its time with it; a new one counts from zero.
    by_name = collections.Counter()
    for key, (name, ns) in after_threads.items():
        by_name[name] += (ns - before_threads.get(key, (name, 0))[1]) / 1e6
    # The zygote names a renderer's main thread after the program.
    if 'chromium' in by_name:
        by_name['main'] = by_name.pop('chromium')
    return {
        'cpu_ms': sum(by_name.values()),
        'threads': by_name,
        'task_ms': (after['TaskDuration'] - before['TaskDuration']) * 1000,
        'script_ms': (after['ScriptDuration'] - before['ScriptDuration']) * 1000,
        'layouts': int(after['LayoutCount'] - before['LayoutCount']),
        'style_recalcs': int(after['RecalcStyleCount'] - before['RecalcStyleCount']),
        'renderers': len({pid for pid, _ in after_threads}),
    }


def wait_for_worker(driver):
    """Until the site's worker controls the page and has kept every file."""
    browser.WebDriverWait(driver, 20, poll_frequency=0.05).until(lambda d: d.execute_async_script(
        '''const done = arguments[0];
        if (!navigator.serviceWorker.controller) { done(false); return; }
        caches.keys().then(names => done(names.length === 1));'''))


def measure(url, seconds, settle, nivoru=False, worker=False, reader=False):
    """worker: the page as the site's worker serves it, on a visit after the first; reader:
    with the accessibility tree kept up as for a screen reader, after a few keys."""
    driver = browser.start_chromium()
    try:
        if worker:
            browser.open_page(driver, url)
            wait_for_worker(driver)
        if reader:
            driver.execute_cdp_cmd('Accessibility.enable', {})
        if nivoru:
            browser.open_page(driver, url)
        else:
            driver.get(url)
        if worker and driver.execute_script('return !navigator.serviceWorker.controller'):
            raise SystemExit('web_idle_cpu: the worker did not serve the page')
        if reader and nivoru:
            browser.send_script(driver, ['DOWN', 'DOWN', 'UP'])
        driver.execute_cdp_cmd('Performance.enable', {})
        time.sleep(settle)
        frames = browser.page_state(driver, 'page.frames') if nivoru else None
        result = idle(driver, seconds)
        if nivoru:
            result['frames'] = browser.page_state(driver, 'page.frames') - frames
        return result
    finally:
        browser.quit_chromium(driver)


def report(name, result):
    busiest = ', '.join('%s %.1f' % (thread, ms) for thread, ms in
                        result['threads'].most_common(3) if ms >= 0.05)
    print('%-27s renderer CPU %6.1f ms (%d processes; %s)' % (
        name, result['cpu_ms'], result['renderers'], busiest))
    print('%-27s page tasks %6.2f ms   script %5.2f ms   layouts %d   style recalcs %d%s' % (
        '', result['task_ms'], result['script_ms'], result['layouts'], result['style_recalcs'],
        '   frames drawn %d' % result['frames'] if 'frames' in result else ''))


def main():
    site, seconds, settle = web_bench.arguments(10, SETTLE, kind=float)
    server = browser.SiteServer(site)
    try:
        pages = [
            ('Nivoru main menu', measure(server.url, seconds, settle, nivoru=True)),
            ('Nivoru, from its worker', measure(server.url, seconds, settle, nivoru=True,
                                                worker=True)),
            ('Nivoru, screen reader, keys', measure(server.url, seconds, settle, nivoru=True,
                                                    reader=True)),
        ]
        peers = [(name, measure('data:text/html,' + page, seconds, settle))
                 for name, page in PEERS]
        peers.append(('peer: empty, screen reader', measure('data:text/html,' + EMPTY, seconds,
                                                            settle, reader=True)))
    finally:
        server.close()
    print('idle main menu over %g s, %g s after the first frame' % (seconds, settle))
    for name, result in pages:
        report(name, result)
    for name, result in peers:
        report(name, result)
    floors = {False: peers[0][1]['cpu_ms'], True: peers[-1][1]['cpu_ms']}
    faults = []
    for name, nivoru in pages:
        extra = nivoru['cpu_ms'] - floors['screen reader' in name]
        if nivoru['script_ms'] > 0:
            faults.append('%s: script ran' % name)
        if nivoru['frames'] or nivoru['layouts'] or nivoru['style_recalcs']:
            faults.append('%s: the page drew, laid out or restyled' % name)
        if extra > MARGIN_MS * seconds / 10:
            faults.append('%s: %.1f ms more renderer CPU than the empty page' % (name, extra))
    extra = max(nivoru['cpu_ms'] - floors['screen reader' in name] for name, nivoru in pages)
    if faults:
        print('goal NOT met: ' + '; '.join(faults))
        sys.exit(1)
    print('goal met: no script, no frame, no layout; renderer CPU at most %+.1f ms against the '
          'empty page (within %g ms: Chromium\'s own housekeeping)' % (
              extra, MARGIN_MS * seconds / 10))


if __name__ == '__main__':
    main()
