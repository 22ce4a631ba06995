# SPDX-License-Identifier: GPL-2.0-or-later
"""Practicar in headless Chromium on localhost: the time the page's second program takes to
check one answer (the call and its JSON), and from the tap on "Empezar" to the first prompt,
the first time with the program loading and then with it loaded; beside, in the same run, nivoru-forms --practicar checking
the same number of answers on standard input (the terminal's drill, the peer).

    /usr/bin/python3 bench/web_drill.py [SITE-DIR [ANSWERS]]   (default build-web/site, 50)
"""
import os
import statistics
import subprocess
import tempfile
import time

import web_bench
from web_bench import browser


def page_figures(server, answers):
    driver = browser.start_chromium()
    checks, readies = [], []
    try:
        browser.open_page(driver, server.url + '#ejemplo=capio')
        browser.wait_settled(driver)
        driver.find_element('id', 'open-drill').click()
        while len(checks) < answers:
            driver.find_element('id', 'drill-start').click()
            browser.WebDriverWait(driver, 30, poll_frequency=0.002).until(
                lambda d: '(1 de ' in d.find_element('id', 'drill-prompt').text)
            readies.append(browser.page_state(driver, 'forms.lastStartMs'))
            for _ in range(10):
                field = driver.find_element('id', 'drill-answer')
                field.send_keys('xyz\n')
                browser.WebDriverWait(driver, 10).until(
                    lambda d: d.find_element('id', 'drill-verdict').text)
                checks.append(browser.page_state(driver, 'forms.lastCheckMs'))
                field.send_keys('\n')
    finally:
        browser.quit_chromium(driver)
    return checks, readies


def terminal_ms(answers):
    with tempfile.TemporaryDirectory() as state:
        started = time.perf_counter()
        subprocess.run([os.path.join(web_bench.ROOT, 'build', 'nivoru-forms'), '--practicar',
                        'capio', '--semilla', '1'], input='xyz\n' * answers, text=True,
                       capture_output=True, env=dict(os.environ, XDG_STATE_HOME=state))
        return (time.perf_counter() - started) * 1000


def main():
    site, answers = web_bench.arguments(50)
    server = browser.SiteServer(site)
    try:
        checks, readies = page_figures(server, answers)
    finally:
        server.close()
    print('page: one answer checked, median %.2f ms (max %.2f, %d answers)' % (
        statistics.median(checks), max(checks), len(checks)))
    print('page: tap on Empezar to the first prompt, the program loading: %.1f ms; loaded: '
          'median %.1f ms (max %.1f)' % (readies[0], statistics.median(readies[1:]),
                                         max(readies[1:])))
    print('terminal: nivoru-forms --practicar capio, a round of 10 answers: %.1f ms in all' %
          terminal_ms(10))


if __name__ == '__main__':
    main()
