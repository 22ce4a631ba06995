#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""What the page's text mirror costs per frame, in headless Chromium: from the canvas drawn to
the text in place, split into the display making the 30 rows of text (C++, in WebAssembly)
and the page turning them into its lines, its live region and its title (web_mirror.js);
then the style and layout work the browser does per key, which the mirror's changed lines add
to. Keys: Down on the main menu (a highlight moves: two rows change) and Right on the present
table (a page turns: thirteen rows change), KEYS of each, one at a time through Chromium's own
input path.

The site is served with cross-origin isolation, so that performance.now() counts in 5 µs steps
rather than 100 µs. The peer, in the same run, is a page whose key handler redraws a 640 x 480
canvas and sets the text of 30 lines of 80 characters: the floor of any text view redrawn
whole on each key.

    /usr/bin/python3 bench/web_mirror_cost.py [SITE-DIR [KEYS]]   (default build-web/site, 100)
"""
import statistics

import web_bench
from web_bench import browser

PEER_PAGE = '''<!DOCTYPE html><html lang="es"><head><meta charset="utf-8"><title>peer</title>
<link rel="icon" href="data:,"><script src="peer.js" defer></script></head><body>
<canvas id="screen" width="640" height="480"></canvas><div id="mirror"></div></body></html>'''
PEER_SCRIPT = '''
const context = document.getElementById('screen').getContext('2d', {alpha: false});
const image = context.createImageData(640, 480);
const mirror = document.getElementById('mirror');
const lines = [];
for (let i = 0; i < 30; ++i) lines.push(mirror.appendChild(document.createElement('div')));
let shade = 0;
window.peer = {frames: 0, textMs: [], costMs: []};
window.addEventListener('keydown', event => {
  event.preventDefault();
  shade = (shade + 1) & 0xFF;
  image.data.fill(shade);
  context.putImageData(image, 0, 0);
  const drawn = performance.now();
  const row = String.fromCharCode(0x41 + shade % 26).repeat(80);
  for (const line of lines) line.textContent = row;
  peer.textMs.push(0);
  peer.costMs.push(performance.now() - drawn);
  peer.frames += 1;
});
'''

KEY_CODES = {'ArrowDown': 40, 'ArrowRight': 39}


ISOLATED = {'Cross-Origin-Opener-Policy': 'same-origin',
            'Cross-Origin-Embedder-Policy': 'require-corp'}


def metrics(driver):
    values = driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']
    return {m['name']: m['value'] for m in values}


def press(driver, key, state):
    frames = state(driver, 'page.frames')
    web_bench.press_key(driver, key, KEY_CODES[key])
    web_bench.wait_for_frame(driver, state, frames)
    # The next rendering, where the changed lines are styled and laid out.
    driver.execute_async_script('requestAnimationFrame(() => setTimeout(arguments[0], 0))')


def run(driver, key, keys, state, sample):
    before = metrics(driver)
    text, cost = [], []
    for _ in range(keys):
        press(driver, key, state)
        t, c = state(driver, sample)
        text.append(t)
        cost.append(c)
    after = metrics(driver)
    style = (after['RecalcStyleDuration'] - before['RecalcStyleDuration']) * 1000 / keys
    layout = (after['LayoutDuration'] - before['LayoutDuration']) * 1000 / keys
    return text, cost, style, layout


def report(name, text, cost, style, layout):
    print('%-34s text %.3f ms  whole %.3f ms (median; mean %.3f, max %.3f)   '
          'style %.3f ms  layout %.3f ms per key' % (
              name, statistics.median(text), statistics.median(cost), statistics.mean(cost),
              max(cost), style, layout))


def main():
    site, keys = web_bench.arguments(100)
    peer_files = {'index.html': PEER_PAGE, 'peer.js': PEER_SCRIPT}
    results = []
    with web_bench.site_and_peer(site, peer_files, ISOLATED) as (server, peer), \
            web_bench.chromium() as driver:
        driver.execute_cdp_cmd('Performance.enable', {})
        browser.open_page(driver, server.url)
        if not driver.execute_script('return crossOriginIsolated'):
            print('(not isolated: times in 100 µs steps)')
        sample = '[mirror.lastTextMs, mirror.lastCostMs]'
        results.append(('Nivoru, Down on the main menu',
                        run(driver, 'ArrowDown', keys, browser.page_state, sample)))
        browser.open_page(driver, server.url)
        browser.send_script(driver, ['1', 'ENTER', 'ENTER'])
        results.append(('Nivoru, Right on the present table',
                        run(driver, 'ArrowRight', keys, browser.page_state, sample)))
        driver.get(peer.url)
        browser.WebDriverWait(driver, 10).until(
            lambda d: d.execute_script('return typeof peer !== "undefined"'))
        results.append(('peer: canvas and 30 lines per key',
                        run(driver, 'ArrowDown', keys, web_bench.peer_state,
                            '[page.textMs.at(-1), page.costMs.at(-1)]')))
    print('canvas drawn -> text of the screen in place, per frame (goal: <= 1 ms)')
    for name, figures in results:
        report(name, *figures)


if __name__ == '__main__':
    main()
