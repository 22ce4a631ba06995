"""CPU the browser's renderer spends on an idle Nivoru main menu: the page has drawn its menu
and waits for a key on a Promise, so nothing of it should run. Over 10 seconds it reads the
CPU time (user + system, /proc) of Chromium's renderer processes and the renderer's own task
and script time (DevTools Performance metrics). The peer, in the same run and the same
browser, is an empty page idle for as long: what headless Chromium spends on its own.

    /usr/bin/python3 bench/web_idle_cpu.py [SITE-DIR [SECONDS]]   (default build-web/site, 10)
"""
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
import browser  # noqa: E402

TICKS = os.sysconf('SC_CLK_TCK')


def processes():
    """Every process: its parent, its command line and the clock ticks it has used."""
    table = {}
    for pid in os.listdir('/proc'):
        if not pid.isdigit():
            continue
        try:
            # Chromium rewrites the command line of the processes its zygote starts into one
            # string, so it is searched as a whole.
            with open('/proc/%s/cmdline' % pid, 'rb') as f:
                command = f.read().replace(b'\0', b' ')
            with open('/proc/%s/stat' % pid) as f:
                fields = f.read().rsplit(')', 1)[1].split()
        except OSError:
            continue
        table[int(pid)] = (int(fields[1]), command, int(fields[11]) + int(fields[12]))
    return table


def renderer_ticks(profile_dir):
    """Clock ticks used so far by each renderer process of the browser using profile_dir."""
    table = processes()
    browsers = {pid for pid, (_, command, _) in table.items()
                if ('--user-data-dir=' + profile_dir).encode() in command
                and b'--type=' not in command}

    def of_this_browser(pid):
        while pid in table and pid not in browsers:
            pid = table[pid][0]
        return pid in browsers

    return {pid: ticks for pid, (_, command, ticks) in table.items()
            if b'--type=renderer' in command and of_this_browser(pid)}


def metrics(driver):
    values = driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']
    return {m['name']: m['value'] for m in values}


def idle(driver, seconds):
    driver.execute_cdp_cmd('Performance.enable', {})
    time.sleep(1)  # whatever loading left behind settles first
    before_ticks, before = renderer_ticks(driver.profile_dir), metrics(driver)
    time.sleep(seconds)
    after_ticks, after = renderer_ticks(driver.profile_dir), metrics(driver)
    used = sum(after_ticks[p] - before_ticks.get(p, 0) for p in after_ticks)
    return {
        'cpu_ms': used * 1000.0 / TICKS,
        'task_ms': (after['TaskDuration'] - before['TaskDuration']) * 1000,
        'script_ms': (after['ScriptDuration'] - before['ScriptDuration']) * 1000,
        'layouts': after['LayoutCount'] - before['LayoutCount'],
        'style_recalcs': after['RecalcStyleCount'] - before['RecalcStyleCount'],
        'renderers': len(after_ticks),
    }


def report(name, result, seconds):
    print('%-26s renderer CPU %6.1f ms (%d processes)   page tasks %6.2f ms   script %6.2f ms'
          '   layouts %d   style recalcs %d   over %g s' % (
              name, result['cpu_ms'], result['renderers'], result['task_ms'],
              result['script_ms'], result['layouts'], result['style_recalcs'], seconds))


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    site = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, 'build-web', 'site')
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 10
    server = browser.SiteServer(site)
    driver = browser.start_chromium()
    try:
        browser.open_page(driver, server.url)
        frames = driver.execute_script('return nivoruPage.frames')
        nivoru = idle(driver, seconds)
        drawn = driver.execute_script('return nivoruPage.frames') - frames
        driver.get('data:text/html,<title>peer</title><link rel=icon href="data:,">')
        floor = idle(driver, seconds)
    finally:
        driver.quit()
        server.close()
        shutil.rmtree(driver.profile_dir, ignore_errors=True)
    print('idle main menu (goal: 0 — no timer, no polling)')
    report('Nivoru main menu', nivoru, seconds)
    print('%-26s frames drawn while idle: %d' % ('', drawn))
    report('peer: empty page', floor, seconds)


if __name__ == '__main__':
    main()
