#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""The page at the sizes where it is hardest to read, in headless Chromium: a folded phone, a
small phone with and without its keyboard up, a large tablet turned, and browser zooms. The
screen stays clear of the tool strip and the problem line, the keys' words fit them, ESC is
apart from the up arrow, the letters stay legible below one device pixel per screen pixel, a
phone held upright suggests turning it once, and the Texto view stands over the screen.

Usage: web_sizes_test.py NATIVE_BUILD_DIR SITE_DIR [unittest arguments]
"""
import base64
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

BUILD = SITE = None
page = server = driver = None

# name, CSS width, height, device pixels per CSS pixel, a touch screen
SIZES = [
    ('Galaxy Fold', 280, 653, 3, True),
    ('iPhone SE', 375, 667, 2, True),
    ('iPhone SE, keyboard up', 375, 333, 2, True),
    ('iPad Pro 12.9 landscape', 1366, 1024, 2, True),
]
# A zoom divides the CSS viewport of a 1366 x 657 window and multiplies its pixel ratio.
for zoom in (0.67, 1.75, 2):
    SIZES.append(('zoom %d %%' % round(zoom * 100), round(1366 / zoom), round(657 / zoom), zoom,
                  False))

MEASURE_JS = '''
return new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(() => {
  const box = element => {
    const r = element.getBoundingClientRect();
    return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
            height: r.height, shown: r.width > 0 && r.height > 0};
  };
  const keys = {};
  for (const key of document.querySelectorAll('#keybar .key')) {
    keys[key.dataset.key] = Object.assign(box(key), {
      fits: key.scrollWidth <= key.clientWidth && key.scrollHeight <= key.clientHeight});
  }
  const problem = document.getElementById('link-problem');
  const text = document.createRange();
  text.selectNodeContents(problem);
  resolve({
    screen: box(document.getElementById('screen')),
    tools: [...document.querySelectorAll('#tools button')].map(box),
    problem: problem.hidden ? null : box(text),
    keys: keys,
    viewport: {width: innerWidth, height: innerHeight},
    rendering: getComputedStyle(document.getElementById('screen')).imageRendering,
  });
})));'''


def setUpModule():
    global page, server, driver
    page = browser.SharedPage(BUILD, SITE, 'nivoru-web-sizes-test-')
    server, driver = page.server, page.driver


def tearDownModule():
    page.close()


def emulate(width, height, ratio, touch):
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
        'width': width, 'height': height, 'deviceScaleFactor': ratio, 'mobile': touch})
    driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {
        'enabled': touch, 'maxTouchPoints': 5 if touch else 1})


def reset():
    driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
    driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})


def open_fresh(fragment=''):
    driver.get(server.url + 'index.html?blank')
    driver.execute_script('localStorage.clear()')
    browser.open_page(driver, server.url + fragment)


def apart(a, b):
    return (a['right'] <= b['left'] + 0.01 or b['right'] <= a['left'] + 0.01 or
            a['bottom'] <= b['top'] + 0.01 or b['bottom'] <= a['top'] + 0.01)


def area_resample(rgb, width, height, out_width, out_height):
    """RGB bytes scaled to out_width x out_height by the area each output pixel covers: the
    smooth downscale that keeps a trace of every stroke."""
    def weights(size, out):
        scale = size / out
        table = []
        for o in range(out):
            start, end = o * scale, (o + 1) * scale
            taps = []
            for s in range(int(start), min(size, int(end) + 1)):
                w = min(end, s + 1) - max(start, s)
                if w > 1e-9:
                    taps.append((s, w / scale))
            table.append(taps)
        return table
    columns = weights(width, out_width)
    rows = weights(height, out_height)
    across = []
    for y in range(height):
        line = rgb[y * width * 3:(y + 1) * width * 3]
        out = []
        for taps in columns:
            for c in range(3):
                out.append(sum(line[s * 3 + c] * w for s, w in taps))
        across.append(out)
    result = bytearray()
    for taps in rows:
        for x in range(out_width * 3):
            result.append(min(255, round(sum(across[s][x] * w for s, w in taps))))
    return bytes(result)


def row_profile_error(shown, expected, width, height):
    """How far the ink of each pixel row of the shown screen is from that of the expected one,
    as a share of all the ink: a downscale that drops whole rows of pixels (pixelated) loses the
    ink of those rows, a smooth one spreads it over its neighbours."""
    background = expected[0:3]

    def profile(rgb):
        rows = []
        for y in range(height):
            line = rgb[y * width * 3:(y + 1) * width * 3]
            rows.append(sum(abs(line[i] - background[i % 3]) for i in range(len(line))))
        return rows
    ours, theirs = profile(shown), profile(expected)
    return sum(abs(a - b) for a, b in zip(ours, theirs)) / sum(theirs)


class Sizes(unittest.TestCase):
    def tearDown(self):
        reset()
        errors = [entry for entry in driver.get_log('browser')
                  if entry['level'] in ('SEVERE', 'WARNING')]
        self.assertEqual(errors, [], 'errors or warnings in the browser console')

    def test_screen_and_problem_line_stay_clear_at_every_size(self):
        for name, width, height, ratio, touch in SIZES:
            # A broken link, so that the problem line shows too.
            for fragment in ('', '#verbo=am1o,amavi'):
                with self.subTest(name, link=fragment):
                    emulate(width, height, ratio, touch)
                    open_fresh(fragment)
                    m = driver.execute_script(MEASURE_JS)
                    screen = m['screen']
                    self.assertGreaterEqual(screen['left'], -0.01)
                    self.assertGreaterEqual(screen['top'], -0.01)
                    self.assertLessEqual(screen['right'], width + 0.01)
                    self.assertLessEqual(screen['bottom'], height + 0.01)
                    for tool in m['tools']:
                        self.assertTrue(tool['shown'])
                        self.assertTrue(apart(tool, screen), 'a tool button covers the screen')
                        if m['problem']:
                            self.assertTrue(apart(tool, m['problem']),
                                            'a tool button covers the problem line')
                    self.assertEqual(m['problem'] is not None, bool(fragment))
                    scale = screen['width'] * ratio / 640
                    self.assertEqual(m['rendering'], 'auto' if scale < 1 - 1e-6 else 'pixelated')
                    if touch:
                        for area, key in m['keys'].items():
                            self.assertTrue(key['fits'], area + "'s label is cut")
                            self.assertTrue(apart(key, screen))
                            self.assertGreaterEqual(key['left'], -0.01)
                            self.assertLessEqual(key['right'], width + 0.01)
                            self.assertLessEqual(key['bottom'], height + 0.01, area)
                        esc, up = m['keys']['esc'], m['keys']['up']
                        # ESC is never next to ↑: a key at least lies between them.
                        gap = max(esc['left'] - up['right'], up['left'] - esc['right'],
                                  esc['top'] - up['bottom'], up['top'] - esc['bottom'])
                        self.assertGreater(gap, min(up['width'], up['height']) / 2)

    def test_letters_stay_legible_below_one_device_pixel(self):
        # A table of capio's perfect, whose thin strokes a pixelated downscale drops.
        steps = ['DOWN', 'ENTER', 'capio', 'ENTER', 'ENTER', 'cepi', 'ENTER', 'captum', 'ENTER',
                 '2']
        expected = page.replay_rgb(steps)
        for name, width, height, ratio, touch, fragment in (
                # The keyboard up and a problem line above the screen.
                SIZES[2] + ('#verbo=am1o,amavi',),
                ('narrow window', 500, 900, 1, False, ''),
                ('small window', 600, 420, 1, False, '')):
            with self.subTest(name):
                emulate(width, height, ratio, touch)
                open_fresh(fragment)
                browser.send_script(driver, steps)
                # The canvas's content itself is the replay's, pixel for pixel.
                self.assertEqual(browser.canvas_rgb(driver), expected)
                self.assertEqual(driver.execute_script(MEASURE_JS)['rendering'], 'auto')
                errors = {}
                for rendering in ('', 'pixelated'):
                    driver.execute_script(
                        'document.getElementById("screen").style.imageRendering = arguments[0]',
                        rendering)
                    shown_width, shown_height, shown = self.shot()
                    self.assertLess(shown_width, 0.95 * 640)
                    smooth = area_resample(expected, 640, 480, shown_width, shown_height)
                    errors[rendering or 'page'] = row_profile_error(shown, smooth, shown_width,
                                                                    shown_height)
                # The page's drawing keeps the ink of every row, as a smooth downscale of the
                # replay's frame does; drawn pixelated it would lose a good part.
                self.assertLess(errors['page'], 0.15, errors)
                self.assertLess(errors['page'], 0.6 * errors['pixelated'], errors)

    def shot(self):
        """The screen as the page draws it, in device pixels."""
        screen = driver.execute_script(MEASURE_JS)['screen']
        shot = driver.execute_cdp_cmd('Page.captureScreenshot', {
            'format': 'png', 'clip': {'x': screen['left'], 'y': screen['top'],
                                      'width': screen['width'], 'height': screen['height'],
                                      'scale': 1}})
        path = os.path.join(page.out, 'legible-shot.png')
        with open(path, 'wb') as f:
            f.write(base64.b64decode(shot['data']))
        try:
            return browser.read_png_rgb(path)
        finally:
            os.remove(path)

    def test_a_phone_held_upright_suggests_turning_it_once(self):
        hint = lambda: driver.find_element('id', 'turn-hint')  # noqa: E731
        emulate(375, 667, 2, True)
        open_fresh()
        self.assertTrue(hint().is_displayed())
        self.assertIn('horizontal', hint().text)
        m = driver.execute_script(MEASURE_JS)
        self.assertLessEqual(m['screen']['bottom'], 667)
        # Turned, it goes; it comes no more, nor on the next visit.
        emulate(667, 375, 2, True)
        self.assertFalse(hint().is_displayed())
        emulate(375, 667, 2, True)
        self.assertFalse(hint().is_displayed())
        browser.open_page(driver, server.url)
        self.assertFalse(hint().is_displayed())
        # Closed by its button, on a first visit.
        open_fresh()
        x, y = driver.execute_script('''
            const r = document.getElementById('turn-hint-close').getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];''')
        driver.execute_cdp_cmd('Input.dispatchTouchEvent', {
            'type': 'touchStart', 'touchPoints': [{'x': x, 'y': y}]})
        driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd',
                                                            'touchPoints': []})
        browser.WebDriverWait(driver, 5).until(lambda d: not hint().is_displayed())
        # Not on a desktop, nor on a phone held across.
        for size in ((1366, 657, 1, False), (844, 390, 3, True)):
            emulate(*size)
            open_fresh()
            self.assertFalse(hint().is_displayed())

    def test_the_text_view_stands_over_the_screen(self):
        for name, width, height, ratio, touch in (SIZES[1], SIZES[3], ('desktop', 1366, 657,
                                                                       1, False)):
            with self.subTest(name):
                emulate(width, height, ratio, touch)
                open_fresh()
                driver.execute_script('document.getElementById("show-text").click()')
                screen, text = driver.execute_script('''
                    return new Promise(resolve => requestAnimationFrame(() => {
                      const box = e => { const r = e.getBoundingClientRect();
                        return [r.left, r.top, r.width, r.height]; };
                      resolve([box(document.getElementById('screen')),
                               box(document.getElementById('text'))]);
                    }));''')
                for a, b in zip(screen, text):
                    self.assertAlmostEqual(a, b, delta=1)
                # All 80 columns and 30 rows in it, as far as the screen reaches.
                self.assertTrue(driver.execute_script('''
                    const t = document.getElementById('text');
                    return t.scrollWidth <= t.clientWidth + 1 &&
                           t.scrollHeight <= t.clientHeight + 1;'''))
                driver.execute_script('document.getElementById("show-text").click()')


if __name__ == '__main__':
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    BUILD, SITE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
