#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""The page on phones, tablets and desktops in headless Chromium (device emulation):

1. How much of the space the page leaves it the screen fills (its share of the limiting
   dimension), whether it is a whole number of device pixels per pixel, and its share of the
   whole viewport, at each size the tests check.
2. Key bar tap to frame: from the pointerdown of a tap on the bar's down arrow (the DevTools
   protocol's touch events, as a finger) to the end of the canvas update it causes, for 100
   taps on the main menu. The peer, in the same run, is a page whose button redraws the whole
   640 x 480 canvas from a script on pointerdown: what any tap and redraw cost in this browser.

    /usr/bin/python3 bench/web_touch.py [SITE-DIR [TAPS]]   (default build-web/site, 100)
"""
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests',
                                'frontends', 'web'))
import browser  # noqa: E402
from web_touch_test import DESKTOPS, PHONES_AND_TABLETS, MEASURE_JS  # noqa: E402

PEER_PAGE = '''<!DOCTYPE html><html lang="es"><head><meta charset="utf-8"><title>peer</title>
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="icon" href="data:,"></head><body style="margin:0">
<canvas id="screen" width="640" height="480" style="width:390px"></canvas>
<button id="down" style="width:72px;height:52px">&darr;</button><script>
const context = document.getElementById('screen').getContext('2d', {alpha: false});
const image = context.createImageData(640, 480);
let shade = 0;
window.peer = {lastKeyAt: null, lastFrameAt: null, frames: 0};
document.getElementById('down').addEventListener('pointerdown', event => {
  event.preventDefault();
  peer.lastKeyAt = event.timeStamp;
  shade = (shade + 1) & 0xFF;
  image.data.fill(shade);
  context.putImageData(image, 0, 0);
  peer.lastFrameAt = performance.now();
  peer.frames += 1;
});
</script></body></html>'''


def emulate(driver, width, height, ratio, touch):
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
        'width': width, 'height': height, 'deviceScaleFactor': ratio, 'mobile': touch})
    driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {
        'enabled': touch, 'maxTouchPoints': 5 if touch else 1})


def fill_ratios(driver, url):
    print('screen size at each viewport (fill: share of the limiting dimension of the space '
          'left for it; goal >= 90 %)')
    print('%-22s %-18s %-7s %-14s %7s %9s' % ('device', 'viewport', 'bar', 'screen (CSS px)',
                                              'fill', 'viewport'))
    for name, width, height, ratio, touch in PHONES_AND_TABLETS + DESKTOPS:
        emulate(driver, width, height, ratio, touch)
        browser.open_page(driver, url)
        m = driver.execute_script(MEASURE_JS)
        screen, stage = m['screen'], m['stage']
        fill = max(screen['width'] / stage['width'], screen['height'] / stage['height'])
        of_viewport = max(screen['width'] / width, screen['height'] / height)
        scale = driver.execute_script('return nivoruFit.scale')
        kind = '%dx whole' % scale if float(scale).is_integer() else 'fitted'
        print('%-22s %-18s %-7s %-14s %6.1f%% %8.1f%%  %s' % (
            name, '%dx%d@%g' % (width, height, ratio), 'shown' if m['barShown'] else 'hidden',
            '%.0fx%.0f' % (screen['width'], screen['height']), fill * 100, of_viewport * 100,
            kind))
    driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
    driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})


def tap_delays(driver, state, selector, taps):
    x, y = driver.execute_script('''
        const r = document.querySelector(arguments[0]).getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];''', selector)
    delays = []
    for _ in range(taps):
        frames = driver.execute_script('return %s.frames' % state)
        driver.execute_cdp_cmd('Input.dispatchTouchEvent',
                               {'type': 'touchStart', 'touchPoints': [{'x': x, 'y': y}]})
        driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
        browser.WebDriverWait(driver, 10, poll_frequency=0.005).until(
            lambda d: d.execute_script('return %s.frames' % state) > frames)
        key_at, frame_at = driver.execute_script(
            'return [%s.lastKeyAt, %s.lastFrameAt]' % (state, state))
        delays.append(frame_at - key_at)
    return delays


def report(name, delays):
    ordered = sorted(delays)
    print('%-34s median %5.2f ms   90th %5.2f ms   max %5.2f ms  (%d taps)' % (
        name, statistics.median(delays), ordered[int(len(ordered) * 0.9) - 1], ordered[-1],
        len(delays)))


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    site = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, 'build-web', 'site')
    taps = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    peer_dir = tempfile.mkdtemp(prefix='nivoru-peer-')
    with open(os.path.join(peer_dir, 'index.html'), 'w') as f:
        f.write(PEER_PAGE)
    server, peer = browser.SiteServer(site), browser.SiteServer(peer_dir)
    driver = browser.start_chromium()
    try:
        fill_ratios(driver, server.url)
        emulate(driver, 390, 844, 3, True)
        browser.open_page(driver, server.url)
        nivoru = tap_delays(driver, 'nivoruPage', '#keybar [data-key="down"]', taps)
        driver.get(peer.url)
        floor = tap_delays(driver, 'peer', '#down', taps)
    finally:
        driver.quit()
        server.close()
        peer.close()
        shutil.rmtree(peer_dir, ignore_errors=True)
        shutil.rmtree(driver.profile_dir, ignore_errors=True)
    print()
    print('key bar tap -> canvas updated, phone 390x844@3 (goal: median <= 16 ms)')
    report('Nivoru, down arrow on the main menu', nivoru)
    report('peer: full redraw per tap', floor)


if __name__ == '__main__':
    main()
