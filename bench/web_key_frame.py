# SPDX-License-Identifier: GPL-2.0-or-later
"""Key to frame in headless Chromium: from a key event's time stamp to the end of the canvas
update it causes, for 100 Down keys on the main menu (each moves the highlight, so each draws
a frame). Keys go through Chromium's own input path (the DevTools protocol, as a keyboard
would), one at a time. The peer, in the same run, is a page whose key handler redraws the
whole 640 x 480 canvas from a script: what any redraw costs in this browser.

    /usr/bin/python3 bench/web_key_frame.py [SITE-DIR [KEYS]]   (default build-web/site, 100)
"""
import os
import shutil
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'frontends', 'web'))
import browser  # noqa: E402

PEER_PAGE = '''<!DOCTYPE html><html lang="es"><head><meta charset="utf-8"><title>peer</title>
<link rel="icon" href="data:,"></head><body><canvas id="screen" width="640" height="480">
</canvas><script>
const context = document.getElementById('screen').getContext('2d', {alpha: false});
const image = context.createImageData(640, 480);
let shade = 0;
window.peer = {lastKeyAt: null, lastFrameAt: null, frames: 0};
window.addEventListener('keydown', event => {
  event.preventDefault();
  peer.lastKeyAt = event.timeStamp;
  shade = (shade + 1) & 0xFF;
  image.data.fill(shade);
  context.putImageData(image, 0, 0);
  peer.lastFrameAt = performance.now();
  peer.frames += 1;
});
</script></body></html>'''

DOWN = {'type': 'keyDown', 'key': 'ArrowDown', 'code': 'ArrowDown',
        'windowsVirtualKeyCode': 40, 'nativeVirtualKeyCode': 40}
UP = dict(DOWN, type='keyUp')


def measure(driver, state, keys):
    delays = []
    for _ in range(keys):
        frames = driver.execute_script('return %s.frames' % state)
        driver.execute_cdp_cmd('Input.dispatchKeyEvent', DOWN)
        driver.execute_cdp_cmd('Input.dispatchKeyEvent', UP)
        browser.WebDriverWait(driver, 10, poll_frequency=0.005).until(
            lambda d: d.execute_script('return %s.frames' % state) > frames)
        key_at, frame_at = driver.execute_script(
            'return [%s.lastKeyAt, %s.lastFrameAt]' % (state, state))
        delays.append(frame_at - key_at)
    return delays


def report(name, delays):
    ordered = sorted(delays)
    print('%-30s median %5.2f ms   90th %5.2f ms   max %5.2f ms  (%d keys)' % (
        name, statistics.median(delays), ordered[int(len(ordered) * 0.9) - 1], ordered[-1],
        len(delays)))


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    site = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, 'build-web', 'site')
    keys = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    peer_dir = tempfile.mkdtemp(prefix='nivoru-peer-')
    with open(os.path.join(peer_dir, 'index.html'), 'w') as f:
        f.write(PEER_PAGE)
    server, peer = browser.SiteServer(site), browser.SiteServer(peer_dir)
    driver = browser.start_chromium()
    try:
        browser.open_page(driver, server.url)
        nivoru = measure(driver, 'nivoruPage', keys)
        driver.get(peer.url)
        floor = measure(driver, 'peer', keys)
    finally:
        driver.quit()
        server.close()
        peer.close()
        shutil.rmtree(peer_dir, ignore_errors=True)
        shutil.rmtree(driver.profile_dir, ignore_errors=True)
    print('key event -> canvas updated (goal: median <= 5 ms)')
    report('Nivoru, Down on the main menu', nivoru)
    report('peer: full redraw per key', floor)


if __name__ == '__main__':
    main()
