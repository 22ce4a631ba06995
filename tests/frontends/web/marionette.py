# SPDX-License-Identifier: GPL-2.0-or-later
"""Firefox driven through its own Marionette protocol, where Debian packages no geckodriver:
headless Firefox ESR on a fresh profile, and the few WebDriver commands the page tests use
(open a page, run a script, press keys, size the window), with the names of Selenium's driver
so that browser.py's helpers take it as they take Chromium."""
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time

FIREFOX = '/usr/bin/firefox-esr'

# Nothing in the background: no first-run pages, updates, telemetry or remote settings.
PREFERENCES = {
    'marionette.port': 0,
    'browser.shell.checkDefaultBrowser': False,
    'browser.startup.homepage_override.mstone': 'ignore',
    'browser.startup.page': 0,
    'datareporting.policy.dataSubmissionEnabled': False,
    'toolkit.telemetry.reportingpolicy.firstRun': False,
    'app.update.disabledForTesting': True,
    'remote.prefs.recommended': True,
    'network.captive-portal-service.enabled': False,
    'extensions.update.enabled': False,
}


def free_port():
    with socket.socket() as s:
        s.bind(('127.0.0.1', 0))
        return s.getsockname()[1]


class MarionetteError(Exception):
    pass


class Firefox:
    """Headless Firefox ESR, window width x height CSS pixels."""

    def __init__(self, width=1000, height=800):
        self.profile_dir = tempfile.mkdtemp(prefix='nivoru-firefox-')
        port = free_port()
        with open(os.path.join(self.profile_dir, 'user.js'), 'w') as f:
            for name, value in dict(PREFERENCES, **{'marionette.port': port}).items():
                f.write('user_pref(%s, %s);\n' % (json.dumps(name), json.dumps(value)))
        env = dict(os.environ, MOZ_HEADLESS='1')
        self.process = subprocess.Popen(
            [FIREFOX, '--headless', '--marionette', '--no-remote', '--profile',
             self.profile_dir, '--window-size=%d,%d' % (width, height), 'about:blank'],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        self.socket = None
        self.buffer = b''
        self.next_id = 0
        try:
            self.connect(port)
            self.command('WebDriver:NewSession', {'capabilities': {}})
        except BaseException:
            self.quit()
            raise

    def connect(self, port):
        deadline = time.monotonic() + 60
        while True:
            try:
                self.socket = socket.create_connection(('127.0.0.1', port), timeout=60)
                break
            except OSError:
                if self.process.poll() is not None or time.monotonic() > deadline:
                    raise MarionetteError('Firefox did not open its Marionette port')
                time.sleep(0.2)
        self.read_message()  # the server's greeting

    def read_message(self):
        while b':' not in self.buffer:
            self.receive()
        length, rest = self.buffer.split(b':', 1)
        while len(rest) < int(length):
            self.receive()
            length, rest = self.buffer.split(b':', 1)
        body, self.buffer = rest[:int(length)], rest[int(length):]
        return json.loads(body)

    def receive(self):
        chunk = self.socket.recv(65536)
        if not chunk:
            raise MarionetteError('Firefox closed the connection')
        self.buffer += chunk

    def command(self, name, parameters=None):
        self.next_id += 1
        body = json.dumps([0, self.next_id, name, parameters or {}]).encode()
        self.socket.sendall(b'%d:%s' % (len(body), body))
        while True:
            kind, message_id, error, result = self.read_message()
            if kind == 1 and message_id == self.next_id:
                break
        if error:
            raise MarionetteError('%s: %s' % (name, error.get('message', error)))
        return result

    # What browser.py and the tests call, by Selenium's names.
    def get(self, url):
        self.command('WebDriver:Navigate', {'url': url})

    def execute_script(self, script, *args):
        result = self.command('WebDriver:ExecuteScript', {'script': script, 'args': list(args)})
        return result.get('value') if isinstance(result, dict) else result

    def press_keys(self, keys):
        """Each key (a character, or a WebDriver key code such as '\\ue007') pressed and let go."""
        actions = []
        for key in keys:
            actions += [{'type': 'keyDown', 'value': key}, {'type': 'keyUp', 'value': key}]
        self.command('WebDriver:PerformActions', {
            'actions': [{'type': 'key', 'id': 'keyboard', 'actions': actions}]})
        self.command('WebDriver:ReleaseActions')

    def set_window_size(self, width, height):
        self.command('WebDriver:SetWindowRect', {'width': width, 'height': height})

    @property
    def title(self):
        return self.command('WebDriver:GetTitle')['value']

    def quit(self):
        try:
            if self.socket:
                self.command('Marionette:Quit', {'flags': ['eForceQuit']})
        except (MarionetteError, OSError):
            pass
        finally:
            if self.socket:
                self.socket.close()
            try:
                self.process.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            shutil.rmtree(self.profile_dir, ignore_errors=True)
