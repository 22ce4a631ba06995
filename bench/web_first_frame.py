# SPDX-License-Identifier: GPL-2.0-or-later
"""Time from navigation start to the first complete frame on the canvas, in headless Chromium
on localhost: performance.now() when the program first drew, which counts from the start of
the navigation. The first load is cold (nothing cached); the others come from the cache. The
peer, in the same run, is a page that fills a 640 x 480 canvas from a script as soon as it
loads: the floor the browser itself sets.

    /usr/bin/python3 bench/web_first_frame.py [SITE-DIR [LOADS]]   (default build-web/site, 20)
"""
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'frontends', 'web'))
import browser  # noqa: E402

PEER_PAGE = '''<!DOCTYPE html><html lang="es"><head><meta charset="utf-8"><title>peer</title>
<link rel="icon" href="data:,"></head><body><canvas id="screen" width="640" height="480">
</canvas><script>
const context = document.getElementById('screen').getContext('2d', {alpha: false});
const image = context.createImageData(640, 480);
image.data.fill(255);
context.putImageData(image, 0, 0);
window.firstFrameAt = performance.now();
</script></body></html>'''


def measure(driver, url, loads, probe):
    times = []
    for _ in range(loads):
        driver.get(url)
        browser.WebDriverWait(driver, 20, poll_frequency=0.01).until(
            lambda d: d.execute_script('return ' + probe) is not None)
        times.append(driver.execute_script('return ' + probe))
    return times


def report(name, times):
    warm = times[1:]
    print('%-28s cold %6.1f ms   warm median %6.1f ms  (min %.1f, max %.1f, %d loads)' % (
        name, times[0], statistics.median(warm), min(warm), max(warm), len(warm)))


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    site = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, 'build-web', 'site')
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    peer_dir = tempfile.mkdtemp(prefix='nivoru-peer-')
    with open(os.path.join(peer_dir, 'index.html'), 'w') as f:
        f.write(PEER_PAGE)
    server, peer = browser.SiteServer(site), browser.SiteServer(peer_dir)
    driver = browser.start_chromium()
    try:
        nivoru = measure(driver, server.url, loads + 1,
                         '(typeof nivoruPage === "undefined" ? null : nivoruPage.firstFrameAt)'
                         ' ?? null')
        floor = measure(driver, peer.url, loads + 1, 'window.firstFrameAt ?? null')
    finally:
        driver.quit()
        server.close()
        peer.close()
        shutil.rmtree(peer_dir, ignore_errors=True)
        shutil.rmtree(driver.profile_dir, ignore_errors=True)
    print('navigation start -> first complete frame (goal: <= 150 ms)')
    report('Nivoru', nivoru)
    report('peer: canvas filled at load', floor)


if __name__ == '__main__':
    main()
