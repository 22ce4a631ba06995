#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Practicar in headless Chromium: a round by keyboard from a teacher's link, its verdicts and
summary, the boxes kept for "Solo lo que fallé", "Ver en la tabla", a round by touch on a
phone's size, and the live region a screen reader hears.

Usage: web_drill_test.py NATIVE_BUILD_DIR SITE_DIR [unittest arguments]
"""
import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from selenium.common.exceptions import TimeoutException  # noqa: E402

BUILD = SITE = None
page = None


def setUpModule():
    global page
    page = browser.SharedPage(BUILD, SITE, 'nivoru-drill-')


def tearDownModule():
    page.close()


class Drill(unittest.TestCase):
    def setUp(self):
        self.driver = page.driver
        self.driver.get('about:blank')

    def open(self, fragment):
        browser.open_page(self.driver, page.server.url + '#' + fragment)
        # Each test starts with no boxes and no remembered choice.
        self.driver.execute_script('localStorage.clear()')
        browser.wait_settled(self.driver)

    def text(self, element_id):
        return self.driver.find_element('id', element_id).text

    def wait_prompt(self, number):
        browser.WebDriverWait(self.driver, 30).until(
            lambda d: re.search(r'\(%d de \d+\)$' % number, self.text('drill-prompt')))
        return re.sub(r' \(\d+ de \d+\)$', '', self.text('drill-prompt'))

    def answer(self, text):
        """Types an answer with ENTER and gives the verdict's text."""
        field = self.driver.find_element('id', 'drill-answer')
        field.send_keys(text + '\n')
        browser.WebDriverWait(self.driver, 10).until(lambda d: self.text('drill-verdict'))
        return self.text('drill-verdict')

    def test_a_round_from_a_teachers_link_and_the_mistakes_again(self):
        driver = self.driver
        self.open('practicar=capio&modo=subjuntivo&voz=pasiva')
        right = {}
        for number in range(1, 11):
            prompt = self.wait_prompt(number)
            self.assertTrue(prompt.startswith('capio — '), prompt)
            self.assertIn('subjuntivo', prompt)
            verdict = self.answer('xyz')
            self.assertTrue(verdict.startswith('No: '), verdict)
            self.assertIn('Repásalo en «', verdict)
            right[prompt] = verdict[len('No: '):].split('.')[0].split(' o ')[0]
            # ENTER again goes on.
            driver.find_element('id', 'drill-answer').send_keys('\n')
        browser.WebDriverWait(driver, 10).until(
            lambda d: self.text('drill-prompt').startswith('0 de 10; repasa: '))
        self.assertEqual(self.text('drill-start'), 'Otra ronda')
        self.assertTrue(driver.execute_script(
            'return localStorage.getItem("nivoru.practicar.cajas")').startswith('nivoru-practica'))
        # Only what was missed, now answered right (blanks and capitals aside).
        driver.find_element('id', 'drill-missed').click()
        driver.find_element('id', 'drill-start').click()
        prompt = self.wait_prompt(1)
        self.assertIn(prompt, right)
        verdict = self.answer('  ' + right[prompt].upper().replace(' ', '   '))
        self.assertFalse(verdict.startswith('No'), verdict)
        self.assertLess(browser.page_state(driver, 'forms.lastCheckMs'), 5)

    def test_a_wrong_answer_opens_its_table(self):
        driver = self.driver
        self.open('ejemplo=amo&practicar=amo&sistema=presente&modo=indicativo&tiempo=futuro'
                  '&voz=activa')
        self.wait_prompt(1)
        self.answer('xyz')
        driver.find_element('id', 'drill-table').click()
        try:
            browser.WebDriverWait(driver, 20).until(
                lambda d: d.current_url.endswith('#ejemplo=amo&pantalla=presente'))
        except TimeoutException:
            self.assertEqual(driver.current_url, '#ejemplo=amo&pantalla=presente')
        self.assertTrue(driver.execute_script('return document.getElementById("drill").hidden'))
        browser.wait_settled(driver)
        self.assertEqual(browser.canvas_rgb(driver), page.replay_rgb(['ENTER', 'ENTER', '1']))

    def test_by_touch_on_a_phone_and_spoken(self):
        driver = self.driver
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': 390, 'height': 844, 'deviceScaleFactor': 3, 'mobile': True})
        driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True})
        try:
            self.open('ejemplo=amo')

            def tap(element_id):
                box = driver.execute_script(
                    'const e = document.getElementById(arguments[0]);'
                    'e.scrollIntoView({block: "center"});'
                    'const r = e.getBoundingClientRect();'
                    'return [r.left + r.width / 2, r.top + r.height / 2];', element_id)
                for kind in ('touchStart', 'touchEnd'):
                    driver.execute_cdp_cmd('Input.dispatchTouchEvent', {
                        'type': kind,
                        'touchPoints': [{'x': box[0], 'y': box[1]}] if kind == 'touchStart'
                        else []})
            tap('open-drill')
            tap('drill-start')
            self.wait_prompt(1)
            self.answer('xyz')
            tap('drill-next')
            self.wait_prompt(2)
            measured = driver.execute_script('''
                const panel = document.getElementById('drill');
                return {scrollWidth: panel.scrollWidth, width: panel.clientWidth,
                        buttons: [...panel.querySelectorAll('button')]
                          .filter(b => b.getClientRects().length > 0)
                          .map(b => b.getBoundingClientRect().height)};''')
            self.assertLessEqual(measured['scrollWidth'], measured['width'])
            self.assertGreaterEqual(min(measured['buttons']), 44)
            # The prompt is a polite status in the tree, and says the prompt.
            prompt = driver.find_element('id', 'drill-prompt')
            tree = driver.execute_cdp_cmd('Accessibility.getPartialAXTree', {
                'backendNodeId': driver.execute_cdp_cmd('DOM.describeNode', {
                    'objectId': driver.execute_cdp_cmd('Runtime.evaluate', {
                        'expression': 'document.getElementById("drill-prompt")'})
                    ['result']['objectId']})['node']['backendNodeId'],
                'fetchRelatives': False})['nodes']
            node = [n for n in tree if n.get('role', {}).get('value') == 'status']
            self.assertTrue(node, 'the prompt is a status a screen reader hears')
            live = {p['name']: p['value'].get('value') for p in node[0].get('properties', [])}
            self.assertEqual(live.get('live'), 'polite')
            self.assertTrue(prompt.text.startswith('amo — '), prompt.text)
        finally:
            driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
            driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})


if __name__ == '__main__':
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    BUILD, SITE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
