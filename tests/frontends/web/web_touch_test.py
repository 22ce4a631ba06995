#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""The page on phones, tablets and desktops in headless Chromium: the screen fits every
viewport, device pixel ratio, zoom and orientation; the key bar and swipes drive the program
by touch alone (touch events, no key events) and by mouse; the system keyboard types; a link
opens the program on a verb. Every frame is compared with nivoru-replay's PNG.

Usage: web_touch_test.py NATIVE_BUILD_DIR SITE_DIR [unittest arguments]
"""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

BUILD = SITE = None
OUT = None
page = server = driver = None

# name, CSS width, height, device pixels per CSS pixel, a touch screen
PHONES_AND_TABLETS = [
    ('phone portrait', 390, 844, 3, True),
    ('phone landscape', 844, 390, 3, True),
    ('android phone', 412, 915, 2.625, True),
    ('tablet', 768, 1024, 2, True),
]
DESKTOPS = [
    ('laptop', 1366, 657, 1, False),
    ('full hd', 1920, 947, 1, False),
    ('system scaling 125 %', 1536, 730, 1.25, False),
    ('system scaling 150 %', 1280, 593, 1.5, False),
]
# Browser zoom shrinks the viewport in CSS pixels and raises the device pixel ratio alike.
for zoom in (1.1, 1.25):
    DESKTOPS.append(('browser zoom %d %%' % round(zoom * 100), round(1366 / zoom),
                     round(657 / zoom), zoom, False))

# The screen, its stage (the space the page leaves it), the key bar and its keys, the
# viewport and the document's size, measured after the next frame is laid out.
MEASURE_JS = '''
return new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(() => {
  const box = element => {
    const r = element.getBoundingClientRect();
    return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
            height: r.height};
  };
  const bar = document.getElementById('keybar');
  resolve({
    screen: box(document.getElementById('screen')),
    stage: box(document.getElementById('stage')),
    bar: box(bar),
    barShown: getComputedStyle(bar).display !== 'none',
    keys: [...bar.querySelectorAll('.key')].map(box),
    toggle: box(document.getElementById('keys-toggle')),
    tools: box(document.getElementById('tools')),
    viewport: {width: innerWidth, height: innerHeight},
    documentSize: {width: document.documentElement.scrollWidth,
                   height: document.documentElement.scrollHeight},
    ratio: devicePixelRatio,
    rendering: getComputedStyle(document.getElementById('screen')).imageRendering,
  });
})));'''


def setUpModule():
    global page, server, driver, OUT
    page = browser.SharedPage(BUILD, SITE, 'nivoru-web-touch-test-')
    server, driver, OUT = page.server, page.driver, page.out


def tearDownModule():
    page.close()


def emulate(width, height, ratio, touch):
    driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
        'width': width, 'height': height, 'deviceScaleFactor': ratio, 'mobile': touch})
    driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {
        'enabled': touch, 'maxTouchPoints': 5 if touch else 1})


def open_fresh(fragment=''):
    """The page as a first visit opens it: no choice of the key bar kept from before."""
    driver.get(server.url + 'index.html?blank')
    driver.execute_script('localStorage.clear()')
    browser.open_page(driver, server.url + fragment)
    # Nothing below may reach the program as a key event.
    driver.execute_script('''
        window.keyEventsSeen = 0;
        for (const kind of ['keydown', 'keypress', 'keyup']) {
          window.addEventListener(kind, () => { window.keyEventsSeen += 1; }, true);
        }''')


def touch(kind, points):
    driver.execute_cdp_cmd('Input.dispatchTouchEvent', {
        'type': kind, 'touchPoints': [{'x': x, 'y': y} for x, y in points]})


def centre_of(selector):
    return driver.execute_script('''
        const r = document.querySelector(arguments[0]).getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];''', selector)


def tap(selector):
    x, y = centre_of(selector)
    touch('touchStart', [(x, y)])
    touch('touchEnd', [])
    browser.wait_settled(driver)


def swipe(dx, dy):
    x, y = centre_of('#screen')
    touch('touchStart', [(x, y)])
    for step in range(1, 5):
        touch('touchMove', [(x + dx * step / 4, y + dy * step / 4)])
    touch('touchEnd', [])
    browser.wait_settled(driver)


def key(area):
    return '#keybar [data-key="%s"]' % area


class PageTest(unittest.TestCase):
    def tearDown(self):
        errors = [entry for entry in driver.get_log('browser')
                  if entry['level'] in ('SEVERE', 'WARNING')]
        self.assertEqual(errors, [], 'errors or warnings in the browser console')

    def assertCanvasIsReplay(self, steps, name):
        expected = page.replay_rgb(steps)
        actual = browser.canvas_rgb(driver)
        if actual != expected:
            browser.write_png_rgb(os.path.join(OUT, name + '-canvas.png'), actual)
            browser.write_png_rgb(os.path.join(OUT, name + '-replay.png'), expected)
            differing = sum(1 for i in range(0, len(expected), 3)
                            if actual[i:i + 3] != expected[i:i + 3])
            self.fail('%s: %d pixels differ from the replay of %s; both frames are in %s' % (
                name, differing, steps, OUT))


class ScreenFits(PageTest):
    def check_fits(self, name, width, height, ratio, touch_screen):
        m = driver.execute_script(MEASURE_JS)
        screen, stage, viewport = m['screen'], m['stage'], m['viewport']
        self.assertEqual((viewport['width'], viewport['height']), (width, height))
        self.assertAlmostEqual(m['ratio'], ratio, delta=1e-6)
        # Whole and in view, 4:3, and nothing to scroll.
        self.assertGreaterEqual(screen['left'], 0)
        self.assertGreaterEqual(screen['top'], 0)
        self.assertLessEqual(screen['right'], width + 0.01)
        self.assertLessEqual(screen['bottom'], height + 0.01)
        self.assertAlmostEqual(screen['width'] / screen['height'], 4 / 3,
                               delta=1.5 / screen['height'])
        self.assertLessEqual(m['documentSize']['width'], width)
        self.assertLessEqual(m['documentSize']['height'], height)
        self.assertEqual(m['rendering'], 'pixelated')
        # At least 90 % of the limiting dimension of the space left for it.
        fill = max(screen['width'] / stage['width'], screen['height'] / stage['height'])
        self.assertGreaterEqual(fill, 0.9)
        # A whole number of device pixels per screen pixel wherever that fills it that well.
        largest = min(stage['width'] * ratio / 640, stage['height'] * ratio / 480)
        whole = int(largest + 1e-6)
        if whole >= 1 and whole >= 0.9 * largest:
            self.assertAlmostEqual(screen['width'] * ratio, 640 * whole, delta=0.1)
        # The key bar: shown on a touch screen, keys a finger hits, all in view beside or
        # below the screen and clear of it.
        self.assertEqual(m['barShown'], touch_screen)
        if touch_screen:
            bar = m['bar']
            self.assertGreaterEqual(bar['left'], 0)
            self.assertGreaterEqual(bar['top'], 0)
            self.assertLessEqual(bar['right'], width + 0.01)
            self.assertLessEqual(bar['bottom'], height + 0.01)
            if width < height:
                self.assertGreaterEqual(bar['top'], screen['bottom'] - 0.01)
            else:
                self.assertGreaterEqual(bar['left'], screen['right'] - 0.01)
            self.assertEqual(len(m['keys']), 8)
            for k in m['keys']:
                self.assertGreaterEqual(k['width'], 44)
                self.assertGreaterEqual(k['height'], 44)
        for corner, what in (('toggle', 'the button that shows the key bar'),
                             ('tools', 'Texto and Copiar')):
            box = m[corner]
            self.assertTrue(box['right'] <= screen['left'] + 0.01 or
                            box['left'] >= screen['right'] - 0.01 or
                            box['bottom'] <= screen['top'] + 0.01 or
                            box['top'] >= screen['bottom'] - 0.01,
                            f'{what} cover the screen')
        # Scrolling does nothing.
        driver.execute_script('window.scrollTo(0, 10000); document.body.scrollTop = 10000;')
        self.assertEqual(driver.execute_script(
            'return [window.scrollY, document.body.scrollTop, '
            'document.documentElement.scrollTop]'), [0, 0, 0])
        return fill

    def test_screen_fits_every_device_and_follows_changes(self):
        try:
            for group in (PHONES_AND_TABLETS, DESKTOPS):
                # The page is opened once per group; every further size is a change of the
                # open page (a turned phone, a resized window, a zoom).
                _, width, height, ratio, touch_screen = group[0]
                emulate(width, height, ratio, touch_screen)
                open_fresh()
                for name, width, height, ratio, touch_screen in group + group[:1]:
                    with self.subTest(name):
                        emulate(width, height, ratio, touch_screen)
                        self.check_fits(name, width, height, ratio, touch_screen)
            # A desktop with the key bar shown by its button, and a phone with it hidden.
            for name, width, height, ratio, touch_screen in (DESKTOPS[0], PHONES_AND_TABLETS[1]):
                with self.subTest(name + ', key bar toggled'):
                    emulate(width, height, ratio, touch_screen)
                    open_fresh()
                    driver.find_element('id', 'keys-toggle').click()
                    self.check_fits(name, width, height, ratio, not touch_screen)
        finally:
            driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
            driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})


    def test_screen_fits_after_a_change_on_the_ended_page(self):
        try:
            emulate(1366, 657, 1, False)
            open_fresh()
            browser.send_script(driver, ['ESC'])
            self.assertTrue(driver.find_element('id', 'ended').is_displayed())
            emulate(1920, 947, 1, False)
            browser.send_script(driver, ['ENTER'])
            self.check_fits('full hd', 1920, 947, 1, False)
            self.assertCanvasIsReplay([], 'fits-after-ended')
        finally:
            driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})


class ByTouch(PageTest):
    def setUp(self):
        emulate(390, 844, 3, True)
        open_fresh()

    @classmethod
    def tearDownClass(cls):
        driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
        driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})

    def test_menus_by_touch_alone(self):
        # Ejemplos, amo, Tema de presente, two tenses on (a tap and a swipe), back with
        # ENTER, down to Perfecto (a swipe) and into it.
        tap(key('enter'))
        tap(key('enter'))
        tap(key('enter'))
        tap(key('right'))
        # The finger moving left brings the next page, as on any phone.
        swipe(-120, 10)
        self.assertCanvasIsReplay(['ENTER', 'ENTER', 'ENTER', 'RIGHT', 'RIGHT'], 'two-tenses-on')
        tap(key('enter'))
        swipe(-5, 100)
        tap(key('enter'))
        steps = ['ENTER', 'ENTER', 'ENTER', 'RIGHT', 'RIGHT', 'ENTER', 'DOWN', 'ENTER']
        self.assertCanvasIsReplay(steps, 'perfect-by-touch')
        self.assertEqual(driver.execute_script('return window.keyEventsSeen'), 0)
        self.assertEqual(browser.page_state(driver, 'page.keyEvents'), len(steps))
        # Taps never bring up the system keyboard: the text field never had the focus.
        self.assertNotEqual(driver.execute_script('return document.activeElement.id'),
                            'keyboard')
        # A tap on the screen, a short drag and the other swipes.
        x, y = centre_of('#screen')
        touch('touchStart', [(x, y)])
        touch('touchEnd', [])
        swipe(10, 12)
        browser.wait_settled(driver)
        self.assertEqual(browser.page_state(driver, 'page.keyEvents'), len(steps))
        swipe(100, 0)
        swipe(0, -100)
        self.assertCanvasIsReplay(steps + ['LEFT', 'UP'], 'swipes-right-up')
        swipe(-100, 0)
        self.assertCanvasIsReplay(steps + ['LEFT', 'UP', 'RIGHT'], 'swipe-left')

    def test_every_key_of_the_bar(self):
        for area in ('down', 'down', 'up', 'enter', 'esc'):
            tap(key(area))
        tap(key('down'))
        tap(key('enter'))
        for area in ('left', 'right', 'erase', 'erase', 'enter'):
            tap(key(area))
        self.assertCanvasIsReplay(['DOWN', 'DOWN', 'UP', 'ENTER', 'ESC', 'DOWN', 'ENTER',
                                   'LEFT', 'RIGHT', 'BACKSPACE', 'BACKSPACE', 'ENTER'],
                                  'every-key')
        self.assertEqual(driver.execute_script('return window.keyEventsSeen'), 0)

    def test_bar_keys_where_each_changes_the_screen(self):
        # Each key checked where it shows: a key that sent another, or nothing, fails at once.
        steps = []

        def tap_and_check(area, step, name):
            tap(key(area))
            steps.append(step)
            self.assertCanvasIsReplay(steps, name)

        # ESC on the examples menu goes to amo's menu; ENTER into the present table, whose
        # pages → and ← turn (← from the first page wraps to the last tense).
        tap_and_check('enter', 'ENTER', 'keys-examples')
        tap_and_check('esc', 'ESC', 'keys-esc-to-verb-menu')
        tap_and_check('enter', 'ENTER', 'keys-present-table')
        tap_and_check('right', 'RIGHT', 'keys-right')
        tap_and_check('right', 'RIGHT', 'keys-right-again')
        tap_and_check('left', 'LEFT', 'keys-left')
        tap_and_check('left', 'LEFT', 'keys-left-again')
        tap_and_check('left', 'LEFT', 'keys-left-wraps')
        # Back to amo's menu, down to "Escribir un verbo" and into it: ⌫ takes back the last
        # letter typed.
        tap_and_check('enter', 'ENTER', 'keys-verb-menu')
        for _ in range(5):
            tap_and_check('down', 'DOWN', 'keys-down')
        tap_and_check('enter', 'ENTER', 'keys-verb-entry')
        tap(key('type'))
        driver.execute_cdp_cmd('Input.insertText', {'text': 'amo'})
        browser.wait_settled(driver)
        tap(key('type'))  # the system keyboard away again
        steps.append('amo')
        self.assertCanvasIsReplay(steps, 'keys-typed')
        tap_and_check('erase', 'BACKSPACE', 'keys-erase')
        tap_and_check('erase', 'BACKSPACE', 'keys-erase-again')
        self.assertEqual(driver.execute_script('return window.keyEventsSeen'), 0)

    def test_bar_esc_on_the_main_menu_ends_and_enter_starts_again(self):
        # The program ends as on "Salir": the page that says so stands in for the screen.
        self.assertFalse(driver.find_element('id', 'ended').is_displayed())
        tap(key('esc'))
        ended = driver.find_element('id', 'ended')
        self.assertTrue(ended.is_displayed())
        self.assertIn('Nivoru ha terminado.', ended.text)
        self.assertFalse(driver.find_element('id', 'screen').is_displayed())
        tap(key('enter'))
        self.assertFalse(driver.find_element('id', 'ended').is_displayed())
        self.assertCanvasIsReplay([], 'keys-started-again')
        self.assertEqual(driver.execute_script('return window.keyEventsSeen'), 0)

    def test_verb_typed_on_the_system_keyboard(self):
        tap(key('down'))
        tap(key('enter'))
        tap(key('type'))
        # The text field has the focus, taken inside the tap: the system keyboard comes up.
        self.assertEqual(driver.execute_script('return document.activeElement.id'), 'keyboard')
        self.assertEqual(driver.find_element('css selector', key('type'))
                         .get_attribute('aria-pressed'), 'true')
        # What a system keyboard sends: committed text, and an accent composed first.
        for text in ('cap', 'i'):
            driver.execute_cdp_cmd('Input.insertText', {'text': text})
        driver.execute_cdp_cmd('Input.imeSetComposition',
                               {'text': 'ó', 'selectionStart': 1, 'selectionEnd': 1})
        driver.execute_cdp_cmd('Input.insertText', {'text': 'ó'})
        browser.wait_settled(driver)
        tap(key('erase'))
        driver.execute_cdp_cmd('Input.insertText', {'text': 'o'})
        browser.wait_settled(driver)
        tap(key('enter'))
        # The class question is a menu: nothing to type, and the system keyboard goes away.
        self.assertNotEqual(driver.execute_script('return document.activeElement.id'),
                            'keyboard')
        tap(key('enter'))
        tap(key('type'))
        # A word still being composed (a phone keyboard's suggestions) is handed over before
        # the bar's key, and the system keyboard stays up.
        driver.execute_cdp_cmd('Input.imeSetComposition',
                               {'text': 'cepi', 'selectionStart': 4, 'selectionEnd': 4})
        tap(key('enter'))
        self.assertEqual(driver.execute_script('return document.activeElement.id'), 'keyboard')
        self.assertEqual(driver.find_element('css selector', key('type'))
                         .get_attribute('aria-pressed'), 'true')
        steps = ['DOWN', 'ENTER', 'capió', 'BACKSPACE', 'o', 'ENTER', 'ENTER', 'cepi', 'ENTER']
        self.assertCanvasIsReplay(steps, 'system-keyboard')
        # The same key again puts the system keyboard away.
        tap(key('type'))
        self.assertNotEqual(driver.execute_script('return document.activeElement.id'),
                            'keyboard')
        self.assertEqual(driver.execute_script('return window.keyEventsSeen'), 0)

    def test_held_arrow_repeats_until_released(self):
        x, y = centre_of(key('down'))
        touch('touchStart', [(x, y)])
        time.sleep(0.05)
        self.assertIn('down', driver.find_element('css selector', key('down'))
                      .get_attribute('class').split())
        time.sleep(0.9)
        touch('touchEnd', [])
        browser.wait_settled(driver)
        held = browser.page_state(driver, 'page.keyEvents')
        self.assertGreater(held, 3)
        # Released: no more keys, and the press shown no longer.
        time.sleep(0.5)
        self.assertEqual(browser.page_state(driver, 'page.keyEvents'), held)
        self.assertNotIn('down', driver.find_element('css selector', key('down'))
                         .get_attribute('class').split())
        self.assertCanvasIsReplay(['DOWN'] * held, 'held-down')
        # ENTER and ESC do not repeat.
        x, y = centre_of(key('esc'))
        touch('touchStart', [(x, y)])
        time.sleep(0.7)
        touch('touchEnd', [])
        browser.wait_settled(driver)
        self.assertEqual(browser.page_state(driver, 'page.keyEvents'), held + 1)


    def test_idle_after_touch_runs_nothing(self):
        # Every timer and animation frame the page asks for, from before its first script.
        script = driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': '''
            window.pageTimers = {pending: new Set(), asked: 0};
            for (const [set, clear, repeats] of [['setTimeout', 'clearTimeout', false],
                                                 ['setInterval', 'clearInterval', true]]) {
              const originalSet = window[set];
              const originalClear = window[clear];
              window[set] = function (callback, delay, ...rest) {
                pageTimers.asked += 1;
                const id = originalSet.call(window, function () {
                  if (!repeats) pageTimers.pending.delete(id);
                  return callback.apply(this, arguments);
                }, delay, ...rest);
                pageTimers.pending.add(id);
                return id;
              };
              window[clear] = function (id) {
                pageTimers.pending.delete(id);
                return originalClear.call(window, id);
              };
            }
            const originalFrame = window.requestAnimationFrame;
            window.requestAnimationFrame = function () {
              pageTimers.asked += 1;
              return originalFrame.apply(window, arguments);
            };'''})
        try:
            open_fresh()
            tap(key('down'))
            swipe(0, 100)
            x, y = centre_of(key('up'))
            touch('touchStart', [(x, y)])
            time.sleep(0.6)
            touch('touchEnd', [])
            browser.wait_settled(driver)
            time.sleep(0.3)
            state = driver.execute_script('return [pageTimers.pending.size, pageTimers.asked]')
            self.assertGreater(state[1], 0)  # the counting sees the page's own timers
            self.assertEqual(state[0], 0, 'timers still pending after the release')
            time.sleep(1.5)
            self.assertEqual(driver.execute_script(
                'return [pageTimers.pending.size, pageTimers.asked]'), state)
        finally:
            driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument',
                                   {'identifier': script['identifier']})


class ByMouse(PageTest):
    def test_mouse_clicks_on_the_bar_and_the_keyboard_still_types(self):
        emulate(1366, 657, 1, False)
        open_fresh()
        self.assertFalse(driver.find_element('id', 'keybar').is_displayed())
        driver.find_element('id', 'keys-toggle').click()
        self.assertTrue(driver.find_element('id', 'keybar').is_displayed())
        for area in ('down', 'enter', 'type'):
            driver.find_element('css selector', key(area)).click()
        browser.wait_settled(driver)
        self.assertEqual(driver.execute_script('return document.activeElement.id'), 'keyboard')
        browser.send_script(driver, ['amo'])
        self.assertCanvasIsReplay(['DOWN', 'ENTER', 'amo'], 'mouse-and-keyboard')
        # The choice stays for the next visit.
        browser.open_page(driver, server.url)
        self.assertTrue(driver.find_element('id', 'keybar').is_displayed())
        driver.find_element('id', 'keys-toggle').click()
        self.assertFalse(driver.find_element('id', 'keybar').is_displayed())
        driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})


class VerbLink(PageTest):
    def address_fragment(self):
        return driver.execute_script('return location.hash')

    def problem(self):
        line = driver.find_element('id', 'link-problem')
        return line.text if line.is_displayed() else None

    def test_link_opens_the_verb_as_if_typed(self):
        cases = [
            ('#verbo=capio,cepi,captum&conjugacion=3m',
             ['DOWN', 'ENTER', 'capio', 'ENTER', 'ENTER', 'cepi', 'ENTER', 'captum', 'ENTER'],
             '#ejemplo=capio'),
            ('#ejemplo=amo', ['ENTER', 'ENTER'], '#ejemplo=amo'),
            # Accents do not count, as in nivoru-forms: laudó is laudo.
            ('#verbo=laud%C3%B3,laudavi&conjugacion=1',
             ['2', 'laudo', 'ENTER', 'ENTER', 'laudavi', 'ENTER', 'ENTER'],
             '#verbo=laudo,laudavi&conjugacion=1'),
            ('#verbo=utor,usus&conjugacion=3', ['2', 'utor', 'ENTER', '2', 'usus', 'ENTER'],
             '#verbo=utor,usus&conjugacion=3'),
        ]
        for fragment, steps, kept in cases:
            with self.subTest(fragment):
                open_fresh(fragment)
                self.assertCanvasIsReplay(steps, 'link')
                self.assertIsNone(self.problem())
                self.assertEqual(self.address_fragment(), kept)
                # No key of the person's counts for the link.
                self.assertEqual(browser.page_state(driver, 'page.keyEvents'), 0)

    def test_address_follows_the_verb_and_brings_it_back(self):
        open_fresh('#ejemplo=amo')
        browser.send_script(driver, ['5', '5'])  # Ejemplos, audio
        self.assertEqual(self.address_fragment(), '#ejemplo=audio')
        browser.send_script(driver, ['6', 'sequor', 'ENTER', '2', 'secutus', 'ENTER'])
        self.assertEqual(self.address_fragment(), '#ejemplo=sequor')
        browser.send_script(driver, ['6', 'vereor', 'ENTER', 'veritus', 'ENTER'])
        self.assertEqual(self.address_fragment(), '#verbo=vereor,veritus')
        typed = ['2', 'vereor', 'ENTER', 'veritus', 'ENTER']
        # A reload comes back with the verb.
        driver.refresh()
        browser.wait_settled(driver)
        self.assertCanvasIsReplay(typed, 'reloaded')
        # So does starting again once the program has ended.
        browser.send_script(driver, ['ESC'])
        self.assertTrue(driver.find_element('id', 'ended').is_displayed())
        browser.send_script(driver, ['ENTER'])
        self.assertCanvasIsReplay(typed, 'started-again')
        # A link typed into the address of the open page opens its verb.
        driver.execute_script("location.hash = 'ejemplo=duco'")
        browser.WebDriverWait(driver, 20).until(
            lambda d: browser.page_state(d, 'page.frames > 0 && page.settled '
                                            '&& location.hash === "#ejemplo=duco"'))
        self.assertCanvasIsReplay(['1', '3'], 'hash-changed')
        # No verb, no fragment.
        browser.send_script(driver, ['6', 'ENTER', 'ENTER', 'ENTER'])
        self.assertEqual(self.address_fragment(), '')

    def test_broken_link_starts_normally_and_says_why(self):
        cases = [
            ('#verbo=capio,cepi,captum',
             'Enlace no válido: falta la conjugación de «capio» (conjugacion=3m o '
             'conjugacion=4).'),
            ('#ejemplo=amas', 'Enlace no válido: «amas» no es uno de los ejemplos.'),
            ('#verbo=am%ZZo&conjugacion=1', 'Enlace no válido: «am%ZZo» no está bien escrito.'),
            ('#hola', 'Enlace no válido: «hola» no es verbo, ejemplo, conjugacion ni pantalla.'),
        ]
        for fragment, problem in cases:
            with self.subTest(fragment):
                emulate(390, 844, 3, True)
                open_fresh(fragment)
                self.assertCanvasIsReplay([], 'broken-link')
                self.assertEqual(self.problem(), problem)
                # The link stays in the address, to be put right there.
                self.assertEqual(self.address_fragment(), fragment)
                # In one line, and the screen still fits beside it.
                height = driver.execute_script(
                    'return document.getElementById("link-problem").getBoundingClientRect()'
                    '.height')
                self.assertLess(height, 3 * 20)
                m = driver.execute_script(MEASURE_JS)
                self.assertLessEqual(m['screen']['bottom'], m['viewport']['height'])
                self.assertLessEqual(m['documentSize']['height'], m['viewport']['height'])
                # The program runs as usual; a new start no longer says it.
                tap(key('esc'))
                tap(key('enter'))
                self.assertIsNone(self.problem())
                self.assertCanvasIsReplay([], 'broken-link-started-again')
        driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
        driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})


if __name__ == '__main__':
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    BUILD, SITE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
