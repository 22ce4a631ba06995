#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""What a screen reader gets of the page, in Chromium's accessibility tree, and links a person
can put right: a table page is a table (the tenses its column heads, the persons its row
heads, both spelt out for speech), the perfect's panel says its person and gender, the
highlighted item is marked and said with its place when the page opens; a link's parts are
split by commas (escaped or not), blanks and '+', spelt plain, and a broken link is said in an
alert and stays in the address.

Usage: web_semantics_test.py NATIVE_BUILD_DIR SITE_DIR [unittest arguments]
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

BUILD = SITE = None
page = server = driver = None


def setUpModule():
    global page, server, driver
    page = browser.SharedPage(BUILD, SITE, 'nivoru-web-semantics-test-')
    server, driver = page.server, page.driver


def tearDownModule():
    page.close()


def ax_tables():
    """Each table of the tree as its rows, each row a list of (role, name) of its cells."""
    nodes = driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
    by_id = {n['nodeId']: n for n in nodes}

    def role(node):
        return node.get('role', {}).get('value')

    def name(node):
        return node.get('name', {}).get('value', '')

    def below(node, wanted):
        found = []
        for child in node.get('childIds', []):
            child = by_id.get(child)
            if child is None:
                continue
            if role(child) in wanted:
                found.append(child)
            else:
                found += below(child, wanted)
        return found

    tables = []
    for table in (n for n in nodes if role(n) == 'table' and not n.get('ignored')):
        rows = []
        for row in below(table, {'row'}):
            cells = below(row, {'cell', 'gridcell', 'columnheader', 'rowheader'})
            rows.append([(role(cell), name(cell)) for cell in cells])
        captions = [name(n) for n in below(table, {'caption'})]
        tables.append({'name': name(table), 'rows': rows, 'captions': captions})
    return tables


def live_region():
    return driver.execute_script('return document.getElementById("announce").textContent').strip()


class Semantics(unittest.TestCase):
    def tearDown(self):
        errors = [entry for entry in driver.get_log('browser')
                  if entry['level'] in ('SEVERE', 'WARNING')]
        self.assertEqual(errors, [], 'errors or warnings in the browser console')

    def test_a_table_page_is_a_table_with_tenses_and_persons_for_heads(self):
        browser.open_page(driver, server.url + '#ejemplo=capio&pantalla=presente')
        tables = ax_tables()
        self.assertEqual(len(tables), 2)
        active, passive = tables
        self.assertEqual([t['name'] for t in tables], ['Activa', 'Pasiva'])
        heads = [('columnheader', 'presente de indicativo'),
                 ('columnheader', 'imperfecto de indicativo'),
                 ('columnheader', 'futuro de indicativo'),
                 ('columnheader', 'presente de subjuntivo'),
                 ('columnheader', 'imperfecto de subjuntivo')]
        self.assertEqual([cell for cell in active['rows'][0] if cell[1]], heads)
        self.assertEqual(active['rows'][1], [
            ('rowheader', 'primera persona del singular'), ('cell', 'capio'),
            ('cell', 'capiebam'), ('cell', 'capiam'), ('cell', 'capiam'),
            ('cell', 'caperem')])
        self.assertEqual(active['rows'][6][0], ('rowheader', 'tercera persona del plural'))
        self.assertEqual(passive['rows'][1][:2], [('rowheader', 'primera persona del singular'),
                                                  ('cell', 'capior')])
        self.assertEqual(len(active['rows']), 7)
        # The visible text stays the screen's: the abbreviations in the cells themselves.
        self.assertEqual(driver.execute_script(
            'return [...document.querySelectorAll("#mirror th")].slice(0, 3)'
            '.map(e => e.textContent)'), ['Pres. ind.', 'Impf. ind.', 'Fut. ind.'])
        # A page turn says the forms it brings, voice by voice.
        browser.send_script(driver, ['RIGHT'])
        self.assertEqual(live_region(),
                         'Activa, presente de imperativo: cape, capite. '
                         'Pasiva, presente de imperativo: capere, capimini')
        heads = [cell[1] for cell in ax_tables()[0]['rows'][0] if cell[1]]
        self.assertEqual(heads[-1], 'presente de imperativo')

    def test_the_perfect_panel_says_its_forms_with_person_and_gender(self):
        browser.open_page(driver, server.url + '#ejemplo=amo&pantalla=perfecto')
        tables = ax_tables()
        self.assertEqual(len(tables), 2)
        panel = tables[1]
        self.assertEqual(panel['name'], 'Perfecto pasivo, primera persona del singular, masculino')
        self.assertEqual(panel['rows'][1], [('rowheader', 'perfecto de indicativo'),
                                            ('cell', 'amatus sum')])
        browser.send_script(driver, ['RIGHT', 'DOWN'])
        self.assertEqual(live_region(), 'Perfecto pasivo, segunda persona del singular, '
                                        'femenino: amata es, amata eras, amata eris, amata sis, '
                                        'amata esses')
        self.assertEqual(ax_tables()[1]['rows'][0][-1],
                         ('columnheader', 'segunda persona del singular, femenino'))

    def test_the_nominal_forms_and_the_periphrases_are_tables_too(self):
        browser.open_page(driver, server.url + '#ejemplo=amo&pantalla=nominales')
        tables = ax_tables()
        self.assertEqual([t['name'] for t in tables], [
            'Sobre el tema de presente:', 'Sobre el tema de perfecto:',
            'Sobre el tema de supino:'])
        present = tables[0]['rows']
        self.assertEqual([cell for cell in present[0] if cell[1]],
                         [('columnheader', 'Sustantivos'), ('columnheader', 'Adjetivos')])
        self.assertEqual(present[1], [('rowheader', 'Infinitivo presente activo'),
                                      ('cell', 'amare'), ('cell', '')])
        self.assertEqual(present[4], [('rowheader', 'Participio presente activo'),
                                      ('cell', ''), ('cell', 'amans, ntis')])
        browser.open_page(driver, server.url + '#ejemplo=amo&pantalla=perifrasis')
        tables = ax_tables()
        self.assertEqual(len(tables), 2)
        self.assertEqual(tables[0]['name'],
                         'Perfecto pasivo, primera persona del singular, masculino')
        periphrases = tables[1]['rows']
        self.assertEqual([cell for cell in periphrases[0] if cell[1]],
                         [('columnheader', 'Perífrasis activas'),
                          ('columnheader', 'Perífrasis pasivas')])
        self.assertEqual(periphrases[1], [('rowheader', 'presente de indicativo'),
                                          ('cell', 'amaturus sum'), ('cell', 'amandus sum')])

    def test_the_highlighted_item_is_marked_and_said_on_opening(self):
        browser.open_page(driver, server.url)
        self.assertEqual(live_region(), 'OPCIONES: Ejemplos, 1 de 6')
        marked = driver.execute_script('''
            return [...document.querySelectorAll('#mirror [aria-current="true"]')]
                .map(e => e.textContent);''')
        self.assertEqual(marked, ['Ejemplos, seleccionado'])
        browser.send_script(driver, ['UP'])
        marked = driver.execute_script('''
            return [...document.querySelectorAll('#mirror [aria-current="true"]')]
                .map(e => e.textContent);''')
        self.assertEqual(marked, ['Salir, seleccionado'])
        self.assertEqual(live_region(), 'Salir, 6 de 6')
        # No mark where no menu is (Escribir un verbo).
        browser.send_script(driver, ['DOWN', 'DOWN', 'ENTER'])
        self.assertEqual(driver.execute_script(
            'return document.querySelectorAll("#mirror [aria-current]").length'), 0)

    def test_links_split_their_parts_and_spell_them_plain(self):
        cases = [
            # fragment, the keys a person types for the same verb
            ('verbo=capio%2Ccepi%2Ccaptum&conjugacion=3m',
             ['DOWN', 'ENTER', 'capio', 'ENTER', 'ENTER', 'cepi', 'ENTER', 'captum', 'ENTER']),
            ('verbo=capio+cepi+captum&conjugacion=3m',
             ['DOWN', 'ENTER', 'capio', 'ENTER', 'ENTER', 'cepi', 'ENTER', 'captum', 'ENTER']),
            ('verbo=capio%20cepi,%20captum&conjugacion=3m',
             ['DOWN', 'ENTER', 'capio', 'ENTER', 'ENTER', 'cepi', 'ENTER', 'captum', 'ENTER']),
            ('verbo=%C3%A1mo,am%C4%81vi&conjugacion=1',
             ['DOWN', 'ENTER', 'amo', 'ENTER', 'ENTER', 'amavi', 'ENTER', 'ENTER']),
        ]
        for fragment, steps in cases:
            with self.subTest(fragment):
                browser.open_page(driver, server.url + '#' + fragment)
                self.assertTrue(driver.find_element('id', 'link-problem').get_attribute(
                    'hidden'))
                expected = page.replay_rgb(steps)
                self.assertEqual(browser.canvas_rgb(driver), expected)
                if 'mo,am' in fragment:
                    # AMO heads the verb's screens, not an unmarked capital after an accent.
                    browser.send_script(driver, ['ENTER'])
                    text = driver.execute_script(
                        'return document.getElementById("mirror").textContent')
                    self.assertIn('AMO AMAVI', text)
                    self.assertNotIn('áMO', text)

    def test_a_present_alone_is_spelt_plain_before_the_lexicon_completes_it(self):
        # ámo and LĀUDO, as the lexicon of the page's second program completes them.
        for fragment, completed, steps in (
                ('verbo=%C3%A1mo', '#ejemplo=amo', ['ENTER', 'ENTER']),
                ('verbo=L%C4%80UDO', '#verbo=laudo,laudavi,laudatum&conjugacion=1',
                 ['DOWN', 'ENTER', 'laudo', 'ENTER', 'ENTER', 'laudavi', 'ENTER', 'laudatum',
                  'ENTER'])):
            with self.subTest(fragment):
                browser.open_page(driver, server.url + '#' + fragment)
                browser.WebDriverWait(driver, 30).until(
                    lambda d: d.execute_script('return location.hash') == completed)
                browser.wait_settled(driver)
                self.assertEqual(browser.canvas_rgb(driver), page.replay_rgb(steps))
        # A present that is no Latin word: the second program's refusal, and the link stays.
        browser.open_page(driver, server.url + '#verbo=am1o')
        line = driver.find_element('id', 'link-problem')
        browser.WebDriverWait(driver, 30).until(lambda d: line.is_displayed())
        self.assertEqual(line.text, 'Enlace no válido: «am1o» lleva «1», que ninguna palabra '
                                    'latina tiene.')
        self.assertEqual(driver.execute_script('return location.hash'), '#verbo=am1o')

    def test_a_broken_link_is_said_and_stays_to_be_put_right(self):
        cases = [
            ('verbo=am1o,amavi',
             'Enlace no válido: «am1o» lleva «1», que ninguna palabra latina tiene.'),
            ('verbo=amo,ama-vi&conjugacion=1',
             'Enlace no válido: «ama-vi» lleva «-», que ninguna palabra latina tiene.'),
            ('verbo=', 'Enlace no válido: verbo= no dice ninguna parte del verbo (verbo=amo o '
                       'verbo=amo,amavi,amatum).'),
        ]
        for fragment, problem in cases:
            with self.subTest(fragment):
                browser.open_page(driver, server.url + '#' + fragment)
                line = driver.find_element('id', 'link-problem')
                self.assertEqual(line.text, problem)
                self.assertEqual(line.get_attribute('role'), 'alert')
                self.assertEqual(driver.execute_script('return location.hash'), '#' + fragment)
                self.assertEqual(browser.canvas_rgb(driver), page.replay_rgb([]))
                # The program runs as usual, and the link stays until a verb is entered.
                browser.send_script(driver, ['ESC', 'ENTER'])
                self.assertEqual(driver.execute_script('return location.hash'), '#' + fragment)
                browser.send_script(driver, ['ENTER', 'ENTER'])
                self.assertEqual(driver.execute_script('return location.hash'), '#ejemplo=amo')


if __name__ == '__main__':
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    BUILD, SITE = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
