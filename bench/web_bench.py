# SPDX-License-Identifier: GPL-2.0-or-later
"""What the web measurements share, besides what they share with the browser tests
(tests/frontends/web/browser.py, importable once this module is): the command line, the site
and a peer page served side by side, a browser that always goes, and the time from an input
to the frame it causes."""
import contextlib
import os
import shutil
import statistics
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
sys.path.insert(0, os.path.join(ROOT, 'tests', 'frontends', 'web'))
import browser  # noqa: E402


def arguments(*defaults, kind=int):
    """SITE-DIR and the numbers after it on the command line, read as kind: build-web/site
    and the defaults where they are left out."""
    site = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'build-web', 'site')
    return [site] + [kind(sys.argv[2 + i]) if len(sys.argv) > 2 + i else default
                     for i, default in enumerate(defaults)]


@contextlib.contextmanager
def site_and_peer(site, peer_files, headers=None):
    """The site and a peer page, each on a server of its own, while the block runs (which may
    close the site's server itself, to go offline). The peer's files (name: text) are written
    to a folder that goes afterwards."""
    folder = tempfile.mkdtemp(prefix='nivoru-peer-')
    try:
        for name, text in peer_files.items():
            with open(os.path.join(folder, name), 'w') as f:
                f.write(text)
        server = browser.SiteServer(site, headers)
        try:
            peer = browser.SiteServer(folder, headers)
            try:
                yield server, peer
            finally:
                peer.close()
        finally:
            server.close()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


@contextlib.contextmanager
def chromium():
    """A fresh headless Chromium, ended with its profile when the block ends."""
    driver = browser.start_chromium()
    try:
        yield driver
    finally:
        browser.quit_chromium(driver)


def press_key(driver, key, code):
    """The key down and up through Chromium's own input path, as a keyboard sends it."""
    event = {'key': key, 'code': key, 'windowsVirtualKeyCode': code, 'nativeVirtualKeyCode': code}
    driver.execute_cdp_cmd('Input.dispatchKeyEvent', dict(event, type='keyDown'))
    driver.execute_cdp_cmd('Input.dispatchKeyEvent', dict(event, type='keyUp'))


def peer_state(driver, expression):
    """A peer page's figures (window.peer), read as browser.page_state reads Nivoru's: an
    expression over `page`."""
    return driver.execute_script('const page = window.peer; return (%s);' % expression)


def wait_for_frame(driver, state, frames):
    """Until the page's counter page.frames, as state reads it (browser.page_state or
    peer_state), has passed frames."""
    browser.WebDriverWait(driver, 10, poll_frequency=0.005).until(
        lambda d: (state(d, 'page.frames') or 0) > frames)


def redraw_peer_script(target, event):
    """The script of a peer page that redraws its whole 640 x 480 canvas (#screen) from a
    script on each event at target, keeping in window.peer what input_to_frame reads."""
    return '''
const context = document.getElementById('screen').getContext('2d', {alpha: false});
const image = context.createImageData(640, 480);
let shade = 0;
window.peer = {lastKeyAt: null, lastFrameAt: null, frames: 0};
%s.addEventListener('%s', event => {
  event.preventDefault();
  peer.lastKeyAt = event.timeStamp;
  shade = (shade + 1) & 0xFF;
  image.data.fill(shade);
  context.putImageData(image, 0, 0);
  peer.lastFrameAt = performance.now();
  peer.frames += 1;
});
''' % (target, event)


def input_to_frame(driver, state, count, send):
    """The milliseconds from each of count inputs, which send() gives the page one at a time,
    to the end of the canvas update it causes, from the page's figures as state reads them
    (browser.page_state, peer_state): page.lastKeyAt is the input event's time stamp and
    page.lastFrameAt the time the frame was drawn."""
    delays = []
    for _ in range(count):
        frames = state(driver, 'page.frames')
        send()
        wait_for_frame(driver, state, frames)
        key_at, frame_at = state(driver, '[page.lastKeyAt, page.lastFrameAt]')
        delays.append(frame_at - key_at)
    return delays


def report_delays(name, delays, inputs, width):
    """A line of median, 90th percentile and maximum; name in a column of width characters,
    inputs what the delays were counted in (keys, taps)."""
    ordered = sorted(delays)
    print('%-*s median %5.2f ms   90th %5.2f ms   max %5.2f ms  (%d %s)' % (
        width, name, statistics.median(delays), ordered[int(len(ordered) * 0.9) - 1], ordered[-1],
        len(delays), inputs))
