// SPDX-License-Identifier: GPL-2.0-or-later
// The screen as text: a second view of the surface the canvas shows, for screen readers and
// for copying. The display hands over the 30 rows and the cells' colours each time it
// presents a frame; from them the page keeps one line of text per row, tells a screen reader
// what a key changed, names the screen in the document's title, and copies the rows.
import { page, mirror as cost } from './web_state.js';
import { menuOf } from './web_screen_map.js';
import { showTables, turnSaid } from './web_mirror_tables.js';

// The grid and the colour attributes of the highlighted menu item and of typed replies, as
// the program says them when it starts (setScreen).
let kRows = 0;
let kColumns = 0;
let kHighlight = -1;
let kForm = -1;
const mirror = document.getElementById('mirror');
const announcer = document.getElementById('announce');
const tools = document.getElementById('tools');
const copyButton = document.getElementById('copy');
const showButton = document.getElementById('show-text');
const shownText = document.getElementById('text');

const lines = [];

// The arrows are key names on the key-help lines; beside a menu item they point at it.
const kArrowNames = { '►': 'derecha', '◄': 'izquierda', '↑': 'arriba', '↓': 'abajo' };

function isFrame(character) {
  const code = character.charCodeAt(0);
  return code >= 0x2500 && code <= 0x259F;  // box drawing and blocks
}

// One row as it is read aloud: no frame lines, no menu pointers, arrows named, words
// written with a blank between their letters ("E J E M P L O S") joined up, blanks
// collapsed. `from` and `to` pick out columns.
function spoken(row, colours, base, from, to) {
  let out = '';
  for (let column = from; column < to; ++column) {
    const character = row[column];
    if (isFrame(character)) {
      out += ' ';
    } else if (character in kArrowNames) {
      out += colours[base + column] === kHighlight ? ' ' : ' ' + kArrowNames[character] + ' ';
    } else {
      out += character;
    }
  }
  out = out.replace(/\S(?: \S){3,}(?: {2,3}\S(?: \S)*)*/g, function (spaced) {
    return spaced.split(/ {2,3}/).map(function (word) { return word.replace(/ /g, ''); })
      .join(' ');
  });
  return out.replace(/\s+/g, ' ').trim();
}

const state = {
  shown: [],      // the rows and the cells' colours of the last frame
  colours: new Uint8Array(0),
  rows: [],       // the rows as shown without their trailing blanks, for copying
  spoken: [],     // the rows as read aloud
  heading: '',
  highlight: '',
  prompt: '',     // the cursor's row up to the reply being typed
  frames: 0,
  announced: '',
  tables: [],
  marked: -1,     // the row marked as the highlighted item
  reply: '',      // the reply being typed, as it stands
};

// How many characters of the reply being typed the screen shows.
export function replyLength() {
  return [...state.reply].length;
}

// The screen as the mirror last had it, for the page's taps (web_touch.js).
export function screenNow() {
  return { rows: state.shown, colours: state.colours, columns: kColumns, highlight: kHighlight };
}

// The highlighted item, and where it stands in its menu ("Ejemplos, 1 de 6").
function itemSaid(highlight, menu) {
  if (!highlight || !menu) return highlight;
  return highlight + ', ' + (menu.current + 1) + ' de ' + menu.items.length;
}

// The first text below the title row names the screen; the verb's principal parts alone
// (a row in capitals) take the sentence under them along.
function headingOf(rows) {
  for (let i = 1; i < kRows; ++i) {
    if (!rows[i]) continue;
    if (!/[a-záéíóúñü]/.test(rows[i]) && i + 1 < kRows && /\.$/.test(rows[i + 1])) {
      return rows[i] + '. ' + rows[i + 1];
    }
    return rows[i];
  }
  return '';
}

function joined(first, second) {
  if (!first || !second) return first || second || '';
  return first + (/[:.?]$/.test(first) ? ' ' : '. ') + second;
}

function announce(message) {
  if (!message) return;
  // The same words again are still news: a blank that alternates makes the change.
  if (message === state.announced.trim()) message += state.announced.endsWith(' ') ? '' : ' ';
  state.announced = message;
  announcer.textContent = message;
}

// The rows as read aloud, and the highlighted item's text.
function readRows(rows, colours) {
  const spokenRows = [];
  let highlight = '';
  for (let i = 0; i < kRows; ++i) {
    const base = i * kColumns;
    // A key mostly changes a few rows: the others are read as before.
    let same = rows[i] === state.shown[i];
    for (let column = 0; same && column < kColumns; ++column) {
      same = colours[base + column] === state.colours[base + column];
    }
    spokenRows.push(same ? state.spoken[i] : spoken(rows[i], colours, base, 0, kColumns));
    let first = -1;
    let last = -1;
    for (let column = 0; column < kColumns; ++column) {
      if (colours[base + column] === kHighlight && !(rows[i][column] in kArrowNames)) {
        if (first < 0) first = column;
        last = column;
      }
    }
    if (first >= 0) {
      highlight += (highlight ? ' ' : '') + spoken(rows[i], colours, base, first, last + 1);
    }
  }
  return { spokenRows, highlight };
}

// The reply being typed: the run of its colour that ends at the cursor, after the "?"; and
// the prompt before it, which tells a new question from the same one.
function replyOf(rows, colours, cursorRow, cursorColumn) {
  if (cursorRow <= 0) return { prompt: '', typed: '' };
  const row = rows[cursorRow - 1];
  const base = (cursorRow - 1) * kColumns;
  let start = cursorColumn - 1;
  while (start > 0 && colours[base + start - 1] === kForm) --start;
  return {
    prompt: cursorRow + ':' + spoken(row, colours, base, 0, start),
    typed: row.slice(start, cursorColumn - 1).replace(/^\?/, ''),
  };
}

// What a screen reader is told of the new frame.
function messageOf(now, changed, cursorRow) {
  if (state.frames === 0) {
    // The page has just opened: a screen reader reads it, and the title names it; a menu
    // says where it stands.
    return now.highlight ? joined(now.heading, now.item) : '';
  }
  if (now.heading !== state.heading) return joined(now.heading, now.item);
  if (now.highlight && !state.highlight) {
    // A menu has come up: what it asks, then the item it starts on.
    return joined(changed[0] === now.highlight ? '' : changed[0], now.item);
  }
  if (now.highlight && now.highlight !== state.highlight) return now.item;
  if (now.turned) return now.turned;
  if (cursorRow > 0 && now.prompt === state.prompt) return now.typed.trim() || 'vacío';
  return cursorRow > 0 ? changed.join('. ') : changed[0] || '';
}

// The rows as read aloud in place; the highlighted item's row says so (aria-current, and the
// word for readers that skip it).
function showRows(spokenRows, marked) {
  for (let i = 0; i < kRows; ++i) {
    if (spokenRows[i] === state.spoken[i] && (i !== marked) === (i !== state.marked)) continue;
    lines[i].textContent = spokenRows[i];
    if (i === marked) {
      lines[i].setAttribute('aria-current', 'true');
      const note = document.createElement('span');
      note.textContent = ', seleccionado';
      lines[i].append(note);
    } else {
      lines[i].removeAttribute('aria-current');
    }
  }
}

export function update(text, colours, cursorRow, cursorColumn) {
  const started = page.lastFrameAt;
  cost.lastTextMs = performance.now() - started;
  const rows = text.split('\n', kRows);
  const { spokenRows, highlight } = readRows(rows, colours);
  const heading = headingOf(spokenRows);
  const menu = highlight ? menuOf(rows, colours, kColumns, kHighlight) : null;
  const { prompt, typed } = replyOf(rows, colours, cursorRow, cursorColumn);
  const changed = spokenRows.filter(function (row, i) {
    return row && row !== state.spoken[i];
  });
  const tables = showTables(mirror, lines, rows);
  const message = messageOf({
    heading, highlight, item: itemSaid(highlight, menu), prompt, typed,
    turned: heading === state.heading ? turnSaid(state.tables, tables) : '',
  }, changed, cursorRow);

  const marked = menu ? menu.first + menu.current : -1;
  showRows(spokenRows, marked);
  if (heading !== state.heading || state.frames === 0) {
    document.title = heading ? heading.replace(/:$/, '') + ' – Nivoru' : 'Nivoru';
  }
  mirror.hidden = false;
  tools.hidden = false;
  Object.assign(state, {
    shown: rows, spoken: spokenRows, heading, highlight, prompt, reply: typed, marked, tables,
    rows: rows.map(function (row) { return row.replace(/\s+$/, ''); }),
  });
  state.colours.set(colours);
  if (!shownText.hidden) shownText.textContent = screenText();
  announce(message);
  state.frames += 1;
  cost.lastCostMs = performance.now() - started;
}

export function ended() {
  mirror.hidden = true;
  tools.hidden = true;
  showText(false);
  state.heading = '';
  document.title = 'Nivoru ha terminado';
  announce('Nivoru ha terminado');
}

function screenText() {
  return state.rows.join('\n') + '\n';
}

// Ctrl+C, or the button, with nothing of the page selected: the screen's 30 rows.
document.addEventListener('copy', function (event) {
  const selection = document.getSelection();
  if (selection && String(selection) !== '') return;
  if (!state.rows.length || mirror.hidden) return;
  event.clipboardData.setData('text/plain', screenText());
  event.preventDefault();
  announce('Texto de la pantalla copiado');
});

function showText(shown) {
  shownText.hidden = !shown;
  showButton.setAttribute('aria-pressed', String(shown));
  shownText.textContent = shown ? screenText() : '';
}
showButton.addEventListener('click', function () { showText(shownText.hidden); });

copyButton.addEventListener('click', function () {
  if (navigator.clipboard && window.isSecureContext) {
    navigator.clipboard.writeText(screenText()).then(function () {
      announce('Texto de la pantalla copiado');
    }, function () { document.execCommand('copy'); });
  } else {
    document.execCommand('copy');
  }
});

export function setScreen(screen) {
  kRows = screen.rows;
  kColumns = screen.columns;
  kHighlight = screen.highlight;
  kForm = screen.form;
  state.colours = new Uint8Array(kRows * kColumns);
  while (lines.length < kRows) lines.push(mirror.appendChild(document.createElement('div')));
}
