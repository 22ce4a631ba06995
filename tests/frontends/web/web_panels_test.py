#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""The page's panels in headless Chromium: Analizar gives what nivoru-forms --analizar gives,
word for word, and opens a reading's verb on its screen; Formas shows the verb's sheet, its
CSV is the command's, and printed it is a short handout; links name a verb by its present
alone; the panels read on a phone and in the accessibility tree.

Usage: web_panels_test.py NATIVE_BUILD_DIR SITE_DIR [unittest arguments]
"""
import base64
import json
import os
import re
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from selenium.common.exceptions import TimeoutException  # noqa: E402

BUILD = SITE = None
page = None
TEXTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'bench',
                     'texts')


def forms(*args, text=None):
    """What nivoru-forms writes for the arguments and a text on standard input."""
    return subprocess.run([os.path.join(BUILD, 'nivoru-forms'), *args], input=text,
                          capture_output=True, text=True).stdout


def setUpModule():
    global page
    page = browser.SharedPage(BUILD, SITE, 'nivoru-panels-')


def tearDownModule():
    page.close()


class Panels(unittest.TestCase):
    def setUp(self):
        self.driver = page.driver
        self.driver.execute_script('try { localStorage.clear(); } catch (e) {}')

    def open(self, fragment=''):
        # A fresh page, not the same document with another fragment.
        self.driver.get('about:blank')
        browser.open_page(self.driver, page.server.url + ('#' + fragment if fragment else ''))
        browser.wait_settled(self.driver)

    def analyse(self, text):
        driver = self.driver
        if driver.execute_script('return document.getElementById("analyse").hidden'):
            driver.find_element('id', 'open-analyse').click()
        before = browser.page_state(driver, 'forms.analyses')
        driver.execute_script('document.getElementById("analyse-text").value = arguments[0]',
                              text)
        driver.find_element('id', 'analyse-run').click()
        browser.WebDriverWait(driver, 30, poll_frequency=0.05).until(
            lambda d: browser.page_state(d, 'forms.analyses') > before)

    def results(self):
        """The words the panel lists, each with its readings as the command's JSON names
        them: verb, caption and the reading's text."""
        return self.driver.execute_script('''
            return [...document.querySelectorAll('#analyse-results > li')].map(word => ({
              palabra: word.querySelector('.escrita').textContent,
              lecturas: [...word.querySelectorAll('.lectura')].map(r => [
                r.querySelector('.verbo').textContent, r.querySelector('.leyenda').textContent,
                r.querySelector('.rasgos').textContent]),
            }));''')

    def summary(self):
        return self.driver.find_element('id', 'analyse-summary').text

    def test_the_analysis_is_the_commands_word_for_word(self):
        self.open()
        for name in sorted(os.listdir(TEXTS)):
            if not name.endswith('.txt'):
                continue
            with self.subTest(text=name):
                with open(os.path.join(TEXTS, name), encoding='utf-8') as f:
                    text = f.read()
                self.analyse(text)
                expected = json.loads(forms('--analizar', '-', '--formato', 'json', text=text))
                want = [{'palabra': w['palabra'],
                         'lecturas': [[r['verbo'], r['leyenda'], r['lectura']]
                                      for r in w['lecturas']]} for w in expected['palabras']]
                self.assertEqual(self.results(), want)
                with_reading = sum(1 for w in want if w['lecturas'])
                self.assertEqual(self.summary(),
                                 '%d palabras, %d con lectura verbal' % (len(want), with_reading))

    def test_the_text_is_kept_and_the_address_reopens_it(self):
        self.open()
        self.analyse('Tenditque manus; amasti.')
        self.assertEqual(self.summary(), '3 palabras, 2 con lectura verbal')
        self.assertIn('#analizar=Tenditque%20manus%3B%20amasti.', self.driver.current_url)
        # Closed and opened again, and after a reload, the text is still there.
        self.driver.find_element('css selector', '#analyse .panel-close').click()
        self.driver.find_element('id', 'open-analyse').click()
        self.assertEqual(self.driver.find_element('id', 'analyse-text').get_property('value'),
                         'Tenditque manus; amasti.')
        self.open()
        self.driver.find_element('id', 'open-analyse').click()
        self.assertEqual(self.driver.find_element('id', 'analyse-text').get_property('value'),
                         'Tenditque manus; amasti.')
        # The address alone opens the panel on its text, analysed.
        self.driver.execute_script('localStorage.clear()')
        self.open('analizar=amabo%20laudas')
        try:
            browser.WebDriverWait(self.driver, 30).until(
                lambda d: browser.page_state(d, 'forms.analyses') == 1)
        except TimeoutException:
            self.fail('%s %s' % (self.driver.current_url, browser.page_state(self.driver, 'forms')))
        self.assertEqual(self.summary(), '2 palabras, 2 con lectura verbal')
        # An empty text says what to do.
        self.analyse('   ')
        self.assertEqual(self.summary(), 'Escribe o pega un texto latino.')

    def test_a_reading_opens_its_verb_on_the_screen_of_its_form(self):
        # word, the reading's verb, the keys that show that verb's screen
        cases = [
            ('amabat', 'amo, amavi, amatum', ['ENTER', 'ENTER', '1'], 'presente'),
            ('amavissent', 'amo, amavi, amatum', ['ENTER', 'ENTER', '2'], 'perfecto'),
            ('amandi', 'amo, amavi, amatum', ['ENTER', 'ENTER', '3'], 'nominales'),
            ('ceperunt', 'capio, cepi, captum',
             ['ENTER', 'DOWN', 'DOWN', 'DOWN', 'ENTER', '2'], 'perfecto'),
        ]
        for word, verb, keys, screen in cases:
            with self.subTest(word=word):
                self.open()
                self.analyse(word)
                buttons = self.driver.find_elements(
                    'xpath', '//li[@class="lectura"][span[@class="verbo"]="%s"]/button' % verb)
                buttons[0].click()
                browser.WebDriverWait(self.driver, 20).until(
                    lambda d: d.execute_script('return document.getElementById("analyse").hidden'))
                browser.wait_settled(self.driver)
                self.assertIn('&pantalla=' + screen, self.driver.current_url)
                self.assertEqual(browser.canvas_rgb(self.driver), page.replay_rgb(keys))

    def test_links_that_name_a_verb_by_its_present(self):
        # the link, the keys that type the same verb and show the same screen, the address
        cases = [
            ('verbo=capio&pantalla=perfecto', ['ENTER', 'DOWN', 'DOWN', 'DOWN', 'ENTER', '2'],
             'ejemplo=capio&pantalla=perfecto'),
            ('verbo=laudo', ['2', 'laudo', 'ENTER', '1', 'laudavi', 'ENTER', 'laudatum', 'ENTER'],
             'verbo=laudo,laudavi,laudatum&conjugacion=1'),
            ('verbo=dico&conjugacion=1&pantalla=presente',
             ['2', 'dico', 'ENTER', '1', 'dicavi', 'ENTER', 'dicatum', 'ENTER', '1'],
             'verbo=dico,dicavi,dicatum&conjugacion=1&pantalla=presente'),
        ]
        for fragment, keys, address in cases:
            with self.subTest(link=fragment):
                self.open(fragment)
                browser.WebDriverWait(self.driver, 20).until(
                    lambda d: d.current_url.endswith('#' + address))
                browser.wait_settled(self.driver)
                self.assertEqual(browser.canvas_rgb(self.driver), page.replay_rgb(keys))
                self.assertEqual(self.driver.find_element('id', 'link-problem').text, '')
        # sequor: a deponent, with its participle.
        self.open('verbo=sequor')
        browser.WebDriverWait(self.driver, 20).until(
            lambda d: d.current_url.endswith('#ejemplo=sequor'))
        # A homograph names its verbs; a verb the lexicon lacks is asked as typed.
        for fragment, problem in [
                ('verbo=dico', 'Enlace no válido: dico puede ser dico, dixi, dictum (3ª) o dico, '
                               'dicavi, dicatum (1ª): escribe sus partes o su conjugación.'),
                ('verbo=fero', 'Enlace no válido: fero, tuli, latum es un verbo irregular: sus '
                               'formas están en Formas, no en las pantallas.'),
                ('verbo=xxyo', 'Enlace no válido: falta la conjugación de «xxyo» '
                               '(conjugacion=1 o conjugacion=3).')]:
            with self.subTest(link=fragment):
                self.open(fragment)
                try:
                    browser.WebDriverWait(self.driver, 20).until(
                        lambda d: d.find_element('id', 'link-problem').text == problem)
                except TimeoutException:
                    self.assertEqual(self.driver.find_element('id', 'link-problem').text,
                                     problem)
                browser.wait_settled(self.driver)
                self.assertEqual(browser.canvas_rgb(self.driver), page.replay_rgb([]))

    def open_sheet(self, fragment):
        self.open(fragment)
        browser.WebDriverWait(self.driver, 30).until(
            lambda d: d.execute_script('return !!document.querySelector("#sheet-body article")'))

    def test_the_sheet_is_the_commands_and_its_csv_too(self):
        driver = self.driver
        self.open('ejemplo=amo')
        driver.find_element('id', 'open-sheet').click()
        browser.WebDriverWait(driver, 30).until(
            lambda d: d.find_element('id', 'sheet-title').text == 'Formas de amo, amavi, amatum')
        self.assertIn('#ejemplo=amo&formas', driver.current_url)
        # Every form of a person the CSV has is in the sheet's tables.
        csv = forms('--ejemplo', 'amo', '--formato', 'csv')
        rows = [line for line in csv.splitlines()[1:]]
        header = csv.splitlines()[0].split(',')
        shown = set(driver.execute_script(
            'return [...document.querySelectorAll("#sheet-body table.por-columnas td")]'
            '.map(td => td.textContent)'))
        import csv as csv_module
        records = list(csv_module.DictReader(csv.splitlines()))
        self.assertEqual(list(records[0].keys()), header)
        persons = [r['forma'] for r in records if r['persona'] and r['sistema'] != 'perifrastica'
                   and not r['genero']]
        self.assertTrue(persons)
        self.assertEqual([f for f in persons if f not in shown], [])
        # The download is the command's CSV, byte for byte.
        folder = page.out
        driver.execute_cdp_cmd('Browser.setDownloadBehavior',
                               {'behavior': 'allow', 'downloadPath': folder})
        driver.find_element('id', 'sheet-csv').click()
        path = os.path.join(folder, 'amo.csv')
        browser.WebDriverWait(driver, 20).until(lambda d: os.path.exists(path) and
                                                 os.path.getsize(path) == len(csv.encode()))
        with open(path, 'rb') as f:
            self.assertEqual(f.read(), csv.encode())
        os.remove(path)
        # Closed, the address names the verb alone again; the link reopens the sheet.
        driver.find_element('css selector', '#sheet .panel-close').click()
        self.assertTrue(driver.current_url.endswith('#ejemplo=amo'))
        self.open_sheet('ejemplo=amo&formas')
        self.assertEqual(driver.find_element('id', 'sheet-title').text,
                         'Formas de amo, amavi, amatum')
        # A typed verb's parts go to the command one an argument, its class with them.
        self.open_sheet('verbo=capio,cepi&conjugacion=3m&formas')
        self.assertEqual(driver.find_element('id', 'sheet-title').text, 'Formas de capio, cepi')
        sheet = forms('capio', 'cepi', '--conjugacion', '3m', '--formato', 'html')
        self.assertEqual(driver.execute_script(
            'return [...document.querySelectorAll("#sheet-body h2")].map(h => h.textContent)'),
            re.findall(r'<h2>(.*?)</h2>', sheet))

    def test_the_sheet_prints_as_a_short_handout(self):
        driver = self.driver
        self.open_sheet('ejemplo=amo&formas')
        for name, width, height in [('A4', 8.27, 11.69), ('Letter', 8.5, 11)]:
            with self.subTest(paper=name):
                pdf = base64.b64decode(driver.execute_cdp_cmd('Page.printToPDF', {
                    'paperWidth': width, 'paperHeight': height, 'printBackground': True})['data'])
                pages = len(re.findall(rb'/Type\s*/Page[^s]', pdf))
                self.assertGreaterEqual(pages, 1)
                self.assertLessEqual(pages, 3)
        driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'media': 'print'})
        try:
            printed = driver.execute_script('''
                const shown = e => e.getClientRects().length > 0;
                const sheet = document.getElementById('sheet');
                const style = getComputedStyle(sheet);
                return {
                  canvas: shown(document.getElementById('screen')),
                  buttons: [...document.querySelectorAll('button')].filter(shown).length,
                  forms: [...sheet.querySelectorAll('td')].filter(td => !shown(td))
                    .filter(td => !td.closest('.por-tiempo')).length,
                  colour: style.color, background: style.backgroundColor,
                  names: [...sheet.querySelectorAll('.verbo-impreso')].filter(shown).length,
                };''')
            self.assertEqual(printed, {'canvas': False, 'buttons': 0, 'forms': 0,
                                       'colour': 'rgb(0, 0, 0)',
                                       'background': 'rgb(255, 255, 255)', 'names': 4})
        finally:
            driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'media': ''})

    def test_the_panel_on_a_phone_and_in_the_accessibility_tree(self):
        driver = self.driver
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': 390, 'height': 844, 'deviceScaleFactor': 3, 'mobile': True})
        driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True})
        try:
            self.open()
            self.analyse(open(os.path.join(TEXTS, 'caesar_bg_1_1-7.txt'), encoding='utf-8')
                         .read()[:3000])
            measured = driver.execute_script('''
                const panel = document.getElementById('analyse');
                const texts = [...panel.querySelectorAll('li, label, p, textarea')];
                return {
                  scrollWidth: panel.scrollWidth, width: panel.clientWidth,
                  smallest: Math.min(...texts.map(e => parseFloat(getComputedStyle(e).fontSize))),
                  buttons: [...panel.querySelectorAll('.panel-bar button, #analyse-run')]
                    .map(b => b.getBoundingClientRect().height),
                };''')
            self.assertLessEqual(measured['scrollWidth'], measured['width'])
            self.assertGreaterEqual(measured['smallest'], 16)
            self.assertGreaterEqual(min(measured['buttons']), 44)
            tree = driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']

            def named(role, name=None):
                return [n for n in tree if n.get('role', {}).get('value') == role and
                        (name is None or n.get('name', {}).get('value') == name)]
            self.assertTrue(named('heading', 'Analizar'))
            self.assertTrue(named('textbox', 'Texto latino'))
            self.assertTrue(named('list', 'Palabras del texto'))
            status = named('status')
            self.assertTrue(status)
            live = {p['name']: p['value']['value'] for p in status[0].get('properties', [])
                    if 'value' in p.get('value', {})}
            self.assertEqual(live.get('live'), 'polite')
            # The sheet too reads on the phone without scrolling sideways.
            self.open_sheet('ejemplo=amo&formas')
            measured = driver.execute_script('''
                const panel = document.getElementById('sheet');
                const cells = [...panel.querySelectorAll('td, th, caption, h1, h2')]
                  .filter(e => e.getClientRects().length > 0);
                return {scrollWidth: panel.scrollWidth, width: panel.clientWidth,
                        smallest: Math.min(...cells.map(
                          e => parseFloat(getComputedStyle(e).fontSize)))};''')
            self.assertLessEqual(measured['scrollWidth'], measured['width'])
            self.assertGreaterEqual(measured['smallest'], 16)
        finally:
            driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
            driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})


if __name__ == '__main__':
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    BUILD, SITE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
