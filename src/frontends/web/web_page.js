// SPDX-License-Identifier: GPL-2.0-or-later
// The page around the program: the canvas, the keyboard, the page shown when the program has
// ended. The page's first module: it brings in the others and starts the program (nivoru.js,
// an ES module of emscripten's), handing it the calls of web_library.js as its `page`. What
// the tests and the measurements read is in web_state.js.
import startProgram from './nivoru.js';
import { page } from './web_state.js';
import * as mirror from './web_mirror.js';
import * as link from './web_link.js';
import { sendKeysTo, stopTyping } from './web_keybar.js';
import { keepOffline } from './web_offline.js';
import * as panels from './web_panels.js';
import { linkOfVerb, prefetchWhenIdle } from './web_forms.js';

const canvas = document.getElementById('screen');
// The screen's size in pixels and cells, as the program says it when it starts.
const screen = { width: canvas.width, height: canvas.height, columns: 0, rows: 0 };
const context = canvas.getContext('2d', { alpha: false });
const frame = document.getElementById('frame');
const cursor = document.getElementById('cursor');
const keyboard = document.getElementById('keyboard');
const endedPage = document.getElementById('ended');
const restartButton = document.getElementById('restart');

// Named keys the program reads; the browser's own use of them (scrolling, moving the
// focus, going back, its F-keys) is stopped.
const kProgramKeys = new Set([
  'Enter', 'Escape', 'Esc', 'Backspace', 'Tab', 'ArrowUp', 'ArrowDown', 'ArrowLeft',
  'ArrowRight', 'Home', 'End', 'PageUp', 'PageDown', 'Insert', 'Delete', 'F1', 'F2', 'F3',
  'F4', 'F5', 'F6', 'F7', 'F8', 'F9', 'F10', 'F11', 'F12',
]);

// Keys taken before the program could have them, handed in once it is ready.
const waiting = [];
let cursorCell = null;

// The program's module object, for the calls into it, once it is ready for keys.
let program = null;

// What the program calls on the page (web_library.js), as the module object's `page`.
const calls = {
  present(pixels, background) {
    const view = new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, pixels.length);
    context.putImageData(new ImageData(view, screen.width, screen.height), 0, 0);
    document.body.style.backgroundColor =
      '#' + background.toString(16).padStart(6, '0');
    const now = performance.now();
    if (page.firstFrameAt === undefined) page.firstFrameAt = now;
    page.lastFrameAt = now;
    page.frames += 1;
  },

  text: mirror.update,

  setFavicon(pixels) {
    const icon = document.createElement('canvas');
    icon.width = 16;
    icon.height = 16;
    icon.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(pixels), 16, 16),
      0, 0);
    document.getElementById('icon').href = icon.toDataURL('image/png');
  },

  setCursor(row, column, colour) {
    cursorCell = row > 0 ? { row: row, column: column, colour: colour } : null;
    if (!cursorCell) cursor.hidden = true;
  },

  // The program's screen: its pixels, its grid, and the colours the text mirror reads.
  setScreen(width, height, columns, rows, highlight, form) {
    canvas.width = screen.width = width;
    canvas.height = screen.height = height;
    screen.columns = columns;
    screen.rows = rows;
    mirror.setScreen({ rows: rows, columns: columns, highlight: highlight, form: form });
  },

  pixelCount() {
    return screen.width * screen.height;
  },

  cellCount() {
    return screen.columns * screen.rows;
  },

  // The program has started and takes keys through its module object's calls.
  programReady(module) {
    program = module;
    handIn();
    completeAskedLink();
  },

  showEnded() {
    waiting.length = 0;
    page.ended = true;
    frame.hidden = true;
    endedPage.hidden = false;
    mirror.ended();
  },

  askedLink: link.asked,
  showLink: link.show,
  sayLinkProblem: link.sayProblem,
};

// A key of the page's own key bar or a swipe, by its KeyboardEvent.key name.
function press(name, timeStamp) {
  page.lastKeyAt = timeStamp;
  deliver(name, 0);
}

// The text field keeps the focus for a keyboard's compositions; where the main pointer is
// a finger the focus would bring up the system keyboard, which the key bar asks for.
const fingers = window.matchMedia('(pointer: coarse)');
function holdKeyboard() {
  if (!fingers.matches) keyboard.focus();
}

// The cursor shows only while the program waits, where the next character goes: scan
// lines 13 and 14 of the cell, steady, so that a wait costs nothing.
function showCursor() {
  if (!cursorCell) return;
  // Scan lines 13 and 14 of a 16-line cell, wherever the cell's height puts them.
  const cellHeight = screen.height / screen.rows;
  cursor.style.left = ((cursorCell.column - 1) / screen.columns) * 100 + '%';
  cursor.style.top =
    (((cursorCell.row - 1) * cellHeight + cellHeight * 13 / 16) / screen.height) * 100 + '%';
  cursor.style.backgroundColor = '#' + cursorCell.colour.toString(16).padStart(6, '0');
  cursor.hidden = false;
}

// Each key runs the program until it wants the next; the keys of a leaving run are dropped.
function handIn() {
  if (!program) return;
  while (waiting.length > 0 && !page.ended) {
    const key = waiting.shift();
    program.ccall('nivoru_web_key', null, ['string', 'number'], [key.name, key.modifiers]);
  }
  waiting.length = 0;
  if (!page.ended) showCursor();
  // Nothing more to type: the system keyboard goes, and the screen has the room again.
  if (!cursorCell || page.ended) stopTyping();
  page.settled = true;
}

// A new run of the program (`call`: nivoru_web_restart after an end, nivoru_web_reopen for the
// link now in the address, whether or not this run has ended); keys of the last run are dropped.
function startAgain(call) {
  waiting.length = 0;
  page.ended = false;
  page.settled = false;
  page.runStartedAt = page.keyEvents;
  endedPage.hidden = true;
  frame.hidden = false;
  if (!panels.panelOpen()) holdKeyboard();
  program.ccall(call, null, [], []);
  handIn();
}

function reopen() {
  if (program) startAgain('nivoru_web_reopen');
}

function openVerb(verbLink) {
  link.replace(verbLink);
  reopen();
}

// A link that names a verb by its present alone ("verbo=laudo") takes its parts and class from
// the lexicon, in the page's second program: the screens start at once on no verb, and again
// on the whole link once it is complete.
const askedAtLoad = link.asked();
const lookedUp = link.presentAlone(askedAtLoad);
if (lookedUp) link.hold(true);

async function completeAskedLink() {
  if (!lookedUp) return;
  let found = { link: '', problem: '' };
  try {
    found = await linkOfVerb(lookedUp.present, lookedUp.conjugation);
  } catch (error) {
    // Without the second program the link stands as given: the screens say what it lacks.
  }
  link.hold(false);
  if (found.problem) {
    link.sayProblem('Enlace no válido: ' + found.problem + '.', askedAtLoad);
    return;
  }
  link.replace(found.link ? [found.link, ...link.otherFields(askedAtLoad)].join('&')
    : askedAtLoad);
  reopen();
}

function restart() {
  if (page.ended && program) startAgain('nivoru_web_restart');
}

function deliver(name, modifiers) {
  page.keyEvents += 1;
  if (page.ended) {
    if (name === 'Enter') restart();
    return;
  }
  cursor.hidden = true;
  page.settled = false;
  waiting.push({ name: name, modifiers: modifiers });
  handIn();
}

function deliverText(text) {
  for (const character of text || '') deliver(character, 0);
}

// The modifiers as web_keys.h numbers them.
const kShift = 1;
const kControl = 2;

sendKeysTo(press);

window.addEventListener('keydown', function (event) {
  // An open panel takes its own keys.
  if (panels.panelOpen()) return;
  // An input method or a dead key is composing a character: it arrives when complete.
  if (event.isComposing || event.keyCode === 229 || event.key === 'Dead') return;
  // The Command key belongs to the browser. AltGr, which some systems report as Ctrl+Alt,
  // types characters; Alt with a named key is the browser's (Alt+Left goes back).
  if (event.metaKey) return;
  const altGr = event.ctrlKey && event.altKey;
  const control = event.ctrlKey && !altGr;
  const modifiers = (event.shiftKey ? kShift : 0) | (control ? kControl : 0);
  if (kProgramKeys.has(event.key)) {
    if (event.altKey && !altGr) return;
  } else if ([...event.key].length !== 1) {
    return;
  } else if (control && !/^[a-bd-z]$/i.test(event.key)) {
    // Ctrl+C copies, and Ctrl with a digit or a sign is the browser's (tabs, zoom); Ctrl
    // with another letter types its control code, as in a terminal.
    return;
  }
  // On the page shown when the program has ended, Tab moves the focus to its button.
  if (!(page.ended && event.key === 'Tab')) event.preventDefault();
  page.lastKeyAt = event.timeStamp;
  deliver(event.key, modifiers);
}, true);

// Characters composed by a dead key or an input method arrive through the hidden text
// field that keeps the keyboard's focus. While the program asks for text, a word being
// composed (a phone's keyboard composes every word) is typed as it stands and typed over as it
// changes, so that the reply shows it and the live region says it; the committed word replaces
// it. What is taken back is measured on the screen itself, from the reply's length before the
// word began: the program drops what it cannot show.
let echo = null;
function retype(text) {
  if (echo.text === text) return;
  for (let guard = 0; guard < 400 && mirror.replyLength() > echo.base; ++guard) {
    deliver('Backspace', 0);
  }
  deliverText(text);
  echo.text = text;
}
keyboard.addEventListener('compositionupdate', function (event) {
  if (!echo && cursorCell && !page.ended) echo = { base: mirror.replyLength(), text: '' };
  if (echo) retype(event.data || '');
});
keyboard.addEventListener('compositionend', function (event) {
  if (echo) {
    retype(event.data || '');
  } else {
    deliverText(event.data);
  }
  echo = null;
  keyboard.value = '';
});
keyboard.addEventListener('input', function (event) {
  if (event.isComposing) return;
  if (event.inputType === 'insertText') deliverText(event.data);
  keyboard.value = '';
});

// The page keeps the keyboard wherever the person clicks. A finger's tap leaves it: the
// text field's focus would bring up the system keyboard, which the key bar asks for.
document.addEventListener('mousedown', function (event) {
  if (event.sourceCapabilities && event.sourceCapabilities.firesTouchEvents) return;
  if (panels.panelOpen() || event.target.closest('.panel')) return;
  // The screen's text, when shown, is there to be selected.
  if (event.target !== restartButton && !event.target.closest('#text')) {
    event.preventDefault();
    keyboard.focus();
  }
});
window.addEventListener('focus', function () {
  if (!panels.panelOpen()) holdKeyboard();
});
restartButton.addEventListener('click', restart);

panels.setUp(holdKeyboard, openVerb);
if (!panels.panelOpen()) holdKeyboard();

function showFailure() {
  frame.hidden = true;
  document.getElementById('failed').hidden = false;
}

startProgram({ page: calls, onAbort: showFailure, postRun: [keepOffline, prefetchWhenIdle] })
  .catch(function () {
    // The program could not start (no WebAssembly, no file): onAbort has said so.
  });
