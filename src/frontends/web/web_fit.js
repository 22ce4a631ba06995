// SPDX-License-Identifier: GPL-2.0-or-later
// The screen always fits the space the page leaves it, whole and 4:3, with no scrolling: a
// whole number of device pixels per screen pixel where that fills the space well, else the
// largest size that fits. The key bar goes below the screen or beside it, wherever the
// screen comes out larger; nowhere do the page's tool buttons cover it. Below one device pixel
// per screen pixel the canvas is drawn smoothed, so that every stroke of a letter leaves a
// trace (whole rows and columns of pixels would drop out). Recomputed when the viewport, the device pixel ratio (zoom, a move
// to another monitor) or what shares the page with the screen changes; never otherwise.
import { fit } from './web_state.js';

// The screen's pixels, as the page gives them to the canvas.
const canvasElement = document.getElementById('screen');
const kWidth = canvasElement.width;
const kHeight = canvasElement.height;
// A sharp whole scale is kept while it is at least this share of the size that fits.
const kWholeScaleShare = 0.9;
const main = document.getElementById('main');
const stage = document.getElementById('stage');
const frame = document.getElementById('frame');
const panel = document.getElementById('panel');

function deviceScale(width, height, ratio) {
  const largest = Math.min(width * ratio / kWidth, height * ratio / kHeight);
  const whole = Math.floor(largest + 1e-6);
  return whole >= 1 && whole >= kWholeScaleShare * largest ? whole : largest;
}

function room(layout) {
  main.dataset.panel = layout;
  return stage.getBoundingClientRect();
}

// The screen's place in a space, in device pixels from the space's corner.
function screenIn(space, ratio) {
  const scale = deviceScale(space.width, space.height, ratio);
  // Whole device pixels for the size and for the corner, so that a whole scale stays sharp.
  const width = Math.floor(kWidth * scale + 1e-6);
  const height = Math.floor(kHeight * scale + 1e-6);
  const left = Math.max(0, Math.round(space.left * ratio + (space.width * ratio - width) / 2) -
    space.left * ratio);
  const top = Math.max(0, Math.round(space.top * ratio + (space.height * ratio - height) / 2) -
    space.top * ratio);
  return { layout: '', space, scale, width, height, left, top };
}

function overlaps(screen, ratio, box) {
  const left = screen.space.left + screen.left / ratio;
  const top = screen.space.top + screen.top / ratio;
  return box.left < left + screen.width / ratio && left < box.right &&
    box.top < top + screen.height / ratio && top < box.bottom;
}

const tools = document.getElementById('tools');
const lines = document.getElementById('lines');
const problemLine = document.getElementById('link-problem');
const turnHint = document.getElementById('turn-hint');
const shownText = document.getElementById('text');

// The tool strip (Texto, Copiar and the panels' buttons), fixed at the top right of the page;
// null while it is hidden.
function toolStrip() {
  const strip = tools ? tools.getBoundingClientRect() : null;
  return strip && strip.height > 0 ? strip : null;
}

// Device pixels from the top of a space to the bottom of the tool strip; none while it is
// hidden.
function belowTools(space, ratio) {
  const strip = toolStrip();
  if (!strip) return 0;
  return Math.max(0, Math.ceil((strip.bottom + 1 - space.top) * ratio));
}

// A screen that the tool strip would cover: placed instead in the space below the strip or
// left of it, whichever leaves it larger (moved there when the margins allow it as it is).
function clearOfTools(screen, ratio) {
  const strip = toolStrip();
  if (!strip || !overlaps(screen, ratio, strip)) return screen;
  const space = screen.space;
  const below = Math.min(space.height, Math.max(0, strip.bottom + 1 - space.top));
  const left = Math.min(space.width, Math.max(0, space.right - strip.left + 1));
  const under = screenIn({ left: space.left, top: space.top + below, width: space.width,
    height: space.height - below, right: space.right, bottom: space.bottom }, ratio);
  const beside = screenIn({ left: space.left, top: space.top, width: space.width - left,
    height: space.height, right: space.right - left, bottom: space.bottom }, ratio);
  const chosen = under.scale >= beside.scale ? under : beside;
  // Back to the stage's own corner, which the frame is placed from.
  chosen.left += Math.round((chosen.space.left - space.left) * ratio);
  chosen.top += Math.round((chosen.space.top - space.top) * ratio);
  chosen.space = space;
  chosen.layout = screen.layout;
  return chosen;
}

// The lines above the screen keep clear of the tool strip: beside a narrow column of it, below
// a row of it that spans most of the page.
function keepLinesClear() {
  const strip = toolStrip();
  const shown = !problemLine.hidden || !turnHint.hidden;
  let right = '';
  let top = '';
  if (strip && shown) {
    if (strip.width < 0.45 * window.innerWidth) {
      right = Math.ceil(window.innerWidth - strip.left) + 'px';
    } else {
      top = Math.ceil(strip.bottom) + 'px';
    }
  }
  if (lines.style.paddingRight !== right) lines.style.paddingRight = right;
  if (lines.style.paddingTop !== top) lines.style.paddingTop = top;
}

export function place() {
  const ratio = window.devicePixelRatio || 1;
  // While the ended page stands in for the screen there is nothing to place.
  if (frame.hidden) return;
  let best = null;
  // Without the key bar the panel's small button sits in a corner of the page, where the
  // space around the screen leaves it room; it takes space of its own only if it must.
  if (panel.dataset.bar !== 'shown') {
    const over = screenIn(room('over'), ratio);
    const corner = panel.getBoundingClientRect();
    if (overlaps(over, ratio, corner)) {
      // The screen moves away from the corner, up or to the left, where the margin there
      // is wide enough for the button.
      const spareHeight = over.space.height * ratio - over.height;
      const spareWidth = over.space.width * ratio - over.width;
      if (spareHeight >= corner.height * ratio && spareHeight >= spareWidth) {
        over.top = 0;
      } else if (spareWidth >= corner.width * ratio) {
        over.left = 0;
      }
    }
    if (!overlaps(over, ratio, corner)) {
      over.layout = 'over';
      best = clearOfTools(over, ratio);
      if (overlaps(best, ratio, corner)) best = null;
    }
  }
  for (const layout of best ? [] : ['below', 'beside']) {
    const screen = screenIn(room(layout), ratio);
    screen.layout = layout;
    // On a phone held upright the screen stands at the top, where the eyes are, and the
    // keys at the bottom, where the thumbs are; just under the Texto and Copiar buttons
    // where the stage has the height to spare, so that they never cover it.
    if (layout === 'below') screen.top = Math.min(belowTools(screen.space, ratio),
      Math.max(0, Math.floor(screen.space.height * ratio) - screen.height));
    const clear = clearOfTools(screen, ratio);
    if (best === null || clear.scale > best.scale + 1e-9) best = clear;
  }
  if (main.dataset.panel !== best.layout) room(best.layout);
  frame.style.width = best.width / ratio + 'px';
  frame.style.height = best.height / ratio + 'px';
  frame.style.left = best.left / ratio + 'px';
  frame.style.top = best.top / ratio + 'px';
  frame.dataset.smooth = best.scale < 1 ? 'yes' : 'no';
  // The text shown on demand stands over the screen, a cell of it over each cell.
  const box = frame.getBoundingClientRect();
  for (const [name, value] of [['left', box.left], ['top', box.top], ['width', box.width],
    ['height', box.height]]) {
    shownText.style.setProperty('--screen-' + name, value + 'px');
  }
  keepLinesClear();
  fit.scale = best.scale;
  fit.whole = Number.isInteger(best.scale);
  fit.layout = best.layout;
  fit.fill = Math.max(best.width / (best.space.width * ratio),
    best.height / (best.space.height * ratio));
}

// On a phone held upright the screen is small: a line says, once, that it is larger turned.
// Shown on a first visit until it is closed or the phone is turned; never again after.
const kHintKey = 'nivoru-girar';
const finger = window.matchMedia('(pointer: coarse)');
function remembered(value) {
  try {
    if (value) localStorage.setItem(kHintKey, value);
    return localStorage.getItem(kHintKey);
  } catch (error) {
    return value || null;
  }
}
function offerTurn() {
  const upright = finger.matches && window.innerHeight > window.innerWidth &&
    window.innerWidth < 600;
  if (!turnHint.hidden && !upright) turnHint.hidden = true;
  if (turnHint.hidden && upright && remembered() === null) {
    turnHint.hidden = false;
    remembered('1');
  }
}
document.getElementById('turn-hint-close').addEventListener('click', function () {
  turnHint.hidden = true;
});
window.addEventListener('resize', offerTurn);
offerTurn();

let resolution = null;
function watchResolution() {
  // Fires once when the device pixel ratio leaves its present value, then watches the new one.
  if (resolution) resolution.removeEventListener('change', onResolution);
  resolution = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
  resolution.addEventListener('change', onResolution);
}
function onResolution() {
  watchResolution();
  place();
}

// A system keyboard that slides over the page without resizing it (iOS) leaves the visual
// viewport: the page shrinks to that, so that the screen and the keys stay above the
// keyboard. A pinch zoom shrinks the visual viewport as well, and is left alone.
const visual = window.visualViewport;
function followVisualViewport() {
  const covered = visual && Math.abs(visual.scale - 1) < 0.01 &&
    visual.height < window.innerHeight - 1;
  const height = covered ? visual.height + 'px' : '';
  if (document.documentElement.style.height !== height) {
    document.documentElement.style.height = height;
    place();
  }
}
if (visual) visual.addEventListener('resize', followVisualViewport);

window.addEventListener('resize', place);
watchResolution();
// The panel's keys, the line above the screen: anything that changes the space left.
if (window.ResizeObserver) {
  const observer = new ResizeObserver(place);
  observer.observe(main);
  observer.observe(panel);
  // The Texto and Copiar buttons come up with the program's first frame.
  if (tools) observer.observe(tools);
}
// The screen comes back when the program starts again after the ended page: placed at once,
// before the frame that shows it is drawn.
new MutationObserver(place).observe(frame, { attributes: true, attributeFilter: ['hidden'] });
place();
