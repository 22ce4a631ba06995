// SPDX-License-Identifier: GPL-2.0-or-later
// The page's panels beside the screens, in HTML a phone can read and a screen reader can
// walk: Analizar (the verbal readings of each word of a text), Formas (the current verb's
// whole paradigm as a sheet, to read, copy, download as CSV or print) and Practicar
// (web_drill.js). Both run the page's
// second program (web_forms.js); while one is open the keys are its own, not the screens'.
import { runForms, linkOfVerb } from './web_forms.js';
import { forms as state } from './web_state.js';
import * as link from './web_link.js';
import * as drill from './web_drill.js';

const kStoredText = 'nivoru.analizar';
// A longer text would not fit the program's stack in one call; no page of a text comes near.
const kLongestText = 200000;
// The address keeps a text only as long as an address comfortably holds.
const kLongestTextInAddress = 2000;

const analysePanel = document.getElementById('analyse');
const analyseText = document.getElementById('analyse-text');
const analyseButton = document.getElementById('analyse-run');
const analyseSummary = document.getElementById('analyse-summary');
const analyseResults = document.getElementById('analyse-results');
const sheetPanel = document.getElementById('sheet');
const sheetTitle = document.getElementById('sheet-title');
const sheetBody = document.getElementById('sheet-body');
const sheetSays = document.getElementById('sheet-says');

let openPanel = null;
// Told when a panel closes (the page gives the focus back to the screens) and when a
// reading asks to open a verb in them (a fragment such as "ejemplo=amo&pantalla=perfecto").
let onClosed = () => {};
let onOpenVerb = () => {};

export function panelOpen() {
  return openPanel !== null;
}

export function show(panel, focus) {
  if (openPanel && openPanel !== panel) openPanel.hidden = true;
  openPanel = panel;
  panel.hidden = false;
  document.body.dataset.panel = panel.id;
  focus.focus();
}

export function close() {
  if (!openPanel) return;
  openPanel.hidden = true;
  openPanel = null;
  delete document.body.dataset.panel;
  link.setPanel('');
  onClosed();
}

// ---- Analizar ----

function plural(count, one, many) {
  return count + ' ' + (count === 1 ? one : many);
}

// The screen that shows a reading's form, as a link names it.
function screenOf(reading) {
  switch (reading.sistema) {
    case 'presente': return 'presente';
    case 'perfecto': return 'perfecto';
    case 'nominal': return 'nominales';
    default: return 'perifrasis';
  }
}

function element(tag, className, text) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (text !== undefined) made.textContent = text;
  return made;
}

function readingItem(reading) {
  const item = element('li', 'lectura');
  const verb = element('span', 'verbo', reading.verbo);
  verb.lang = 'la';
  item.append(verb, ' ', element('span', 'leyenda', reading.leyenda), ' ',
    element('span', 'rasgos', reading.lectura));
  const open = element('button', 'ver', 'Ver en Nivoru');
  open.type = 'button';
  open.addEventListener('click', () => openReading(reading, open));
  item.append(' ', open);
  return item;
}

async function openReading(reading, button) {
  const found = await linkOfVerb(reading.verbo);
  if (!found.link) {
    button.disabled = true;
    button.title = found.problem || 'Las pantallas no muestran este verbo';
    analyseSummary.textContent = button.title;
    return;
  }
  close();
  onOpenVerb(found.link + '&pantalla=' + screenOf(reading));
}

function wordItem(word) {
  const item = element('li', 'palabra');
  const written = element('span', 'escrita', word.palabra);
  written.lang = 'la';
  item.append(written);
  if (word.lecturas.length === 0) {
    item.classList.add('sin-lectura');
    item.append(' ', element('span', 'nota', 'sin lectura verbal'));
    return item;
  }
  const readings = element('ul', 'lecturas');
  for (const reading of word.lecturas) readings.append(readingItem(reading));
  item.append(readings);
  return item;
}

// The readings of the text area's words, in the results; how long it took, for the
// measurements.
async function readingsOf(text) {
  if (!text.trim()) {
    analyseSummary.textContent = 'Escribe o pega un texto latino.';
    return;
  }
  if (text.length > kLongestText) {
    analyseSummary.textContent = 'El texto es demasiado largo: analiza ' +
      kLongestText.toLocaleString('es') + ' caracteres como mucho de una vez.';
    return;
  }
  analyseSummary.textContent = 'Analizando…';
  const run = await runForms(['--analizar', '-', '--formato', 'json'], text);
  const words = run.output ? JSON.parse(run.output).palabras : [];
  const withReading = words.filter((word) => word.lecturas.length > 0).length;
  for (const word of words) analyseResults.append(wordItem(word));
  analyseSummary.textContent = words.length === 0 ? 'El texto no tiene ninguna palabra.'
    : plural(words.length, 'palabra', 'palabras') + ', ' + withReading + ' con lectura verbal';
  state.analysedWords = words.length;
}

export async function analyse() {
  const text = analyseText.value;
  try {
    localStorage.setItem(kStoredText, text);
  } catch (error) {
    // A browser without storage (a private window) still analyses; the text is not kept.
  }
  link.setPanel(text.length <= kLongestTextInAddress ? 'analizar=' + encodeURIComponent(text)
    : 'analizar');
  analyseResults.replaceChildren();
  analyseButton.disabled = true;
  const started = performance.now();
  try {
    await readingsOf(text);
  } catch (error) {
    analyseSummary.textContent = 'No se ha podido analizar: ' + error;
  } finally {
    analyseButton.disabled = false;
    state.lastAnalysisMs = performance.now() - started;
    state.analyses += 1;
  }
}

export function openAnalysis(text) {
  if (text !== undefined) {
    analyseText.value = text;
  } else if (!analyseText.value) {
    try {
      analyseText.value = localStorage.getItem(kStoredText) || '';
    } catch (error) {
      // No storage: an empty text area.
    }
  }
  show(analysePanel, analyseText);
  link.setPanel('analizar');
  if (text !== undefined) analyse();
}

// ---- Formas ----

// The nivoru-forms arguments for the verb the screens show (the parts one an argument, as on
// a command line), or null when they show none.
function formsArguments() {
  const named = link.verbOf(link.verb());
  if (!named) return null;
  if (named.example !== undefined) return ['--ejemplo', named.example];
  return [...named.parts, ...(named.conjugation ? ['--conjugacion', named.conjugation] : [])];
}

// Beside each table of persons under tenses, the same forms a tense at a time, for a screen
// too narrow for its columns (web_panels.css shows one or the other).
function byTense(table) {
  const caption = table.caption ? table.caption.textContent : '';
  const tenses = [...table.tHead.querySelectorAll('th')].map((th) => th.textContent);
  const rows = [...table.tBodies[0].rows];
  const copy = element('div', 'por-tiempo');
  tenses.forEach((tense, column) => {
    const small = element('table', 'formas');
    small.createCaption().textContent = caption ? caption + ' · ' + tense : tense;
    const body = small.createTBody();
    for (const row of rows) {
      const line = body.insertRow();
      const person = element('th', '', row.cells[0].textContent);
      person.scope = 'row';
      line.append(person, row.cells[column + 1].cloneNode(true));
    }
    copy.append(small);
  });
  return copy;
}

let sheetArguments = null;
let sheetName = '';

export async function openSheet() {
  show(sheetPanel, sheetTitle);
  link.setPanel('formas');
  sheetBody.replaceChildren();
  sheetSays.textContent = '';
  sheetArguments = formsArguments();
  if (!sheetArguments) {
    sheetTitle.textContent = 'Formas';
    sheetSays.textContent = 'Elige antes un verbo: Ejemplos o Escribir un verbo.';
    return;
  }
  sheetSays.textContent = 'Preparando las formas…';
  const run = await runForms([...sheetArguments, '--formato', 'html']);
  if (run.status !== 0) {
    sheetSays.textContent = run.messages.replace(/^nivoru-forms: /, '');
    return;
  }
  sheetSays.textContent = '';
  sheetBody.innerHTML = run.output;
  for (const table of sheetBody.querySelectorAll('table.personas')) {
    table.classList.add('por-columnas');
    table.after(byTense(table));
  }
  const heading = sheetBody.querySelector('h1');
  sheetName = heading ? heading.textContent : '';
  sheetTitle.textContent = sheetName ? 'Formas de ' + sheetName : 'Formas';
  // Printed, every page begins with a system; each says whose forms they are.
  for (const section of sheetBody.querySelectorAll('section')) {
    const name = element('p', 'verbo-impreso', sheetName);
    name.setAttribute('aria-hidden', 'true');
    section.prepend(name);
  }
}

async function downloadCsv() {
  if (!sheetArguments) return;
  const run = await runForms([...sheetArguments, '--formato', 'csv']);
  const file = new Blob([run.output], { type: 'text/csv;charset=utf-8' });
  const anchor = document.createElement('a');
  anchor.href = URL.createObjectURL(file);
  anchor.download = (sheetName.split(',')[0] || 'nivoru') + '.csv';
  document.body.append(anchor);
  anchor.click();
  anchor.remove();
  setTimeout(() => URL.revokeObjectURL(anchor.href), 1000);
}

async function copySheet() {
  if (!sheetArguments) return;
  const run = await runForms(sheetArguments);
  try {
    await navigator.clipboard.writeText(run.output);
    sheetSays.textContent = 'Formas copiadas.';
  } catch (error) {
    sheetSays.textContent = 'El navegador no deja copiar: selecciona el texto de la hoja.';
  }
}

// ---- The panels and the page ----

export function setUp(closed, openVerb) {
  onClosed = closed;
  onOpenVerb = openVerb;
  document.getElementById('open-analyse').addEventListener('click', () => openAnalysis());
  document.getElementById('open-sheet').addEventListener('click', () => openSheet());
  analyseButton.addEventListener('click', analyse);
  document.getElementById('sheet-csv').addEventListener('click', downloadCsv);
  document.getElementById('sheet-copy').addEventListener('click', copySheet);
  document.getElementById('sheet-print').addEventListener('click', () => window.print());
  for (const button of document.querySelectorAll('.panel-close')) {
    button.addEventListener('click', close);
  }
  drill.setUp({ show: show, close: close }, openVerb);
  for (const panel of [analysePanel, sheetPanel, document.getElementById('drill')]) {
    panel.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') {
        event.preventDefault();
        close();
      }
    });
  }
  // Ctrl+Enter in the text area analyses, as the button does.
  analyseText.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
      event.preventDefault();
      analyse();
    }
  });
  // The panel the address asks for.
  const asked = link.panelAsked();
  if (asked.name === 'analizar') openAnalysis(asked.value);
  if (asked.name === 'formas') openSheet();
  if (asked.name === 'practicar') drill.openDrill(asked);
}
