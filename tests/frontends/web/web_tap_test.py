#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Touch on the screen itself, in headless Chromium with touch events only: a tap on a menu
item chooses it on every menu (the main menu, the examples, the class question, the
configuration's numbered lines), a tap on a table page's left or right third turns it, a swipe
follows the finger; only the click of the same tap on the key bar is swallowed; a word being
composed by a phone's keyboard is typed as it stands and said, and the system keyboard goes
once nothing is asked. Every frame is compared with nivoru-replay's PNG.

Usage: web_tap_test.py NATIVE_BUILD_DIR SITE_DIR [unittest arguments]
"""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

BUILD = SITE = None
page = server = driver = None


def setUpModule():
    global page, server, driver
    page = browser.SharedPage(BUILD, SITE, 'nivoru-web-tap-test-')
    server, driver = page.server, page.driver


def tearDownModule():
    page.close()


def touch(kind, points):
    driver.execute_cdp_cmd('Input.dispatchTouchEvent', {
        'type': kind, 'touchPoints': [{'x': x, 'y': y} for x, y in points]})


def screen_box():
    return driver.execute_script('''
        const r = document.getElementById('screen').getBoundingClientRect();
        return [r.left, r.top, r.width, r.height];''')


def cell_point(row, column):
    """The middle of a cell of the screen (1-based row and column), in CSS pixels."""
    left, top, width, height = screen_box()
    return left + (column - 0.5) * width / 80, top + (row - 0.5) * height / 30


def tap_at(x, y):
    touch('touchStart', [(x, y)])
    touch('touchEnd', [])
    browser.wait_settled(driver)


def tap_cell(row, column):
    tap_at(*cell_point(row, column))


def tap(selector):
    x, y = driver.execute_script('''
        const r = document.querySelector(arguments[0]).getBoundingClientRect();
        return [r.left + r.width / 2, r.top + r.height / 2];''', selector)
    tap_at(x, y)


def swipe(dx, dy):
    x, y = cell_point(15, 40)
    touch('touchStart', [(x, y)])
    for step in range(1, 5):
        touch('touchMove', [(x + dx * step / 4, y + dy * step / 4)])
    touch('touchEnd', [])
    browser.wait_settled(driver)


def key(area):
    return '#keybar [data-key="%s"]' % area


def live_region():
    return driver.execute_script('return document.getElementById("announce").textContent').strip()


class Taps(unittest.TestCase):
    def setUp(self):
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': 390, 'height': 844, 'deviceScaleFactor': 3, 'mobile': True})
        driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {
            'enabled': True, 'maxTouchPoints': 5})
        driver.get(server.url + 'index.html?blank')
        driver.execute_script('localStorage.clear()')
        browser.open_page(driver, server.url)

    def tearDown(self):
        errors = [entry for entry in driver.get_log('browser')
                  if entry['level'] in ('SEVERE', 'WARNING')]
        self.assertEqual(errors, [], 'errors or warnings in the browser console')

    @classmethod
    def tearDownClass(cls):
        driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
        driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})

    def assertCanvasIsReplay(self, steps, name):
        expected = page.replay_rgb(steps)
        actual = browser.canvas_rgb(driver)
        if actual != expected:
            browser.write_png_rgb(os.path.join(page.out, name + '-canvas.png'), actual)
            browser.write_png_rgb(os.path.join(page.out, name + '-replay.png'), expected)
            self.fail('%s: the canvas is not the replay of %s; both frames are in %s' % (
                name, steps, page.out))

    def marked_row(self):
        """The screen row (1-based) of the highlighted item, as the mirror marks it."""
        return driver.execute_script(
            "const rows = [...document.querySelectorAll('#mirror > div')];"
            "return rows.findIndex(r => r.getAttribute('aria-current') === 'true') + 1;")

    def test_a_tap_on_an_item_chooses_it_on_every_menu(self):
        steps = []

        def tap_item(row, column, name):
            # The keys of moving there and ENTER, from the item highlighted now.
            marked = self.marked_row()
            self.assertGreater(marked, 0)
            tap_cell(row, column)
            steps.extend(['DOWN' if row > marked else 'UP'] * abs(row - marked) + ['ENTER'])
            self.assertCanvasIsReplay(steps, 'tap-' + name)

        def typed(keys):
            browser.send_script(driver, keys)
            steps.extend(keys)

        # The main menu's items are rows 13 to 18: Escribir un verbo, near its right edge.
        tap_item(14, 50, 'main-menu')
        # The class question of capio: its second item (4ª).
        typed(['capio', 'ENTER'])
        tap_item(self.marked_row() + 1, 40, 'class-question')
        typed(['cepi', 'ENTER', 'captum', 'ENTER'])
        # The verb's menu (rows 11 to 20): Perfecto, then back, then Configuración.
        tap_item(12, 30, 'perfect')
        typed(['ENTER'])
        tap_item(18, 30, 'configuration')
        # The configuration's numbered lines choose by their digit, wherever tapped on them.
        for row, column, digit in ((13, 10, '2'), (12, 60, '1'), (13, 40, '2')):
            tap_cell(row, column)
            steps.append(digit)
            self.assertCanvasIsReplay(steps, 'configuration-' + digit)
        # Back on the verb's menu: Ejemplos (row 15), then the last example, gaudeo (row 19).
        typed(['ENTER'])
        tap_item(15, 40, 'examples')
        tap_item(19, 25, 'last-example')

    def test_taps_off_the_items_do_nothing(self):
        # The title, the menu's heading, beside its items, under them, its key help.
        for row, column in ((1, 40), (11, 40), (13, 5), (13, 60), (20, 40), (29, 70)):
            tap_cell(row, column)
        self.assertEqual(browser.page_state(driver, 'page.keyEvents'), 0)
        self.assertCanvasIsReplay([], 'taps-off-items')

    def test_a_tap_on_a_third_of_a_table_turns_its_page(self):
        browser.send_script(driver, ['ENTER', 'ENTER', 'ENTER'])
        steps = ['ENTER', 'ENTER', 'ENTER']
        # Thirds of 27, 26 and 27 columns: 1-27, 28-53, 54-80.
        for column, step in ((70, 'RIGHT'), (80, 'RIGHT'), (1, 'LEFT'), (27, 'LEFT'),
                             (28, None), (40, None), (53, None), (54, 'RIGHT')):
            tap_cell(12, column)
            if step:
                steps.append(step)
            self.assertCanvasIsReplay(steps, 'third-%d' % column)
        # The perfect's panel changes its gender the same way.
        browser.send_script(driver, ['ENTER', '2'])
        tap_cell(20, 78)
        self.assertCanvasIsReplay(steps + ['ENTER', '2', 'RIGHT'], 'panel-third')

    def test_a_swipe_follows_the_finger(self):
        browser.send_script(driver, ['ENTER', 'ENTER', 'ENTER'])
        swipe(-150, 8)   # finger to the left: the next page
        self.assertCanvasIsReplay(['ENTER', 'ENTER', 'ENTER', 'RIGHT'], 'swipe-left')
        swipe(150, -8)   # to the right: the page before
        swipe(150, 0)
        self.assertCanvasIsReplay(['ENTER', 'ENTER', 'ENTER', 'RIGHT', 'LEFT', 'LEFT'],
                                  'swipe-right')

    def test_only_the_click_of_the_same_tap_is_swallowed(self):
        # ESC ends the program under the finger: the tap's click does not reach the button
        # that comes up, but the person's own tap on it a moment later does.
        tap(key('esc'))
        self.assertTrue(driver.find_element('id', 'ended').is_displayed())
        time.sleep(0.2)
        tap('#restart')
        self.assertFalse(driver.find_element('id', 'ended').is_displayed())
        self.assertCanvasIsReplay([], 'started-again')
        # Texto, tapped just after a key, opens at once.
        tap(key('down'))
        tap('#show-text')
        self.assertTrue(driver.find_element('id', 'text').is_displayed())
        tap('#show-text')
        self.assertFalse(driver.find_element('id', 'text').is_displayed())

    def test_a_word_being_composed_shows_and_is_said_as_it_stands(self):
        browser.send_script(driver, ['DOWN', 'ENTER'])
        tap(key('type'))
        self.assertEqual(driver.execute_script('return document.activeElement.id'), 'keyboard')
        # A phone's predictive keyboard composes every word, letter by letter.
        for composed in ('c', 'ca', 'cap', 'capi'):
            driver.execute_cdp_cmd('Input.imeSetComposition', {
                'text': composed, 'selectionStart': len(composed),
                'selectionEnd': len(composed)})
            browser.wait_settled(driver)
            self.assertCanvasIsReplay(['DOWN', 'ENTER', composed], 'composing-' + composed)
            self.assertEqual(live_region(), composed)
        # A suggestion taken replaces the whole word; the committed word stands.
        driver.execute_cdp_cmd('Input.imeSetComposition', {
            'text': 'capio', 'selectionStart': 5, 'selectionEnd': 5})
        driver.execute_cdp_cmd('Input.insertText', {'text': 'capio'})
        browser.wait_settled(driver)
        self.assertCanvasIsReplay(['DOWN', 'ENTER', 'capio'], 'committed')
        self.assertEqual(live_region(), 'capio')
        # A word given up (composed, then taken back) leaves the reply as it was.
        driver.execute_cdp_cmd('Input.imeSetComposition', {
            'text': 'x', 'selectionStart': 1, 'selectionEnd': 1})
        driver.execute_cdp_cmd('Input.imeSetComposition', {
            'text': '', 'selectionStart': 0, 'selectionEnd': 0})
        driver.execute_cdp_cmd('Input.insertText', {'text': ''})
        browser.wait_settled(driver)
        self.assertCanvasIsReplay(['DOWN', 'ENTER', 'capio'], 'given-up')
        # ENTER: the class question is a menu, and the system keyboard goes.
        tap(key('enter'))
        self.assertNotEqual(driver.execute_script('return document.activeElement.id'),
                            'keyboard')
        self.assertEqual(driver.find_element('css selector', key('type'))
                         .get_attribute('aria-pressed'), 'false')
        self.assertCanvasIsReplay(['DOWN', 'ENTER', 'capio', 'ENTER'], 'class-question')


if __name__ == '__main__':
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    BUILD, SITE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
