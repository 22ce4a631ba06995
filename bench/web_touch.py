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
import web_bench
from web_bench import browser
from web_touch_test import DESKTOPS, PHONES_AND_TABLETS, MEASURE_JS  # noqa: E402

PEER_PAGE = ('''<!DOCTYPE html><html lang="es"><head><meta charset="utf-8"><title>peer</title>
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="icon" href="data:,"></head><body style="margin:0">
<canvas id="screen" width="640" height="480" style="width:390px"></canvas>
<button id="down" style="width:72px;height:52px">&darr;</button><script>''' +
             web_bench.redraw_peer_script("document.getElementById('down')", 'pointerdown') +
             '''</script></body></html>''')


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
        scale = browser.page_state(driver, 'fit.scale')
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

    def tap():
        driver.execute_cdp_cmd('Input.dispatchTouchEvent',
                               {'type': 'touchStart', 'touchPoints': [{'x': x, 'y': y}]})
        driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
    return web_bench.input_to_frame(driver, state, taps, tap)


def report(name, delays):
    web_bench.report_delays(name, delays, 'taps', 34)


def main():
    site, taps = web_bench.arguments(100)
    with web_bench.site_and_peer(site, {'index.html': PEER_PAGE}) as (server, peer), \
            web_bench.chromium() as driver:
        fill_ratios(driver, server.url)
        emulate(driver, 390, 844, 3, True)
        browser.open_page(driver, server.url)
        nivoru = tap_delays(driver, browser.page_state, '#keybar [data-key="down"]', taps)
        driver.get(peer.url)
        floor = tap_delays(driver, web_bench.peer_state, '#down', taps)
    print()
    print('key bar tap -> canvas updated, phone 390x844@3 (goal: median <= 16 ms)')
    report('Nivoru, down arrow on the main menu', nivoru)
    report('peer: full redraw per tap', floor)


if __name__ == '__main__':
    main()
