#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""The page in the other engines: Firefox ESR (headless, through its Marionette protocol) and
WebKitGTK (its MiniBrowser through WebKitWebDriver, on an Xvfb display of its own). In each:
the program starts, two screens are nivoru-replay's PNG pixel for pixel, the keyboard's keys
(arrows, ENTER, letters) drive it, and the screen fits windows of two sizes, clear of the
tool strip.

Usage: web_engines_test.py NATIVE_BUILD_DIR SITE_DIR [unittest arguments]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import marionette  # noqa: E402

BUILD = SITE = None
MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'
WEBKIT_DRIVER = '/usr/bin/WebKitWebDriver'

# The replay's key names as WebDriver's key codes.
KEY_CODES = {'ENTER': '\ue007', 'ESC': '\ue00c', 'UP': '\ue013', 'DOWN': '\ue015',
             'LEFT': '\ue012', 'RIGHT': '\ue014', 'BACKSPACE': '\ue003'}

FIT_JS = '''
return new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(() => {
  const box = e => { const r = e.getBoundingClientRect();
    return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
            height: r.height}; };
  resolve({screen: box(document.getElementById('screen')),
           stage: box(document.getElementById('stage')),
           tools: [...document.querySelectorAll('#tools button')].map(box),
           viewport: [innerWidth, innerHeight]});
})));'''


class SeleniumKeys:
    """A Selenium driver with the Marionette driver's press_keys."""

    def __init__(self, driver):
        self.driver = driver

    def __getattr__(self, name):
        return getattr(self.driver, name)

    def press_keys(self, keys):
        browser.ActionChains(self.driver).send_keys(*keys).perform()


class Xvfb:
    """An X display of its own, on the first free number."""

    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ['Xvfb', '-displayfd', str(write), '-screen', '0', '1600x1200x24', '-nolisten',
             'tcp'], pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.display = ':' + f.readline().strip()

    def close(self):
        self.process.terminate()
        self.process.wait()


def start_webkit():
    from selenium import webdriver
    display = Xvfb()
    os.environ['DISPLAY'] = display.display
    options = webdriver.WebKitGTKOptions()
    options.binary_location = MINIBROWSER
    options.add_argument('--automation')
    try:
        driver = webdriver.WebKitGTK(executable_path=WEBKIT_DRIVER, options=options)
    except BaseException:
        display.close()
        raise
    driver.display = display
    return SeleniumKeys(driver)


def quit_webkit(driver):
    driver.quit()
    driver.display.close()


class EngineTests:
    """The same checks for each engine; a subclass says how to start and end it."""

    @classmethod
    def setUpClass(cls):
        cls.out = tempfile.mkdtemp(prefix='nivoru-web-engines-test-')
        cls.server = browser.SiteServer(SITE)
        try:
            cls.driver = cls.start()
        except BaseException:
            cls.server.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.end(cls.driver)
        cls.server.close()
        if not any(name.endswith('-canvas.png') for name in os.listdir(cls.out)):
            shutil.rmtree(cls.out, ignore_errors=True)

    def press(self, steps):
        keys = []
        for step in steps:
            keys += [KEY_CODES[step]] if step in KEY_CODES else list(step)
        self.driver.press_keys(keys)
        browser.wait_settled(self.driver)

    def assertCanvasIsReplay(self, steps, name):
        expected = browser.replay_rgb(BUILD, self.out, steps)
        actual = browser.canvas_rgb(self.driver)
        if actual != expected:
            prefix = os.path.join(self.out, self.engine + '-' + name)
            browser.write_png_rgb(prefix + '-canvas.png', actual)
            browser.write_png_rgb(prefix + '-replay.png', expected)
            self.fail('%s in %s: the canvas is not the replay of %s (%s)' % (
                name, self.engine, steps, self.out))

    def test_starts_draws_two_screens_and_takes_keys(self):
        browser.open_page(self.driver, self.server.url)
        self.assertEqual(self.driver.title, 'OPCIONES – Nivoru')
        self.assertCanvasIsReplay([], 'main-menu')
        # Ejemplos, amo, Tema de presente, a page on and back to the first one.
        steps = ['ENTER', 'ENTER', 'ENTER', 'RIGHT', 'RIGHT', 'LEFT']
        self.press(steps)
        self.assertCanvasIsReplay(steps, 'present-table')
        # Back on the verb's menu, Escribir un verbo: typed letters, and one taken back.
        more = ['ENTER', '6', 'laudox', 'BACKSPACE']
        self.press(more)
        self.assertCanvasIsReplay(steps + more, 'typed')

    def test_the_screen_fits_the_window(self):
        for width, height in ((1200, 800), (700, 900)):
            with self.subTest(width=width, height=height):
                self.driver.set_window_size(width, height)
                browser.open_page(self.driver, self.server.url)
                m = self.driver.execute_script(FIT_JS)
                screen, stage = m['screen'], m['stage']
                view_width, view_height = m['viewport']
                self.assertGreaterEqual(screen['left'], -0.01)
                self.assertGreaterEqual(screen['top'], -0.01)
                self.assertLessEqual(screen['right'], view_width + 0.01)
                self.assertLessEqual(screen['bottom'], view_height + 0.01)
                self.assertAlmostEqual(screen['width'] / screen['height'], 4 / 3, delta=0.02)
                fill = max(screen['width'] / stage['width'], screen['height'] / stage['height'])
                self.assertGreaterEqual(fill, 0.85)
                for tool in m['tools']:
                    self.assertTrue(tool['right'] <= screen['left'] + 0.01 or
                                    tool['left'] >= screen['right'] - 0.01 or
                                    tool['bottom'] <= screen['top'] + 0.01 or
                                    tool['top'] >= screen['bottom'] - 0.01,
                                    'a tool button covers the screen')


@unittest.skipUnless(os.path.exists(marionette.FIREFOX), 'no Firefox ESR')
class InFirefox(EngineTests, unittest.TestCase):
    engine = 'firefox'

    @staticmethod
    def start():
        return marionette.Firefox()

    @staticmethod
    def end(driver):
        driver.quit()


@unittest.skipUnless(os.path.exists(MINIBROWSER) and os.path.exists(WEBKIT_DRIVER) and
                     shutil.which('Xvfb'), 'no WebKitGTK driver or no Xvfb')
class InWebKit(EngineTests, unittest.TestCase):
    engine = 'webkit'

    @staticmethod
    def start():
        return start_webkit()

    @staticmethod
    def end(driver):
        quit_webkit(driver)


if __name__ == '__main__':
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    BUILD, SITE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
