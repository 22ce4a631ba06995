# SPDX-License-Identifier: GPL-2.0-or-later
"""Time from navigation start to the first complete frame on the canvas, in headless Chromium
on localhost: performance.now() when the program first drew, which counts from the start of
the navigation. Nivoru is loaded four ways, each in a browser of its own:

- network, cold: a fresh profile, nothing cached and no worker yet (the first visit);
- network, warm: the worker bypassed, the files from the browser's HTTP cache;
- worker, cold: the browser started again on the profile of a visit, so the files come from
  the worker's copy into a new renderer with nothing in memory (opening the installed app);
- worker, warm: further loads served by the worker, the server still up (and, last, with
  the server stopped: offline).

The peer, in the same run, is a page that fills a 640 x 480 canvas from a script as soon as it
loads: the floor the browser itself sets.

    /usr/bin/python3 bench/web_first_frame.py [SITE-DIR [LOADS]]   (default build-web/site, 20)
"""
import statistics

import web_bench
from web_bench import browser

PEER_PAGE = '''<!DOCTYPE html><html lang="es"><head><meta charset="utf-8"><title>peer</title>
<link rel="icon" href="data:,"></head><body><canvas id="screen" width="640" height="480">
</canvas><script>
const context = document.getElementById('screen').getContext('2d', {alpha: false});
const image = context.createImageData(640, 480);
image.data.fill(255);
context.putImageData(image, 0, 0);
window.firstFrameAt = performance.now();
</script></body></html>'''


def nivoru_probe(driver):
    """When Nivoru drew its first frame, or None while it has not (or the page is loading)."""
    return browser.page_state(driver, 'page.firstFrameAt')


def peer_probe(driver):
    return driver.execute_script('return window.firstFrameAt ?? null')


def measure(driver, url, loads, probe):
    """probe(driver) gives the time of the first frame, or None until there is one."""
    times = []
    for _ in range(loads):
        driver.get(url)
        browser.WebDriverWait(driver, 20, poll_frequency=0.01).until(
            lambda d: probe(d) is not None)
        times.append(probe(driver))
    return times


def wait_for_worker(driver):
    """Until the worker controls the page and has kept every file."""
    browser.WebDriverWait(driver, 20, poll_frequency=0.05).until(lambda d: d.execute_async_script(
        '''const done = arguments[0];
        if (!navigator.serviceWorker.controller) { done(false); return; }
        caches.keys().then(names => done(names.length === 1));'''))


def report(name, times):
    if len(times) == 1:
        print('%-32s %6.1f ms' % (name, times[0]))
        return
    print('%-32s median %6.1f ms  (min %.1f, max %.1f, %d loads)' % (
        name, statistics.median(times), min(times), max(times), len(times)))


def nivoru_loads(server, loads):
    results = {}
    # The first visit, then the same profile in a browser started again: the worker serves.
    cold_runs, worker_cold = [], []
    for _ in range(max(3, loads // 4)):
        driver = browser.start_chromium()
        cold_runs += measure(driver, server.url, 1, nivoru_probe)
        wait_for_worker(driver)
        profile = driver.profile_dir
        browser.quit_chromium(driver, keep_profile=True)
        driver = browser.start_chromium(profile=profile)
        worker_cold += measure(driver, server.url, 1, nivoru_probe)
        if driver.execute_script('return !navigator.serviceWorker.controller'):
            raise SystemExit('web_first_frame: the worker did not serve the page')
        browser.quit_chromium(driver)
    results['Nivoru, network, cold'] = cold_runs
    results['Nivoru, worker, cold'] = worker_cold
    # Warm: one browser, many loads; first past the worker, then through it.
    driver = browser.start_chromium()
    try:
        driver.execute_cdp_cmd('Network.enable', {})
        driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': True})
        measure(driver, server.url, 1, nivoru_probe)
        results['Nivoru, network, warm'] = measure(driver, server.url, loads, nivoru_probe)
        driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': False})
        measure(driver, server.url, 1, nivoru_probe)
        wait_for_worker(driver)
        measure(driver, server.url, 1, nivoru_probe)
        results['Nivoru, worker, warm'] = measure(driver, server.url, loads, nivoru_probe)
        server.close()
        results['Nivoru, worker, offline'] = measure(driver, server.url, loads, nivoru_probe)
    finally:
        browser.quit_chromium(driver)
    return results


def main():
    site, loads = web_bench.arguments(20)
    with web_bench.site_and_peer(site, {'index.html': PEER_PAGE}) as (server, peer):
        nivoru = nivoru_loads(server, loads)
        with web_bench.chromium() as driver:
            floor = measure(driver, peer.url, loads + 1, peer_probe)
    print('navigation start -> first complete frame (goal: <= 150 ms)')
    for name, times in nivoru.items():
        report(name, times)
    report('peer: canvas filled, cold', floor[:1])
    report('peer: canvas filled, warm', floor[1:])


if __name__ == '__main__':
    main()
