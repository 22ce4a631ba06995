# SPDX-License-Identifier: GPL-2.0-or-later
"""The page for screen readers and copying, and the site offline and installed, in headless
Chromium: what Chromium's own accessibility tree holds of the screen, what the live region
says after a key, the title, Tab on the ended page, the Copiar button and Ctrl+C; the worker
that keeps the site offline and gives way to the next build, the manifest that makes it
installable, and the Content-Security-Policy. Run by web_test.py, which gives the folders."""
import json
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

import browser

BUILD = SITE = None

# Frame lines and the menu pointers, which the text of the screen leaves out.
DRAWN_ONLY = re.compile('[\u2500-\u259f\u25ba\u25c4]')


def configure(build, site):
    global BUILD, SITE
    BUILD, SITE = build, site


def replay_text(steps):
    """nivoru-replay's 30 rows for the keys."""
    return subprocess.run([os.path.join(BUILD, 'nivoru-replay'), *steps], check=True,
                          capture_output=True, text=True).stdout


def spoken(row):
    """A row of the replay as the page reads it aloud: no frames or pointers, blanks collapsed."""
    return ' '.join(DRAWN_ONLY.sub(' ', row).split())


def ax_nodes(driver):
    """The nodes of Chromium's accessibility tree that a screen reader is given."""
    nodes = driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
    return [n for n in nodes if not n.get('ignored')]


def ax_texts(driver):
    return [n['name']['value'] for n in ax_nodes(driver)
            if n.get('role', {}).get('value') == 'StaticText' and n.get('name')]


def live_region_text(driver):
    """The text inside the tree's polite live region, as the screen reader is told it."""
    nodes = driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
    by_id = {n['nodeId']: n for n in nodes}
    regions = [n for n in nodes if not n.get('ignored') and any(
        p['name'] == 'live' and p['value'].get('value') == 'polite'
        for p in n.get('properties', []))]
    texts = []
    for region in regions:
        pending = list(region.get('childIds', []))
        while pending:
            node = by_id.get(pending.pop(0))
            if node is None:
                continue
            if node.get('role', {}).get('value') == 'StaticText' and node.get('name'):
                texts.append(node['name']['value'])
            else:
                pending.extend(node.get('childIds', []))
    return ' '.join(texts).strip()


class ScreenReader(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = browser.SiteServer(SITE)
        cls.driver = browser.start_chromium()

    @classmethod
    def tearDownClass(cls):
        browser.quit_chromium(cls.driver)
        cls.server.close()

    def setUp(self):
        browser.open_page(self.driver, self.server.url)
        self.driver.get_log('browser')

    def tearDown(self):
        errors = [entry for entry in self.driver.get_log('browser')
                  if entry['level'] in ('SEVERE', 'WARNING')]
        self.assertEqual(errors, [], 'errors or warnings in the browser console')

    def test_the_main_menu_is_in_the_tree_and_the_canvas_is_not(self):
        texts = ax_texts(self.driver)
        for item in ('OPCIONES:', 'Ejemplos', 'Escribir un verbo', 'Instrucciones',
                     'Configuración', 'Paradigmas de presente', 'Salir',
                     'Elige con las teclas arriba abajo y pulsa ENTER.'):
            self.assertIn(item, texts)
        # Only the text: no frame lines, no pointers, no picture of the screen.
        self.assertEqual([t for t in texts if DRAWN_ONLY.search(t)], [])
        roles = {n.get('role', {}).get('value') for n in ax_nodes(self.driver)}
        self.assertFalse(roles & {'Canvas', 'image', 'img'}, roles)
        self.assertEqual(self.driver.title, 'OPCIONES – Nivoru')

    def test_the_live_region_says_what_a_key_changed(self):
        cases = [
            # keys, what the live region says, the title
            (['DOWN'], 'Escribir un verbo, 2 de 6', 'OPCIONES – Nivoru'),
            (['UP'], 'Salir, 6 de 6', 'OPCIONES – Nivoru'),
            # A new screen: its heading, then the highlighted item and where it stands.
            (['1'], 'EJEMPLOS: amo amavi amatum, 1 de 8', 'EJEMPLOS – Nivoru'),
            (['1', 'DOWN', 'DOWN'], 'duco duxi ductum, 3 de 8', 'EJEMPLOS – Nivoru'),
            (['1', 'ENTER'], 'OPCIONES: Tema de presente, 1 de 10', 'OPCIONES – Nivoru'),
            (['1', 'ENTER', 'ENTER'],
             'AMO AMAVI AMATUM. Tema de presente en -a (1ª), formas activas y pasivas.',
             'AMO AMAVI AMATUM. Tema de presente en -a (1ª), formas activas y pasivas. – Nivoru'),
            # Whatever the verb typed, its parts head the table.
            (['DOWN', 'ENTER', '1x', 'ENTER', 'ENTER', 'ENTER', 'ENTER', 'ENTER'],
             '1X. Tema de presente en -a (1ª), formas activas y pasivas.', None),
            # A new page of a table: the forms of the tense it brings, in each voice.
            (['1', 'ENTER', 'ENTER', 'RIGHT'],
             'Activa, presente de imperativo: ama, amate. '
             'Pasiva, presente de imperativo: amare, amamini', None),
            (['5', 'LEFT'], 'Futuro imperativo de las cinco conjugaciones', None),
            # The perfect's panel: the person and gender shown, and its forms.
            (['1', 'ENTER', '2', 'RIGHT'],
             'Perfecto pasivo, primera persona del singular, femenino: amata sum, amata eram, '
             'amata ero, amata sim, amata essem', None),
            # The reply being typed, as it stands; the next question once it is given.
            (['DOWN', 'ENTER', 'lau'], 'lau', 'Si no metes algún dato, pulsa ENTER – Nivoru'),
            (['DOWN', 'ENTER', 'lau', 'BACKSPACE'], 'la', None),
            (['DOWN', 'ENTER', 'l', 'BACKSPACE'], 'vacío', None),
            # A menu that comes up: its question, then the item it starts on.
            (['DOWN', 'ENTER', 'laudo', 'ENTER'], '¿Cómo es el enunciado? laudo as are (1ª), 1 de 2',
             None),
            (['DOWN', 'ENTER', 'laudo', 'ENTER', 'DOWN'], 'laudo is ere (3ª), 2 de 2', None),
            (['DOWN', 'ENTER', 'laudo', 'ENTER', 'ENTER'],
             '1ª persona sing. perfecto de indic. activo ?', None),
            # Letters set apart on the screen are read as the word.
            (['4'], 'CONFIGURACION', 'CONFIGURACION – Nivoru'),
            (['3', 'ENTER', 'ENTER', 'ENTER'], 'ACERCA DEL PROGRAMA', None),
        ]
        for steps, said, title in cases:
            with self.subTest(steps=steps):
                browser.open_page(self.driver, self.server.url)
                browser.send_script(self.driver, steps)
                self.assertEqual(live_region_text(self.driver), said)
                if title:
                    self.assertEqual(self.driver.title, title)

    def test_a_conjugation_table_is_in_the_tree_as_a_table(self):
        steps = ['1', 'ENTER', 'ENTER']
        browser.send_script(self.driver, steps)
        texts = ax_texts(self.driver)
        # Every form of the screen's table is a cell of a table in the tree (web_semantics_test
        # checks its heads); the rows around it stay rows.
        rows = [spoken(row) for row in replay_text(steps).splitlines()]
        table = [row for row in rows if re.match(r'[sp][123] ', row)]
        self.assertEqual(len(table), 12)
        for row in table:
            for form in row.split()[1:]:
                self.assertIn(form, texts)
        roles = [n.get('role', {}).get('value') for n in ax_nodes(self.driver)]
        self.assertEqual(roles.count('table'), 2)
        self.assertIn('Otras formas: flechas izquierda derecha Salir: <ENTER>', texts)

    def test_the_ended_page_button_is_reached_with_tab(self):
        driver = self.driver
        # While the program runs, Tab is one of its keys and the focus stays put.
        browser.send_script(driver, ['TAB'])
        self.assertEqual(driver.execute_script('return document.activeElement.id'), 'keyboard')
        browser.send_script(driver, ['ESC'])
        self.assertEqual(driver.title, 'Nivoru ha terminado')
        self.assertEqual(live_region_text(driver), 'Nivoru ha terminado')
        # The screen's text goes with the screen.
        self.assertNotIn('Ejemplos', ax_texts(driver))
        browser.send_script(driver, ['TAB'])
        self.assertEqual(driver.execute_script('return document.activeElement.id'), 'restart')
        outline = driver.execute_script('''
            const style = getComputedStyle(document.activeElement);
            return [style.outlineStyle, parseFloat(style.outlineWidth),
                    document.activeElement.matches(':focus-visible')];''')
        self.assertEqual(outline[0], 'solid')
        self.assertGreaterEqual(outline[1], 2)
        self.assertTrue(outline[2])
        focused = [(n['role']['value'], n['name']['value']) for n in ax_nodes(driver) if any(
            p['name'] == 'focused' and p['value'].get('value') for p in n.get('properties', []))]
        self.assertIn(('button', 'Empezar de nuevo'), focused)
        browser.send_script(driver, ['ENTER'])
        self.assertFalse(browser.page_state(driver, 'page.ended'))
        self.assertEqual(driver.execute_script('return document.activeElement.id'), 'keyboard')
        self.assertEqual(driver.title, 'OPCIONES – Nivoru')
        self.assertIn('Ejemplos', ax_texts(driver))
        self.assertEqual(live_region_text(driver), 'OPCIONES: Ejemplos, 1 de 6')

    def test_copiar_and_ctrl_c_put_the_rows_on_the_clipboard(self):
        driver = self.driver
        driver.execute_cdp_cmd('Browser.grantPermissions', {
            'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite'],
            'origin': self.server.url.rstrip('/')})
        read = ('const done = arguments[0];'
                'navigator.clipboard.readText().then(done, e => done("error: " + e));')
        cases = [
            ('button', ['1', 'ENTER', 'ENTER'], lambda: driver.find_element('id', 'copy').click()),
            ('Ctrl+C', ['5'], lambda: browser.ActionChains(driver).key_down(browser.Keys.CONTROL)
             .send_keys('c').key_up(browser.Keys.CONTROL).perform()),
        ]
        for name, steps, copy in cases:
            with self.subTest(name):
                browser.open_page(driver, self.server.url)
                browser.send_script(driver, steps)
                driver.execute_script('return navigator.clipboard.writeText("")')
                copy()
                expected = ''.join(line.rstrip() + '\n'
                                   for line in replay_text(steps).splitlines())
                browser.WebDriverWait(driver, 5).until(
                    lambda d: d.execute_async_script(read) != '')
                self.assertEqual(driver.execute_async_script(read), expected)
                self.assertEqual(live_region_text(driver), 'Texto de la pantalla copiado')
                # Copying is no key of the program's.
                browser.wait_settled(driver)
                self.assertEqual(browser.page_state(driver, 'page.keyEvents'),
                                 sum(len(s) if s not in browser.NAMED_KEYS else 1
                                     for s in steps))

    def test_the_text_shown_on_demand_can_be_selected_and_copied(self):
        driver = self.driver
        driver.execute_cdp_cmd('Browser.grantPermissions', {
            'permissions': ['clipboardReadWrite', 'clipboardSanitizedWrite'],
            'origin': self.server.url.rstrip('/')})
        steps = ['1', 'ENTER', 'ENTER']
        browser.send_script(driver, steps)
        shown = driver.find_element('id', 'text')
        button = driver.find_element('id', 'show-text')
        self.assertFalse(shown.is_displayed())
        button.click()
        self.assertTrue(shown.is_displayed())
        self.assertEqual(button.get_attribute('aria-pressed'), 'true')
        rows = lambda keys: ''.join(line.rstrip() + '\n'  # noqa: E731
                                    for line in replay_text(keys).splitlines())
        self.assertEqual(driver.execute_script('return arguments[0].textContent', shown),
                         rows(steps))
        # A drag of the mouse selects, and Ctrl+C copies what it selected.
        browser.ActionChains(driver).move_to_element_with_offset(shown, -100, -60) \
            .click_and_hold().move_by_offset(200, 0).release().perform()
        selected = driver.execute_script('return String(document.getSelection())')
        self.assertTrue(selected.strip(), 'nothing selected')
        self.assertIn(selected.strip(), rows(steps))
        browser.ActionChains(driver).key_down(browser.Keys.CONTROL).send_keys('c') \
            .key_up(browser.Keys.CONTROL).perform()
        self.assertEqual(driver.execute_async_script(
            'navigator.clipboard.readText().then(arguments[0])'), selected)
        # The keys still reach the program, and the text follows the screen.
        browser.send_script(driver, ['RIGHT'])
        self.assertEqual(driver.execute_script('return arguments[0].textContent', shown),
                         rows(steps + ['RIGHT']))
        button.click()
        self.assertFalse(shown.is_displayed())
        self.assertEqual(button.get_attribute('aria-pressed'), 'false')


class Offline(unittest.TestCase):
    """The site copied under a path of a static server, as a host would serve it."""

    def setUp(self):
        self.root = tempfile.mkdtemp(prefix='nivoru-offline-')
        self.site = os.path.join(self.root, 'cursos', 'latin')
        shutil.copytree(SITE, self.site)
        self.server = browser.SiteServer(self.root)
        self.url = self.server.url + 'cursos/latin/'
        self.driver = browser.start_chromium()
        self.serving = True
        # Every policy violation, from before the page's first script.
        self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': '''
            window.violations = [];
            document.addEventListener('securitypolicyviolation', event => {
              violations.push(event.violatedDirective + ' ' + event.blockedURI);
            });'''})

    def tearDown(self):
        browser.quit_chromium(self.driver)
        if self.serving:
            self.server.close()
        shutil.rmtree(self.root, ignore_errors=True)

    def stop_server(self):
        self.server.close()
        self.serving = False

    def cache_state(self):
        """The names of the caches and how many files the current one holds."""
        return self.driver.execute_async_script('''
            const done = arguments[0];
            caches.keys().then(async names => {
              const counts = [];
              for (const name of names) counts.push((await (await caches.open(name)).keys()).length);
              done([names, counts]);
            });''')

    def wait_kept(self, version):
        """Until the worker of this build controls the page and its copy is complete: the
        site's files, and the second program, which the page asks for once it is idle."""
        with open(os.path.join(self.site, 'sw.js')) as f:
            worker = f.read()
        files = sum(len([f for f in re.search(r'%s = \[(.*)\];' % name, worker).group(1)
                         .split(',') if f.strip()]) for name in ('kFiles', 'kLater'))
        browser.WebDriverWait(self.driver, 20, poll_frequency=0.1).until(
            lambda d: d.execute_script(
                'return !!navigator.serviceWorker.controller') and
            self.cache_state() == [['nivoru %s %s' % (self.url, version)], [files]])

    def version(self):
        with open(os.path.join(self.site, 'sw.js')) as f:
            return re.search(r"kVersion = '([0-9a-f]+)'", f.read()).group(1)

    def test_runs_offline_after_the_first_visit(self):
        driver = self.driver
        browser.open_page(driver, self.url)
        self.wait_kept(self.version())
        self.stop_server()
        for address in (self.url, self.url + '?desde=marcador#verbo'):
            with self.subTest(address=address):
                browser.open_page(driver, address)
                browser.send_script(driver, ['1', 'ENTER', 'ENTER'])
                self.assertEqual(browser.canvas_rgb(driver), self.replay_rgb(['1', 'ENTER',
                                                                              'ENTER']))
        # The second program, kept while the page was idle, analyses without a network.
        browser.open_page(driver, self.url + '#analizar=amavissent')
        browser.WebDriverWait(driver, 30).until(
            lambda d: d.find_element('id', 'analyse-summary').text ==
            '1 palabra, 1 con lectura verbal')
        self.assertEqual(driver.execute_script('return violations'), [])

    def replay_rgb(self, steps):
        return browser.replay_rgb(BUILD, self.root, steps)

    def test_a_new_build_replaces_the_kept_one(self):
        driver = self.driver
        browser.open_page(driver, self.url)
        old = self.version()
        self.wait_kept(old)
        # A rebuild with a change: a file differs, and the build stamps the worker again.
        with open(os.path.join(self.site, 'nivoru.css'), 'a') as f:
            f.write('body { --build: nueva; }\n')
        source = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..')
        with open(os.path.join(self.site, 'sw.js')) as f:
            worker = f.read()
        files = re.search(r'kFiles = \[(.*)\];', worker).group(1)
        files = ';'.join(name.strip(" '") for name in files.split(',')[1:])
        later = re.search(r'kLater = \[(.*)\];', worker).group(1)
        later = ';'.join(name.strip(" '") for name in later.split(','))
        subprocess.run(['cmake', '-DSITE=' + self.site, '-DFILES=' + files, '-DLATER=' + later,
                        '-DTEMPLATE=' + os.path.join(source, 'src/frontends/web/sw.js.in'),
                        '-P', os.path.join(source, 'cmake/web_worker.cmake')], check=True)
        new = self.version()
        self.assertNotEqual(new, old)
        # The next visit finds the new worker, which keeps the new files and drops the old.
        browser.open_page(driver, self.url)
        self.wait_kept(new)
        browser.open_page(driver, self.url)
        self.assertEqual(driver.execute_script(
            'return getComputedStyle(document.body).getPropertyValue("--build").trim()'), 'nueva')
        self.stop_server()
        browser.open_page(driver, self.url)
        self.assertEqual(driver.execute_script(
            'return getComputedStyle(document.body).getPropertyValue("--build").trim()'), 'nueva')

    def test_installable_with_the_programs_name_icons_and_colours(self):
        driver = self.driver
        browser.open_page(driver, self.url)
        self.wait_kept(self.version())
        self.assertEqual(driver.execute_cdp_cmd('Page.getInstallabilityErrors', {}),
                         {'installabilityErrors': []})
        manifest = driver.execute_cdp_cmd('Page.getAppManifest', {})
        self.assertEqual(manifest['url'], self.url + 'manifest.webmanifest')
        self.assertEqual(manifest.get('errors', []), [])
        parsed = json.loads(manifest['data'])
        self.assertEqual(parsed['display'], 'standalone')
        self.assertEqual(parsed['lang'], 'es')
        self.assertIn('verbos latinos', parsed['name'])
        # The screen's own blue, as the replay draws it.
        red, green, blue = self.replay_rgb([])[:3]
        blue_hex = '#%02x%02x%02x' % (red, green, blue)
        self.assertEqual(parsed['background_color'].lower(), blue_hex)
        self.assertEqual(parsed['theme_color'].lower(), blue_hex)
        # The icons are the icon tool's, at the sizes they claim.
        drawn = os.path.join(self.root, 'icons')
        subprocess.run([os.path.join(BUILD, 'nivoru-make-icons'), drawn, '192', '512'],
                       check=True)
        for icon in parsed['icons']:
            size = int(icon['sizes'].split('x')[0])
            with self.subTest(icon=icon['src']):
                with open(os.path.join(self.site, icon['src']), 'rb') as f:
                    served = f.read()
                with open(os.path.join(drawn, '%dx%d' % (size, size), 'apps', 'nivoru.png'),
                          'rb') as f:
                    self.assertEqual(served, f.read())
        self.assertEqual(sorted(int(i['sizes'].split('x')[0]) for i in parsed['icons']),
                         [192, 512])

    def test_the_policy_lets_only_the_sites_own_files_run(self):
        driver = self.driver
        browser.open_page(driver, self.url)
        browser.send_script(driver, ['1', 'ENTER', 'ENTER', 'RIGHT', 'ENTER', 'ESC', 'ENTER'])
        driver.find_element('id', 'copy').click()
        self.assertEqual(driver.execute_script('return violations'), [])
        self.assertEqual([e for e in driver.get_log('browser') if e['level'] == 'SEVERE'], [])
        # What the policy is there for: a script or a style slipped into the page stays inert.
        driver.execute_script('''
            const script = document.createElement('script');
            script.textContent = 'window.injected = true;';
            document.body.appendChild(script);
            const style = document.createElement('style');
            style.textContent = 'body { display: none; }';
            document.head.appendChild(style);
            const foreign = document.createElement('script');
            foreign.src = 'https://example.org/x.js';
            document.body.appendChild(foreign);''')
        time.sleep(0.2)
        self.assertIsNone(driver.execute_script('return window.injected'))
        self.assertNotEqual(driver.execute_script(
            'return getComputedStyle(document.body).display'), 'none')
        blocked = sorted(v.split()[0] for v in driver.execute_script('return violations'))
        self.assertEqual(blocked, ['script-src-elem', 'script-src-elem', 'style-src-elem'])


if __name__ == '__main__':
    unittest.main()
