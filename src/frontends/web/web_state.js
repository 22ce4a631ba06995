// SPDX-License-Identifier: GPL-2.0-or-later
// What the page knows of the running program, in one place: the page's modules write it, and
// the tests and the measurements read it (tests/frontends/web/browser.py, page_state), with
// nothing of the page on `window`. Plain figures only, so that a reader can have a copy.

export const page = {
  // performance.now() when the first frame and the latest one were drawn.
  firstFrameAt: undefined,
  lastFrameAt: undefined,
  frames: 0,
  // The time stamp of the latest key event, on the clock of performance.now().
  lastKeyAt: undefined,
  // Every key the page has taken, and how many of them came before the current run.
  keyEvents: 0,
  runStartedAt: 0,
  ended: false,
  // The program has handled every key taken and waits for the next (or for a new start).
  settled: false,
};

// What the last frame's text cost, in ms from the canvas drawn: until the display had made
// the text, and until the page had put it in place (web_mirror.js).
export const mirror = {
  lastTextMs: 0,
  lastCostMs: 0,
};

// The screen's place (web_fit.js): device pixels per screen pixel, whether that is a whole
// number, where the panel is, and how much of the limiting dimension of the stage it fills.
export const fit = {
  scale: 0,
  whole: false,
  layout: '',
  fill: 0,
};

// The page's second program (web_forms.js, web_panels.js): how long it took to load, the
// last call's time, and the analyses run, in ms.
export const forms = {
  loadMs: 0,
  lastRunMs: 0,
  lastAnalysisMs: 0,
  analyses: 0,
  analysedWords: 0,
  // The drill's last check of an answer, and its last start from the tap to the prompt.
  lastCheckMs: 0,
  lastStartMs: 0,
};

// A reader from outside the page's modules asks with a `nivoru-state` event at the document,
// whose detail gets a copy of the figures as JSON, there and then. Not an import of this
// module: a browser's driver may run a test's script in a realm of its own (Firefox's does),
// where the import would be a new, empty instance. Nothing runs unless asked.
document.addEventListener('nivoru-state', function (event) {
  event.detail.state = JSON.stringify({ page, mirror, fit, forms });
});
