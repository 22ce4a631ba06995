# SPDX-License-Identifier: GPL-2.0-or-later
"""The page's Analizar panel, in headless Chromium on localhost, beside Debian's
whitakers-words on the same words in the same run:

- sizes, gzip -9: the screens' site (what a first visit loads before the first frame) and the
  second program (nivoru-forms.mjs and .wasm, loaded on first use);
- from the tap on "Analizar" to the results of a 50-word sentence, with the second program not
  yet loaded (cold), and of the next 50 words once it is (warm), with Chromium's CPU as it is
  and slowed 4 x (a phone);
- the time a word over a whole text once loaded (the program's own run, in the page), and over
  the next text, of another author;
- the first frame of the screens, cold, for this site and for one built before (if given):
  the panels must not delay it; a site built before is timed beside this one throughout, the
  two taking turns run by run;
- whitakers-words on the same 50 words, and a word of the text, natively (the peer).

    /usr/bin/python3 bench/web_analyse.py [SITE-DIR [RUNS [BEFORE-SITE]]]
        (default build-web/site, 5 runs)
"""
import gzip
import os
import statistics
import subprocess
import sys
import time

import web_bench
from web_bench import browser

TEXT = os.path.join(web_bench.ROOT, 'bench', 'texts', 'caesar_bg_1_1-7.txt')
with open(os.path.join(web_bench.ROOT, 'bench', 'texts', 'livy_praef_1_1.txt'), encoding='utf-8') as f:
    NEXT_TEXT = f.read()
LATER = ('nivoru-forms.mjs', 'nivoru-forms.wasm')


def gzip_size(folder, names):
    total = 0
    for name in names:
        with open(os.path.join(folder, name), 'rb') as f:
            total += len(gzip.compress(f.read(), 9))
    return total


def site_sizes(site):
    with open(os.path.join(site, 'sw.js')) as f:
        worker = f.read()
    start = worker.index('kFiles = [') + len('kFiles = [')
    files = [name.strip(" '") for name in worker[start:worker.index(']', start)].split(',')]
    files = [name for name in files if name not in ('./', '')]
    return gzip_size(site, files), gzip_size(site, LATER)


def analysis_ms(driver, text):
    """From the tap on Analizar to the results in the panel, in ms."""
    before = browser.page_state(driver, 'forms.analyses')
    driver.execute_script('document.getElementById("analyse-text").value = arguments[0]', text)
    started = time.perf_counter()
    driver.find_element('id', 'analyse-run').click()
    browser.WebDriverWait(driver, 60, poll_frequency=0.005).until(
        lambda d: browser.page_state(d, 'forms.analyses') > before)
    wall = (time.perf_counter() - started) * 1000
    return wall, browser.page_state(driver, 'forms.lastAnalysisMs')


def page_runs(server, sentence, other, whole, slowdown, runs):
    cold, warm, per_word, per_word_next = [], [], [], []
    for _ in range(runs):
        driver = browser.start_chromium()
        try:
            browser.open_page(driver, server.url)
            browser.wait_settled(driver)
            driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': slowdown})
            driver.find_element('id', 'open-analyse').click()
            cold.append(analysis_ms(driver, sentence)[1])
            # Another sentence: what the first taught the kept analyser counts, not a repeat.
            warm.append(analysis_ms(driver, other)[1])
            analysis_ms(driver, whole)
            words = browser.page_state(driver, 'forms.analysedWords')
            per_word.append(browser.page_state(driver, 'forms.lastRunMs') / words)
            # A reader's next passage, of another author: the verbs and words the first taught
            # the analyser count only where the two share them.
            analysis_ms(driver, NEXT_TEXT)
            per_word_next.append(browser.page_state(driver, 'forms.lastRunMs') /
                                 browser.page_state(driver, 'forms.analysedWords'))
        finally:
            browser.quit_chromium(driver)
    return cold, warm, per_word, per_word_next


def first_frames(folders, runs):
    """The first frame of each site, cold, the sites taking turns."""
    servers = [browser.SiteServer(folder) for folder in folders]
    times = [[] for _ in folders]
    try:
        for _ in range(runs):
            for server, kept in zip(servers, times):
                driver = browser.start_chromium()
                try:
                    driver.get(server.url)
                    browser.WebDriverWait(driver, 20, poll_frequency=0.01).until(
                        lambda d: first_frame(d) is not None)
                    kept.append(first_frame(driver))
                finally:
                    browser.quit_chromium(driver)
    finally:
        for server in servers:
            server.close()
    return times


def first_frame(driver):
    # A site from before the page's modules kept its state in a global.
    return driver.execute_script(
        'return typeof nivoruPage !== "undefined" ? (nivoruPage.firstFrameAt ?? null) : null') \
        or browser.page_state(driver, 'page.firstFrameAt')


def whitaker_ms(words, runs):
    times = []
    for _ in range(runs):
        started = time.perf_counter()
        subprocess.run(['whitakers-words', *words], capture_output=True, check=True)
        times.append((time.perf_counter() - started) * 1000)
    return times


def median(values):
    return statistics.median(values)


def main():
    site, runs = web_bench.arguments(5)
    before = sys.argv[3] if len(sys.argv) > 3 else None
    with open(TEXT, encoding='utf-8') as f:
        whole = f.read()
    words = whole.split()
    sentence = ' '.join(words[:50])
    other = ' '.join(words[50:100])
    sites = [('this site', site)] + ([('before', before)] if before else [])
    for name, folder in sites:
        screens, later = site_sizes(folder)
        print('sizes, gzip -9, %s: screens %d B, second program %d B' % (name, screens, later))
    servers = [browser.SiteServer(folder) for _, folder in sites]
    try:
        for slowdown in (1, 4):
            # The sites take turns, run by run: this machine's speed drifts more between
            # minutes than the sites differ.
            figures = [([], [], [], []) for _ in sites]
            for _ in range(runs):
                for server, kept in zip(servers, figures):
                    for values, more in zip(kept, page_runs(server, sentence, other, whole,
                                                            slowdown, 1)):
                        values.extend(more)
            for (name, _), (cold, warm, per_word, per_word_next) in zip(sites, figures):
                print('CPU x%d, %s: 50 words cold median %.1f ms (max %.1f), warm median %.1f '
                      'ms (max %.1f); %.3f ms a word over %d words (max %.3f), %.3f over the '
                      'next text' % (slowdown, name, median(cold), max(cold), median(warm),
                                     max(warm), median(per_word), len(words), max(per_word),
                                     median(per_word_next)))
    finally:
        for server in servers:
            server.close()
    peer = whitaker_ms(words[:50], runs)
    print('whitakers-words, the same 50 words natively: median %.1f ms (%.2f ms a word)' % (
        median(peer), median(peer) / 50))
    for (name, _), frames in zip(sites, first_frames([folder for _, folder in sites], runs)):
        print('first frame, cold, %s: median %.1f ms (min %.1f, max %.1f)' % (
            name, median(frames), min(frames), max(frames)))


if __name__ == '__main__':
    main()
