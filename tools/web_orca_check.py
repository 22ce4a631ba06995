#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""What the Orca screen reader speaks of the page, for a person to read: Chromium (not
headless: Orca reads it through AT-SPI) on an Xvfb display of its own, a D-Bus session of its
own, speech-dispatcher with espeak-ng playing into ALSA's null device, and Orca started once
the page has loaded, writing what it speaks to its debug file. Prints Orca's speech for the
page opening on the main menu, a key down the menu, a table's page turn and a typed verb.

Needs: apt-get install orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng xvfb
       chromium chromium-driver python3-selenium
    /usr/bin/python3 tools/web_orca_check.py SITE-DIR      (e.g. build-web/site)
"""
import datetime
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests',
                                'frontends', 'web'))
import browser  # noqa: E402

SETTLE = 4  # seconds for Orca to speak after a key


def start_display():
    read, write = os.pipe()
    xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-screen', '0', '1280x1024x24',
                             '-nolisten', 'tcp'], pass_fds=(write,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        return xvfb, ':' + f.readline().strip()


def spoken(debug_file):
    """Orca's speech in its debug file, as (time of day, words); written as Orca quits."""
    with open(debug_file, errors='replace') as f:
        text = f.read()
    said = re.findall(r"^([0-9:.]+) - SPEECH OUTPUT: '((?:[^'\\]|\\.)*)'", text, re.M)
    return [(at, words) for at, words in said if words.strip()]


def end_started_in(home):
    """Ends the processes the run left that name its folder (speech-dispatcher, which Orca
    starts on a socket there), each by its id; killed if a terminate does not end it."""
    def started_here():
        found = []
        for pid in filter(str.isdigit, os.listdir('/proc')):
            try:
                with open('/proc/%s/cmdline' % pid, 'rb') as f:
                    if home.encode() in f.read():
                        found.append(int(pid))
            except OSError:
                pass
        return found
    for how in (signal.SIGTERM, signal.SIGKILL):
        for pid in started_here():
            try:
                os.kill(pid, how)
            except ProcessLookupError:
                pass
        time.sleep(2)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    home = tempfile.mkdtemp(prefix='nivoru-orca-')
    with open(os.path.join(home, '.asoundrc'), 'w') as f:
        f.write('pcm.!default { type null }\nctl.!default { type hw card 0 }\n')
    # speech-dispatcher straight to ALSA (no sound server to wait for), with espeak-ng.
    config = os.path.join(home, '.config', 'speech-dispatcher')
    os.makedirs(config)
    with open(os.path.join(config, 'speechd.conf'), 'w') as f:
        f.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\nDefaultModule espeak-ng\n'
                'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                'DefaultLanguage "es"\nTimeout 2\nInclude "/etc/speech-dispatcher/clients/*.conf"\n')
    xvfb, display = start_display()
    bus = subprocess.run(['dbus-daemon', '--session', '--fork', '--print-address=1',
                          '--print-pid=1'], capture_output=True, text=True, check=True)
    address, bus_pid = bus.stdout.split()[:2]
    os.environ.update({'DISPLAY': display, 'DBUS_SESSION_BUS_ADDRESS': address, 'HOME': home,
                       'XDG_RUNTIME_DIR': home})
    server = browser.SiteServer(os.path.abspath(sys.argv[1]))
    orca = driver = None
    try:
        # Not headless: the browser's accessibility reaches AT-SPI only from a real window.
        options = browser.webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for argument in ('--no-first-run', '--disable-gpu', '--force-renderer-accessibility',
                         '--user-data-dir=' + os.path.join(home, 'chromium'),
                         '--window-size=1200,900'):
            options.add_argument(argument)
        if os.geteuid() == 0:
            options.add_argument('--no-sandbox')
        driver = browser.webdriver.Chrome(service=browser.Service('/usr/bin/chromedriver'),
                                          options=options)
        browser.open_page(driver, server.url)
        # No window manager on the display: the window is given the focus by hand, as a person's
        # click would, so that the browser reports its events.
        subprocess.run(['xdotool', 'search', '--sync', '--name', 'Nivoru', 'windowfocus'],
                       check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        debug_file = os.path.join(home, 'orca.debug')
        orca = subprocess.Popen(['orca', '--replace', '--debug-file=' + debug_file],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(SETTLE * 2)
        # Orca speaks the window as it finds it; a reload brings the page's opening words.
        marks = [('Opening on the main menu (a reload)', datetime.datetime.now())]
        driver.refresh()
        browser.wait_settled(driver)
        time.sleep(SETTLE)
        for what, steps in (('A key down the main menu', ['DOWN']),
                            ('Into amo\'s present table', ['UP', 'ENTER', 'ENTER', 'ENTER']),
                            ('A page turn of the table', ['RIGHT']),
                            ('The perfect\'s panel, feminine', ['ENTER', '2', 'RIGHT']),
                            ('A verb typed', ['ENTER', '6', 'capio'])):
            marks.append((what + ' (' + ' '.join(steps) + ')', datetime.datetime.now()))
            browser.send_script(driver, steps)
            time.sleep(SETTLE)
        orca.terminate()
        orca.wait()
        orca = None
        said = spoken(debug_file)
        for i, (what, start) in enumerate(marks):
            end = marks[i + 1][1] if i + 1 < len(marks) else None
            words = [w for at, w in said if start.strftime('%H:%M:%S.%f') <= at and
                     (end is None or at < end.strftime('%H:%M:%S.%f')) and
                     w != 'Screen reader off.']
            print(what + ':\n  ' + '\n  '.join(words))
    finally:
        if orca:
            orca.terminate()
            orca.wait()
        if driver:
            driver.quit()
        server.close()
        subprocess.run(['kill', bus_pid], check=False)
        end_started_in(home)
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == '__main__':
    main()
