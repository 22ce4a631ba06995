// SPDX-License-Identifier: GPL-2.0-or-later
// Keys for touch and mouse: a bar of the keys the program uses (arrows, ENTER, ESC, erase)
// and one that brings up the system keyboard for typing, as a mobile terminal's row of extra
// keys; on the screen itself a tap chooses a menu item or turns a table's page, and a swipe is
// an arrow. Shown by default where the main pointer is a finger; the button beside it shows or
// hides it anywhere. While no finger is down nothing runs: the repeat of a held arrow lives
// only between press and release.
import { place } from './web_fit.js';
import { screenNow } from './web_mirror.js';
import { keysForTap } from './web_screen_map.js';

// The page's handler of a key, which the bar and the swipes call: web_page.js hands it over as
// it starts, before any key can come.
let pressKey = null;
export function sendKeysTo(press) {
  pressKey = press;
}

const panel = document.getElementById('panel');
const stage = document.getElementById('stage');
const keyboard = document.getElementById('keyboard');

// Held this long, an arrow repeats at the second interval, as a keyboard's arrows do.
const kRepeatDelay = 400;
const kRepeatInterval = 80;
// A press shows at least this long, so that a quick tap is seen.
const kPressShown = 90;
// CSS pixels a finger must travel on the screen for a swipe.
const kSwipeDistance = 30;
// A finger that moves less than this is a tap.
const kTapDistance = 12;
const kChoiceKey = 'nivoru-teclas';

const kKeys = [
  // grid area, label, the key's name as the program takes it, what a screen reader says
  { area: 'esc', label: 'ESC', name: 'Escape', spoken: 'Escape' },
  { area: 'up', label: '↑', name: 'ArrowUp', spoken: 'Flecha arriba', repeats: true },
  { area: 'erase', label: '⌫', name: 'Backspace', spoken: 'Borrar' },
  { area: 'type', label: 'abc', name: null, spoken: 'Escribir con el teclado' },
  { area: 'left', label: '←', name: 'ArrowLeft', spoken: 'Flecha izquierda', repeats: true },
  { area: 'down', label: '↓', name: 'ArrowDown', spoken: 'Flecha abajo', repeats: true },
  { area: 'right', label: '→', name: 'ArrowRight', spoken: 'Flecha derecha', repeats: true },
  { area: 'enter', label: 'ENTER', name: 'Enter', spoken: 'Enter' },
];

const bar = document.createElement('div');
bar.id = 'keybar';
bar.setAttribute('role', 'group');
bar.setAttribute('aria-label', 'Teclas de Nivoru');
const toggle = document.createElement('button');
toggle.id = 'keys-toggle';
toggle.type = 'button';
toggle.textContent = 'Teclas';
panel.append(toggle, bar);

// Whether the system keyboard was asked for (the text field has the focus for it).
let typing = false;
function shown() { return panel.dataset.bar === 'shown'; }

// A system keyboard that composes a word (with its suggestions) hands it over only when the
// word ends. A key of the bar ends it first, so that the program gets the word before the
// key, as it was typed: leaving the field commits the word, and the focus comes straight
// back, inside the same tap.
let composing = false;
keyboard.addEventListener('compositionstart', function () { composing = true; });
keyboard.addEventListener('compositionend', function () { composing = false; });

function press(name, timeStamp) {
  if (composing && document.activeElement === keyboard) {
    const wasTyping = typing;
    keyboard.blur();
    keyboard.focus();
    setTyping(wasTyping);
    composing = false;
  }
  pressKey(name, timeStamp);
}

function show(visible) {
  panel.dataset.bar = visible ? 'shown' : 'hidden';
  toggle.setAttribute('aria-pressed', visible ? 'true' : 'false');
  toggle.title = visible ? 'Ocultar las teclas' : 'Mostrar las teclas';
  place();
}

for (const key of kKeys) {
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'key';
  button.dataset.key = key.area;
  button.style.gridArea = key.area;
  button.textContent = key.label;
  button.setAttribute('aria-label', key.spoken);
  // The bar never takes the keyboard's focus from the text field.
  button.tabIndex = -1;
  bar.append(button);

  let repeat = null;
  let pressedAt = 0;
  let pointerType = 'mouse';
  const stop = function () {
    clearTimeout(repeat);
    clearInterval(repeat);
    repeat = null;
    const left = kPressShown - (performance.now() - pressedAt);
    if (left > 0) {
      setTimeout(function () { if (repeat === null) button.classList.remove('down'); }, left);
    } else {
      button.classList.remove('down');
    }
  };
  button.addEventListener('pointerdown', function (event) {
    if (event.button !== 0) return;
    // No focus moves, no text is selected, no mouse events follow the finger.
    event.preventDefault();
    pointerType = event.pointerType;
    pressedAt = performance.now();
    button.classList.add('down');
    if (button.setPointerCapture) button.setPointerCapture(event.pointerId);
    if (!key.name) return;
    press(key.name, event.timeStamp);
    if (key.repeats) {
      repeat = setTimeout(function () {
        repeat = setInterval(function () { press(key.name, performance.now()); },
          kRepeatInterval);
      }, kRepeatDelay);
    }
  });
  for (const end of ['pointerup', 'pointercancel', 'lostpointercapture']) {
    button.addEventListener(end, stop);
  }
  // A page left with a finger still down (another app, another tab) stops repeating too.
  window.addEventListener('blur', function () { if (repeat !== null) stop(); });
  if (!key.name) {
    // The system keyboard comes up only for a field focused inside the tap itself.
    button.addEventListener('click', function () {
      if (pointerType !== 'mouse' && typing && document.activeElement === keyboard) {
        keyboard.blur();
      } else {
        keyboard.focus();
        setTyping(pointerType !== 'mouse');
      }
    });
  }
}
function setTyping(asked) {
  typing = asked;
  bar.querySelector('[data-key="type"]').setAttribute('aria-pressed', asked ? 'true' : 'false');
}
keyboard.addEventListener('blur', function () { setTyping(false); });
// The program no longer asks for text: a system keyboard asked for goes away.
export function stopTyping() {
  if (typing && document.activeElement === keyboard && !composing) keyboard.blur();
}
bar.addEventListener('contextmenu', function (event) { event.preventDefault(); });
// A key can change the page under the finger (ESC ends the program and shows its button
// to start again): the one click that a tap brings after it belongs to the key, not to what
// is there by then. Any later tap or click is the person's own.
const kClickAfterTap = 800;
let keyTap = null;
window.addEventListener('pointerdown', function (event) {
  keyTap = bar.contains(event.target) ? { at: performance.now(), id: event.pointerId } : null;
}, true);
window.addEventListener('pointerup', function (event) {
  if (keyTap && keyTap.id === event.pointerId) keyTap.upAt = performance.now();
}, true);
window.addEventListener('click', function (event) {
  const tap = keyTap;
  keyTap = null;
  if (!tap || bar.contains(event.target)) return;
  if (performance.now() - (tap.upAt || tap.at) < kClickAfterTap) {
    event.preventDefault();
    event.stopPropagation();
  }
}, true);

toggle.addEventListener('pointerdown', function (event) { event.preventDefault(); });
toggle.addEventListener('click', function () {
  show(!shown());
  try {
    localStorage.setItem(kChoiceKey, shown() ? '1' : '0');
  } catch (error) {
    // Without storage the choice lasts as long as the page.
  }
});

// The keys a tap at a point of the page stands for (web_screen_map.js): none off the screen.
function keysAt(x, y) {
  const box = document.getElementById('screen').getBoundingClientRect();
  const screen = screenNow();
  if (!screen.rows.length || x < box.left || x >= box.right || y < box.top || y >= box.bottom) {
    return [];
  }
  const column = Math.floor((x - box.left) / box.width * screen.columns);
  const row = Math.floor((y - box.top) / box.height * screen.rows.length);
  return keysForTap(screen.rows, screen.colours, screen.columns, screen.highlight, row, column);
}

// A swipe on the screen follows the finger, as on any phone: the finger moving left brings the
// next page (→), moving right the one before (←); up and down move the highlight with it. A
// tap stands for the keys of what it touches. A mouse gives nothing: its clicks keep the
// keyboard's focus.
let swipe = null;
stage.addEventListener('pointerdown', function (event) {
  if (event.pointerType === 'mouse' || !event.isPrimary) return;
  event.preventDefault();
  swipe = { id: event.pointerId, x: event.clientX, y: event.clientY };
});
stage.addEventListener('pointerup', function (event) {
  if (!swipe || event.pointerId !== swipe.id) return;
  const dx = event.clientX - swipe.x;
  const dy = event.clientY - swipe.y;
  swipe = null;
  if (Math.max(Math.abs(dx), Math.abs(dy)) < kSwipeDistance) {
    if (Math.max(Math.abs(dx), Math.abs(dy)) < kTapDistance) {
      for (const name of keysAt(event.clientX, event.clientY)) press(name, event.timeStamp);
    }
    return;
  }
  if (Math.abs(dx) > Math.abs(dy)) {
    press(dx < 0 ? 'ArrowRight' : 'ArrowLeft', event.timeStamp);
  } else {
    press(dy > 0 ? 'ArrowDown' : 'ArrowUp', event.timeStamp);
  }
});
stage.addEventListener('pointercancel', function () { swipe = null; });

// The person's own choice, kept from an earlier visit; else by the main pointer.
const coarse = window.matchMedia('(pointer: coarse)');
let chosen = null;
try {
  chosen = localStorage.getItem(kChoiceKey);
} catch (error) {
  chosen = null;
}
if (chosen === '1' || chosen === '0') {
  show(chosen === '1');
} else {
  show(coarse.matches);
  coarse.addEventListener('change', function () {
    let kept = null;
    try { kept = localStorage.getItem(kChoiceKey); } catch (error) { kept = null; }
    if (kept === null) show(coarse.matches);
  });
}
