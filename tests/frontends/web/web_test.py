# SPDX-License-Identifier: GPL-2.0-or-later
"""The web site in headless Chromium: every pixel of the canvas equals nivoru-replay's PNG for
the same keys, the keyboard reaches the program as the other front ends deliver it, the page
scales the canvas by whole numbers where that fills the window well, and leaving ends the page
until ENTER starts again. The screen reader, copying, offline and installing tests are in
web_reader_test.py and run here too.

Usage: web_test.py NATIVE_BUILD_DIR SITE_DIR [unittest arguments]
"""
import base64
import os
import random
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import web_reader_test  # noqa: E402
from web_reader_test import Offline, ScreenReader  # noqa: E402,F401

BUILD = SITE = None
OUT = None
page = server = driver = None


def setUpModule():
    global page, server, driver, OUT
    page = browser.SharedPage(BUILD, SITE, 'nivoru-web-test-')
    server, driver, OUT = page.server, page.driver, page.out


def tearDownModule():
    page.close()


class WebPage(unittest.TestCase):
    def setUp(self):
        browser.open_page(driver, server.url)
        driver.get_log('browser')  # only what this test causes counts

    def tearDown(self):
        errors = [entry for entry in driver.get_log('browser')
                  if entry['level'] in ('SEVERE', 'WARNING')]
        self.assertEqual(errors, [], 'errors or warnings in the browser console')

    def assertCanvasIsReplay(self, steps, name, actual=None):
        expected = page.replay_rgb(steps)
        if actual is None:
            actual = browser.canvas_rgb(driver)
        if actual == expected:
            return
        differing = [i // 3 for i in range(0, len(expected), 3)
                     if actual[i:i + 3] != expected[i:i + 3]]
        first = differing[0]
        browser.write_png_rgb(os.path.join(OUT, name + '-canvas.png'), actual)
        browser.write_png_rgb(os.path.join(OUT, name + '-replay.png'), expected)
        self.fail('%s: %d pixels differ, the first at x=%d y=%d (canvas %s, replay %s); '
                  'both frames are in %s' % (
                      name, len(differing), first % browser.WIDTH, first // browser.WIDTH,
                      tuple(actual[first * 3:first * 3 + 3]),
                      tuple(expected[first * 3:first * 3 + 3]), OUT))

    def test_frames_equal_the_replay(self):
        cases = [
            ('start-up', []),
            ('down', ['DOWN']),
            ('present table, two pages on', ['ENTER', 'ENTER', 'ENTER', 'RIGHT', 'RIGHT']),
            ('typed verb with accents', ['DOWN', 'ENTER', 'laudó ñüé']),
            ('typed verb after a correction', ['DOWN', 'ENTER', 'amáx', 'BACKSPACE', 'o']),
            ('perfect panel, feminine second person',
             ['1', '1', '2', 'RIGHT', 'DOWN', 'DOWN', 'DOWN', 'DOWN']),
            ('second help page', ['3', 'ENTER']),
        ]
        for name, steps in cases:
            with self.subTest(name):
                browser.open_page(driver, server.url)
                browser.send_script(driver, steps)
                self.assertCanvasIsReplay(steps, name.replace(' ', '_').replace(',', ''))

    def test_key_storm_ends_on_the_replay_frame(self):
        rng = random.Random(1913)
        # The keys that move about most often, then every other key the replay can name.
        moving = ['UP', 'DOWN', 'LEFT', 'RIGHT', 'ENTER', 'ESC', 'BACKSPACE']
        other = [name for name in browser.NAMED_KEYS if name not in moving]
        # Letters, digits and accents; a macron folds to its vowel, and € is a key press
        # that code page 437 cannot show.
        typed = list('abcdefghijklmnopqrstuvwxyz0123456789 ') + list('áéíóúñüÑÁāō€')
        steps = []
        for _ in range(400):
            draw = rng.random()
            pool = moving if draw < 0.55 else other if draw < 0.65 else typed
            steps.append(rng.choice(pool))
        for name in other * 2:  # each at least twice, wherever the draw puts it
            steps.insert(rng.randrange(len(steps) + 1), name)
        # The storm leaves the program now and then, and ENTER starts it again. The frame on
        # the canvas when a run ends is the one that waited for the key that ended it: it is
        # kept, to be compared with the replay of that run's keys up to that last one: the
        # page shown when a run ends comes up in the task of the key that ended it, and the
        # next key is a task of its own.
        driver.execute_script('''
            const canvasRgb = %s;
            const pageState = %s;
            const ended = document.getElementById('ended');
            window.stormRuns = [];
            new MutationObserver(function () {
              if (ended.hidden) return;
              const page = pageState().page;
              stormRuns.push([page.runStartedAt, page.keyEvents, canvasRgb()]);
              // Each run starts afresh, not with the verb the last one left in the address.
              history.replaceState(null, '', location.pathname);
            }).observe(ended, {attributes: true, attributeFilter: ['hidden']});''' % (
            browser.CANVAS_RGB_JS, browser.STATE_JS))
        browser.send_script(driver, steps)
        state = browser.page_state(driver)
        # Every key reached the page once: none lost, none doubled by the composition path.
        self.assertEqual(state['keyEvents'], len(steps))
        runs = driver.execute_script('return stormRuns')
        for number, (start, end, frame) in enumerate(runs):
            with self.subTest(run=number, keys=(start, end)):
                self.assertCanvasIsReplay(steps[start:end - 1], 'storm-run%d' % number,
                                          base64.b64decode(frame))
        if not state['ended']:
            self.assertCanvasIsReplay(steps[state['runStartedAt']:], 'storm-last-run')
        # Long runs, not only a few keys between leaving and starting again.
        self.assertGreater(max(end - start for start, end, _ in runs), 30)

    def test_escape_ends_and_enter_starts_again(self):
        ended = driver.find_element('id', 'ended')
        screen = driver.find_element('id', 'screen')
        browser.send_script(driver, ['ESC'])
        self.assertTrue(ended.is_displayed())
        self.assertFalse(screen.is_displayed())
        self.assertIn('Nivoru ha terminado', ended.text)
        self.assertIn('pulsa ENTER', ended.text)
        # Other keys leave the page as it is; only ENTER starts again, from the start.
        browser.send_script(driver, ['DOWN', 'x'])
        self.assertTrue(ended.is_displayed())
        browser.send_script(driver, ['ENTER'])
        self.assertFalse(ended.is_displayed())
        self.assertTrue(screen.is_displayed())
        self.assertCanvasIsReplay([], 'started-again')
        browser.send_script(driver, ['DOWN'])
        self.assertCanvasIsReplay(['DOWN'], 'started-again-down')

    def test_salir_ends_and_the_button_starts_again(self):
        browser.send_script(driver, ['UP', 'ENTER'])
        self.assertTrue(driver.find_element('id', 'ended').is_displayed())
        driver.find_element('id', 'restart').click()
        browser.wait_settled(driver)
        self.assertCanvasIsReplay([], 'button-restart')
        # The keyboard is the program's again after the click.
        browser.send_script(driver, ['DOWN', 'DOWN'])
        self.assertCanvasIsReplay(['DOWN', 'DOWN'], 'button-restart-keys')

    def test_cursor_stands_where_the_next_character_goes(self):
        cursor = driver.find_element('id', 'cursor')
        self.assertFalse(cursor.is_displayed())
        steps = ['DOWN', 'ENTER', 'laud']
        browser.send_script(driver, steps)
        text = subprocess.run([os.path.join(BUILD, 'nivoru-replay'), *steps], check=True,
                              capture_output=True, text=True).stdout.splitlines()
        row = next(i for i, line in enumerate(text) if '? laud' in line) + 1
        column = text[row - 1].index('? laud') + len('? laud') + 1
        self.assertTrue(cursor.is_displayed())
        box = driver.execute_script('''
            const c = document.getElementById('screen').getBoundingClientRect();
            const k = document.getElementById('cursor').getBoundingClientRect();
            const scale = c.width / 640;
            return [(k.left - c.left) / scale, (k.top - c.top) / scale, k.width / scale,
                    k.height / scale, getComputedStyle(document.getElementById('cursor'))
                                          .backgroundColor];''')
        # Scan lines 13 and 14 of the cell, as in the window, in the colour of the reply.
        expected = [(column - 1) * 8, (row - 1) * 16 + 13, 8, 2]
        for got, want in zip(box[:4], expected):
            self.assertAlmostEqual(got, want, delta=0.05, msg=(box, expected))
        reply = page.replay_rgb(steps)
        x, y = (column - 2) * 8, (row - 1) * 16
        ink = {tuple(reply[((y + dy) * browser.WIDTH + x + dx) * 3:][:3])
               for dy in range(16) for dx in range(8)}
        ink.discard(tuple(reply[(y * browser.WIDTH + x) * 3:][:3]))  # the cell's background
        self.assertIn(tuple(int(v) for v in box[4][4:-1].split(',')), ink)
        # The cursor lies over the canvas, never in it.
        self.assertCanvasIsReplay(steps, 'cursor')
        browser.send_script(driver, ['ENTER', 'ENTER', 'ENTER', 'ENTER', 'ESC'])
        self.assertFalse(cursor.is_displayed())

    def test_keys_the_page_takes_from_the_browser(self):
        # The browser's own use of the program's keys is stopped; the Command key, Ctrl+C
        # (copy), Ctrl with a digit or a sign (tabs, zoom) and Alt with a named key (history)
        # stay the browser's. AltGr, reported as Ctrl+Alt, types.
        cases = {
            'Tab': {}, 'Shift+Tab': {'key': 'Tab', 'shiftKey': True},
            'Backspace': {}, 'F1': {}, 'F5': {}, 'F12': {}, 'ArrowDown': {}, 'PageDown': {},
            'Home': {}, 'a': {}, 'é': {}, 'Ctrl+A': {'key': 'a', 'ctrlKey': True},
            'AltGr+@': {'key': '@', 'ctrlKey': True, 'altKey': True},
            'Alt+a': {'key': 'a', 'altKey': True},
            'Control': {}, 'Dead': {}, 'Unidentified': {},
            'Ctrl+C': {'key': 'c', 'ctrlKey': True}, 'Ctrl+Shift+C': {'key': 'C', 'ctrlKey': True,
                                                                     'shiftKey': True},
            'Ctrl+1': {'key': '1', 'ctrlKey': True}, 'Ctrl++': {'key': '+', 'ctrlKey': True},
            'Alt+ArrowLeft': {'key': 'ArrowLeft', 'altKey': True},
            'Meta+a': {'key': 'a', 'metaKey': True},
        }
        taken = {'Tab', 'Shift+Tab', 'Backspace', 'F1', 'F5', 'F12', 'ArrowDown', 'PageDown',
                 'Home', 'a', 'é', 'Ctrl+A', 'AltGr+@', 'Alt+a'}
        before = browser.page_state(driver, 'page.keyEvents')
        prevented = driver.execute_script('''
            const result = {};
            for (const [name, init] of Object.entries(arguments[0])) {
              const event = new KeyboardEvent('keydown', Object.assign(
                  {key: name, bubbles: true, cancelable: true}, init));
              document.getElementById('keyboard').dispatchEvent(event);
              result[name] = event.defaultPrevented;
            }
            return result;''', cases)
        browser.wait_settled(driver)
        self.assertEqual({name for name, stopped in prevented.items() if stopped}, taken)
        # What the page stops, it hands to the program, and only that.
        self.assertEqual(browser.page_state(driver, 'page.keyEvents') - before,
                         len(taken))

    def test_composed_characters_are_typed(self):
        # A dead key or an input method hands over the finished character through the text
        # field, not as a key press: Chromium's own input method path, driven as an input
        # method drives it. The dead key itself is no key; the text being composed is typed
        # as it stands (´, which the screen cannot show, is dropped by the program) and typed
        # over by the character composed.
        browser.send_script(driver, ['DOWN', 'ENTER', 'laud'])
        driver.execute_script(
            "document.getElementById('keyboard').dispatchEvent("
            "new KeyboardEvent('keydown', {key: 'Dead', bubbles: true, cancelable: true}));")
        driver.execute_cdp_cmd('Input.insertText', {'text': 'ó'})
        for text in ('´', 'ñ'):
            driver.execute_cdp_cmd('Input.imeSetComposition',
                                   {'text': text, 'selectionStart': 1, 'selectionEnd': 1})
        driver.execute_cdp_cmd('Input.insertText', {'text': 'ñ'})
        browser.wait_settled(driver)
        self.assertEqual(browser.page_state(driver, 'page.keyEvents'), 9)
        self.assertCanvasIsReplay(['DOWN', 'ENTER', 'laudóñ'], 'composed')

    def test_canvas_scaled_by_whole_numbers_where_that_fills_well(self):
        cases = [
            # viewport width, height, device pixels per CSS pixel -> CSS size of the canvas,
            # and whether it stands in the middle of the window
            (1500, 1000, 1, (1280, 960), True),
            # Where the strip of tool buttons stands in the margin, the screen keeps clear of
            # it (None: placed away from the strip).
            (1400, 1000, 1.5, (1280, 960), None),
            (1000, 800, 2, (960, 720), True),
            (1000, 700, 1.5, (853.33, 640), True),
            # Where the best whole scale would be much smaller than the window allows, or
            # would not fit at all, the largest size that fits.
            (1919, 1079, 1, (1438, 1079), True),
            (1920, 1200, 1.5, (1600, 1200), True),
            (1000, 900, 1, (1000, 750), True),
            # Moved to the left, where the window is too tight around it for the button that
            # shows the key bar.
            (500, 300, 1, (400, 300), False),
            (500, 300, 2, (400, 300), False),
        ]
        try:
            for width, height, ratio, (css_width, css_height), centred in cases:
                with self.subTest(width=width, height=height, ratio=ratio):
                    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                        'width': width, 'height': height, 'deviceScaleFactor': ratio,
                        'mobile': False})
                    # A pixel ratio emulated alone fires neither a resize nor the resolution's
                    # media query, as a real zoom or a move to another monitor does.
                    driver.execute_script('window.dispatchEvent(new Event("resize"))')
                    box = driver.execute_script('''
                        return new Promise(resolve => requestAnimationFrame(() => {
                          const r = document.getElementById('screen').getBoundingClientRect();
                          resolve([r.left, r.top, r.width, r.height,
                                   getComputedStyle(document.getElementById('screen'))
                                       .imageRendering]);
                        }));''')
                    left, top, shown_width, shown_height, rendering = box
                    self.assertAlmostEqual(shown_width, css_width, delta=0.02)
                    self.assertAlmostEqual(shown_height, css_height, delta=0.02)
                    # Below one device pixel per screen pixel, smoothed.
                    self.assertEqual(rendering, 'pixelated' if css_width * ratio >= 640 - 0.01
                                     else 'auto')
                    if centred is None:
                        tools = driver.execute_script(
                            'return document.getElementById("tools").getBoundingClientRect()'
                            '.left')
                        self.assertLessEqual(left + shown_width, tools)
                    elif centred:
                        self.assertAlmostEqual(left, (width - shown_width) / 2, delta=0.5)
                        self.assertAlmostEqual(top, (height - shown_height) / 2, delta=0.5)
                    else:
                        self.assertEqual(left, 0)
                    self.assertLessEqual(left + shown_width, width)
                    self.assertLessEqual(top + shown_height, height)
        finally:
            driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})

    def test_what_the_screen_shows_at_twice_the_size(self):
        # Not the canvas's store but the page as drawn: at scale 2 every surface pixel is a
        # sharp 2 x 2 block of the replay's colour, with nothing smoothed.
        try:
            driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                'width': 1500, 'height': 1000, 'deviceScaleFactor': 1, 'mobile': False})
            steps = ['1', '1', '2', 'RIGHT', 'DOWN']
            browser.send_script(driver, steps)
            left, top = driver.execute_script('''
                return new Promise(resolve => requestAnimationFrame(() => {
                  const r = document.getElementById('screen').getBoundingClientRect();
                  resolve([r.left, r.top]);
                }));''')
            shot = driver.execute_cdp_cmd('Page.captureScreenshot', {
                'format': 'png', 'clip': {'x': left, 'y': top, 'width': 1280, 'height': 960,
                                          'scale': 1}})
            path = os.path.join(OUT, 'scaled-shot.png')
            with open(path, 'wb') as f:
                f.write(base64.b64decode(shot['data']))
            width, height, shown = browser.read_png_rgb(path)
            self.assertEqual((width, height), (1280, 960))
            expected = page.replay_rgb(steps)
            wrong = 0
            for y in range(960):
                row = shown[y * 1280 * 3:(y + 1) * 1280 * 3]
                source = expected[(y // 2) * 640 * 3:(y // 2 + 1) * 640 * 3]
                doubled = b''.join(source[x * 3:x * 3 + 3] * 2 for x in range(640))
                if row != doubled:
                    wrong += 1
            self.assertEqual(wrong, 0, 'rows of the screenshot that differ (%s)' % path)
        finally:
            driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})

    def test_page_in_spanish_with_the_programs_icon(self):
        self.assertEqual(driver.title, 'OPCIONES – Nivoru')
        self.assertEqual(driver.find_element('tag name', 'html').get_attribute('lang'), 'es')
        size = driver.execute_script('''
            const c = document.getElementById('screen');
            return [c.width, c.height];''')
        self.assertEqual(size, [640, 480])
        # Around the canvas, the screen's own background colour.
        corner = tuple(page.replay_rgb([])[:3])
        self.assertEqual(driver.execute_script(
            'return getComputedStyle(document.body).backgroundColor'), 'rgb(%d, %d, %d)' % corner)
        # The icon is the program's N glyph: drawn pixels in two colours, not an empty file.
        colours = driver.execute_script('''
            return new Promise(resolve => {
              const image = new Image();
              image.onload = () => {
                const c = document.createElement('canvas');
                c.width = 16; c.height = 16;
                const g = c.getContext('2d');
                g.drawImage(image, 0, 0);
                const d = g.getImageData(0, 0, 16, 16).data;
                const seen = new Set();
                for (let i = 0; i < d.length; i += 4) seen.add(d[i] + ',' + d[i+1] + ',' + d[i+2]);
                resolve([image.width, image.height, seen.size]);
              };
              image.src = document.getElementById('icon').href;
            });''')
        self.assertEqual(colours, [16, 16, 2])
        self.assertEqual(driver.execute_script('return document.activeElement.id'), 'keyboard')
        # A click anywhere leaves the keyboard with the program.
        driver.find_element('id', 'screen').click()
        driver.find_element('tag name', 'body').click()
        self.assertEqual(driver.execute_script('return document.activeElement.id'), 'keyboard')
        browser.send_script(driver, ['DOWN'])
        self.assertCanvasIsReplay(['DOWN'], 'after-clicks')

    def test_nothing_of_the_page_lives_on_window(self):
        # The page's scripts and the program are modules: after a run with keys, an end and a
        # new start, the window has the names of an empty frame's window and no more, but for
        # the one that chromedriver's own script leaves there.
        browser.send_script(driver, ['1', 'ENTER', 'ENTER', 'ESC', 'ESC', 'ENTER'])
        added = driver.execute_script('''
            const names = Object.getOwnPropertyNames(window);
            const frame = document.createElement('iframe');
            document.body.appendChild(frame);
            const empty = new Set(Object.getOwnPropertyNames(frame.contentWindow));
            frame.remove();
            return names.filter(name => !empty.has(name) && name !== 'ret_nodes');''')
        self.assertEqual(added, [])


class OpenedFromAFile(unittest.TestCase):
    def test_the_page_says_it_cannot_start_and_why(self):
        # The browser refuses the page's modules from a file: the page says so, not a blank.
        driver.get('file://' + os.path.join(SITE, 'index.html'))
        failed = driver.find_element('id', 'failed')
        browser.WebDriverWait(driver, 10).until(lambda d: failed.is_displayed())
        self.assertIn('abrir la página desde un servidor web', failed.text)
        self.assertFalse(driver.find_element('id', 'screen').is_displayed())


if __name__ == '__main__':
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    BUILD, SITE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    web_reader_test.configure(BUILD, SITE)
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
