# SPDX-License-Identifier: GPL-2.0-or-later
"""Key to frame in headless Chromium: from a key event's time stamp to the end of the canvas
update it causes, for 100 Down keys on the main menu (each moves the highlight, so each draws
a frame). Keys go through Chromium's own input path (the DevTools protocol, as a keyboard
would), one at a time. The peer, in the same run, is a page whose key handler redraws the
whole 640 x 480 canvas from a script: what any redraw costs in this browser.

    /usr/bin/python3 bench/web_key_frame.py [SITE-DIR [KEYS]]   (default build-web/site, 100)
"""
import web_bench
from web_bench import browser

PEER_PAGE = ('''<!DOCTYPE html><html lang="es"><head><meta charset="utf-8"><title>peer</title>
<link rel="icon" href="data:,"></head><body><canvas id="screen" width="640" height="480">
</canvas><script>''' + web_bench.redraw_peer_script('window', 'keydown') +
             '''</script></body></html>''')


def measure(driver, state, keys):
    return web_bench.input_to_frame(driver, state, keys,
                                    lambda: web_bench.press_key(driver, 'ArrowDown', 40))


def report(name, delays):
    web_bench.report_delays(name, delays, 'keys', 30)


def main():
    site, keys = web_bench.arguments(100)
    with web_bench.site_and_peer(site, {'index.html': PEER_PAGE}) as (server, peer), \
            web_bench.chromium() as driver:
        browser.open_page(driver, server.url)
        nivoru = measure(driver, browser.page_state, keys)
        driver.get(peer.url)
        floor = measure(driver, web_bench.peer_state, keys)
    print('key event -> canvas updated (goal: median <= 5 ms)')
    report('Nivoru, Down on the main menu', nivoru)
    report('peer: full redraw per key', floor)


if __name__ == '__main__':
    main()
