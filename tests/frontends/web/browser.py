# SPDX-License-Identifier: GPL-2.0-or-later
"""What the browser tests and the web measurements share: the site served on localhost,
headless Chromium driven by Selenium, the canvas read back, nivoru-replay's frames and PNG
files read."""
import base64
import functools
import http.server
import os
import shutil
import struct
import subprocess
import tempfile
import threading
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

WIDTH, HEIGHT = 640, 480

# The names of nivoru-replay's key script, as keys of the browser's keyboard.
NAMED_KEYS = {
    'ENTER': Keys.ENTER,
    'ESC': Keys.ESCAPE,
    'UP': Keys.ARROW_UP,
    'DOWN': Keys.ARROW_DOWN,
    'LEFT': Keys.ARROW_LEFT,
    'RIGHT': Keys.ARROW_RIGHT,
    'BACKSPACE': Keys.BACKSPACE,
    'TAB': Keys.TAB,
    'HOME': Keys.HOME,
    'END': Keys.END,
    'PGUP': Keys.PAGE_UP,
    'PGDN': Keys.PAGE_DOWN,
    'INS': Keys.INSERT,
    'DEL': Keys.DELETE,
}
NAMED_KEYS.update({'F%d' % n: getattr(Keys, 'F%d' % n) for n in range(1, 13)})


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    headers_added = {}

    def end_headers(self):
        for name, value in self.headers_added.items():
            self.send_header(name, value)
        super().end_headers()

    def log_message(self, *args):
        pass


class SiteServer:
    """The site folder on 127.0.0.1, on a port the system picks; headers (name: value) are
    added to every answer."""

    def __init__(self, site, headers=None):
        handler_class = QuietHandler
        if headers:
            handler_class = type('HeadersHandler', (QuietHandler,), {'headers_added': headers})
        handler = functools.partial(handler_class, directory=site)
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.url = 'http://127.0.0.1:%d/' % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def start_chromium(width=1000, height=800, arguments=(), profile=None):
    """Headless Chromium with nothing running in the background, on a fresh profile or the
    one given (a browser started again, with what the last one kept); arguments are added to
    its command line."""
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    profile = profile or tempfile.mkdtemp(prefix='nivoru-chromium-')
    for argument in ('--headless', '--disable-gpu', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update',
                     '--disable-sync', '--user-data-dir=' + profile,
                     '--window-size=%d,%d' % (width, height)) + tuple(arguments):
        options.add_argument(argument)
    # Root has no user namespace sandbox to enter; everyone else keeps it.
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    driver.profile_dir = profile
    return driver


def quit_chromium(driver, keep_profile=False):
    """Ends the browser and, unless it is to be started again on it, removes its profile."""
    driver.quit()
    if not keep_profile:
        shutil.rmtree(driver.profile_dir, ignore_errors=True)


# A function that gives a copy of what the page knows of the program ({page, mirror, fit},
# from web_state.js), or null while the page has not loaded its modules: it asks with the
# event that web_state.js answers at once.
STATE_JS = '''function () {
    const ask = new CustomEvent('nivoru-state', {detail: {}});
    document.dispatchEvent(ask);
    return ask.detail.state === undefined ? null : JSON.parse(ask.detail.state);
  }'''


def page_state(driver, expression='page'):
    """What the page knows of the program: a JavaScript expression over the objects page,
    mirror, fit and forms of web_state.js, e.g. 'page.keyEvents'. None while the page has not loaded
    its modules (or is another page), so that it can be polled while a page loads; until the
    program has started, the figures are those the page starts from."""
    return driver.execute_script('''const state = (%s)();
        if (state === null) return null;
        return (function (page, mirror, fit, forms) { return (%s); })(state.page,
            state.mirror, state.fit, state.forms);''' % (
        STATE_JS, expression))


def wait_settled(driver, timeout=20, state=page_state):
    """Until the program has taken every key sent and waits for the next one; state reads the
    page's figures as page_state does (a bench that compares with an older build passes its
    own)."""
    WebDriverWait(driver, timeout, poll_frequency=0.02).until(
        lambda d: state(d, 'page.frames > 0 && page.settled'))


def open_page(driver, url, state=page_state):
    driver.get(url)
    wait_settled(driver, state=state)


def send_script(driver, steps):
    """Sends a replay key script: named keys, and text typed character by character."""
    keys = []
    for step in steps:
        keys.append(NAMED_KEYS.get(step, step))
    if keys:
        ActionChains(driver).send_keys(*keys).perform()
    wait_settled(driver)


# A function that gives the canvas's pixels as RGB bytes, row after row, in base64.
# It reads a copy, so that the page's own canvas never serves readbacks.
CANVAS_RGB_JS = '''function () {
    const copy = document.createElement('canvas');
    copy.width = 640;
    copy.height = 480;
    const context = copy.getContext('2d', {willReadFrequently: true});
    context.drawImage(document.getElementById('screen'), 0, 0);
    const data = context.getImageData(0, 0, 640, 480).data;
    const rgb = new Uint8Array(640 * 480 * 3);
    for (let i = 0, j = 0; i < data.length; i += 4, j += 3) {
      rgb[j] = data[i]; rgb[j + 1] = data[i + 1]; rgb[j + 2] = data[i + 2];
    }
    let text = '';
    for (let i = 0; i < rgb.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }'''


def canvas_rgb(driver):
    """The canvas's pixels as RGB bytes, row after row."""
    return base64.b64decode(driver.execute_script('return (%s)();' % CANVAS_RGB_JS))


def replay_rgb(build, folder, steps):
    """nivoru-replay's frame after the keys, as RGB bytes, by way of a PNG file in the folder."""
    path = os.path.join(folder, 'replay.png')
    subprocess.run([os.path.join(build, 'nivoru-replay'), '--png', path, *steps],
                   check=True, stdout=subprocess.DEVNULL)
    width, height, rgb = read_png_rgb(path)
    if (width, height) != (WIDTH, HEIGHT):
        raise ValueError('%s is %d x %d, not %d x %d' % (path, width, height, WIDTH, HEIGHT))
    return rgb


class SharedPage:
    """What the tests of a module share: the site served, one browser, and a folder for
    frames; the frames of a failure (NAME-canvas.png) stay there to be looked at, otherwise
    the folder goes when the tests end."""

    def __init__(self, build, site, prefix):
        self.build = build
        self.out = tempfile.mkdtemp(prefix=prefix)
        self.server = SiteServer(site)
        try:
            self.driver = start_chromium()
        except BaseException:
            self.server.close()
            shutil.rmtree(self.out, ignore_errors=True)
            raise

    def replay_rgb(self, steps):
        return replay_rgb(self.build, self.out, steps)

    def close(self):
        quit_chromium(self.driver)
        self.server.close()
        if not any(name.endswith('-canvas.png') for name in os.listdir(self.out)):
            shutil.rmtree(self.out, ignore_errors=True)


def read_png_rgb(path):
    """An 8-bit RGB PNG without interlacing (what nivoru-replay writes) as RGB bytes."""
    with open(path, 'rb') as f:
        data = f.read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        raise ValueError('%s is not a PNG file' % path)
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat.append(body)
        pos += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    if (depth, colour_type, interlace) != (8, 2, 0):
        raise ValueError('%s: only 8-bit RGB without interlacing is read' % path)
    raw = zlib.decompress(b''.join(idat))
    stride, bpp = width * 3, 3
    out = bytearray()
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = previous[x]
            c = previous[x - bpp] if x >= bpp else 0
            if kind == 1:
                line[x] = (line[x] + a) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + b) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                predictor = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[x] = (line[x] + predictor) & 0xFF
        out += line
        previous = line
    return width, height, bytes(out)


def write_png_rgb(path, rgb, width=WIDTH, height=HEIGHT):
    """RGB bytes as a PNG file, to look at a frame that failed."""
    def chunk(kind, body):
        return (struct.pack('>I', len(body)) + kind + body +
                struct.pack('>I', zlib.crc32(kind + body) & 0xFFFFFFFF))
    rows = b''.join(b'\0' + rgb[y * width * 3:(y + 1) * width * 3] for y in range(height))
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' +
                chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)) +
                chunk(b'IDAT', zlib.compress(rows, 6)) + chunk(b'IEND', b''))
