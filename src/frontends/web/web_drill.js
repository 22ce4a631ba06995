// SPDX-License-Identifier: GPL-2.0-or-later
// Practicar: the drill in a panel. The page's second program asks and checks (the same drill
// as nivoru-forms --practicar); the page keeps the boxes of what was missed and the last
// choice in the browser, and sends nothing anywhere.
import { formsProgram, linkOfVerb } from './web_forms.js';
import { forms as state } from './web_state.js';
import * as link from './web_link.js';

const kStoredBoxes = 'nivoru.practicar.cajas';
const kStoredChoice = 'nivoru.practicar.eleccion';
// The choices a link may make, as the CSV's fields name them (practicar=capio,amo&modo=…).
const kLinkFields = ['modo', 'tiempo', 'voz', 'sistema'];
// The moods of the nominal forms, chosen together.
const kNominalMoods = ['infinitivo', 'participio', 'gerundio', 'gerundivo', 'supino'];

const panel = document.getElementById('drill');
const verbsField = document.getElementById('drill-verbs');
const choices = document.getElementById('drill-choices');
const onlyMissed = document.getElementById('drill-missed');
const startButton = document.getElementById('drill-start');
const promptLine = document.getElementById('drill-prompt');
const answerField = document.getElementById('drill-answer');
const verdictBox = document.getElementById('drill-verdict');
const nextButton = document.getElementById('drill-next');
const tableButton = document.getElementById('drill-table');

let panels = null;
let openVerb = () => {};
// Waiting for an answer, showing a verdict, or between rounds.
let stage = 'idle';
let current = null;
let lastVerdict = null;

function stored(key, fallback) {
  try {
    return localStorage.getItem(key) ?? fallback;
  } catch (error) {
    return fallback;
  }
}

function store(key, value) {
  try {
    localStorage.setItem(key, value);
  } catch (error) {
    // A browser without storage still drills; the boxes last as long as the page.
  }
}

function boxes() {
  return stored(kStoredBoxes, '');
}

function checked(name) {
  return [...choices.querySelectorAll('input[name="' + name + '"]')];
}

// The values a link gives for a field the panel has no boxes for (sistema).
let linkOnly = {};

// The values of a field the boxes choose, or none when all (or none) are ticked: no limit.
function chosenValues(name) {
  const inputs = checked(name);
  if (inputs.length === 0) return linkOnly[name] || [];
  const on = inputs.filter((input) => input.checked).map((input) => input.value);
  if (on.length === 0 || on.length === inputs.length) return [];
  return on.flatMap((value) => (value === 'nominales' ? kNominalMoods : [value]));
}

// The verbs asked for: those typed, or else the verb the screens have.
function verbsAsked() {
  const typed = verbsField.value.trim();
  if (typed) return { verbs: typed, conjugation: '' };
  const named = link.verbOf(link.verb());
  if (!named) return { verbs: '', conjugation: '' };
  if (named.example !== undefined) return { verbs: named.example, conjugation: '' };
  return { verbs: named.parts.join(' ').trim(), conjugation: named.conjugation };
}

function commandLine(asked) {
  const args = ['--practicar', asked.verbs];
  if (asked.conjugation) args.push('--conjugacion', asked.conjugation);
  for (const name of kLinkFields) {
    const values = chosenValues(name);
    if (values.length) args.push('--' + name, values.join(','));
  }
  if (onlyMissed.checked) args.push('--solo-fallos');
  return args;
}

function saveChoice() {
  const choice = { verbs: verbsField.value, missed: onlyMissed.checked };
  for (const name of kLinkFields) {
    choice[name] = checked(name).filter((input) => input.checked).map((input) => input.value);
  }
  store(kStoredChoice, JSON.stringify(choice));
}

function restoreChoice(fromLink) {
  let choice = {};
  try {
    choice = JSON.parse(stored(kStoredChoice, '{}')) || {};
  } catch (error) {
    choice = {};
  }
  if (fromLink) choice = fromLink;
  verbsField.value = choice.verbs || '';
  onlyMissed.checked = !!choice.missed;
  for (const name of kLinkFields) {
    const on = choice[name];
    for (const input of checked(name)) {
      input.checked = !Array.isArray(on) || on.length === 0 || on.includes(input.value) ||
        (input.value === 'nominales' && on.some((value) => kNominalMoods.includes(value)));
    }
  }
}

function say(text) {
  promptLine.textContent = text;
}

function showPrompt(prompt) {
  current = prompt;
  stage = 'answer';
  say(prompt.pregunta + ' (' + prompt.numero + ' de ' + prompt.de + ')');
  verdictBox.replaceChildren();
  nextButton.hidden = true;
  tableButton.hidden = true;
  answerField.value = '';
  answerField.disabled = false;
  answerField.readOnly = false;
  answerField.focus();
}

function showSummary(summary) {
  stage = 'idle';
  current = null;
  say(summary.texto);
  answerField.disabled = true;
  nextButton.hidden = true;
  startButton.textContent = 'Otra ronda';
  startButton.focus();
}

function verdictLines(verdict) {
  return verdict.texto.split('\n');
}

let after = null;

function showVerdict(answered) {
  const verdict = answered.veredicto;
  lastVerdict = { verdict: verdict, verb: current.verbo };
  stage = 'verdict';
  verdictBox.replaceChildren(...verdictLines(verdict).map((line) => {
    const paragraph = document.createElement('p');
    paragraph.textContent = line;
    return paragraph;
  }));
  verdictBox.dataset.right = verdict.bien ? 'sí' : 'no';
  // The answer stays where it was typed, and the field keeps the focus (and a phone its
  // keyboard): ENTER there again goes on.
  answerField.readOnly = true;
  tableButton.hidden = verdict.bien || !verdict.pantalla;
  nextButton.hidden = false;
  after = answered;
}

async function start() {
  const asked = verbsAsked();
  if (!asked.verbs) {
    say('Escribe un verbo (capio) o elige antes uno en las pantallas.');
    return;
  }
  saveChoice();
  const started = performance.now();
  startButton.disabled = true;
  say('Preparando la ronda…');
  try {
    const program = await formsProgram();
    const seed = crypto.getRandomValues(new Uint32Array(1))[0];
    const round = JSON.parse(program.ccall('nivoru_drill_start', 'string',
      ['string', 'string', 'number'], [commandLine(asked).join('\x1f'), boxes(), seed]));
    if (round.error) {
      say(round.error);
      return;
    }
    if (round.aviso) verdictBox.textContent = round.aviso;
    if (round.pregunta) showPrompt(round.pregunta);
    else if (round.resumen) showSummary(round.resumen);
    state.lastStartMs = performance.now() - started;
  } catch (error) {
    say('No se ha podido empezar: ' + error);
  } finally {
    startButton.disabled = false;
  }
}

async function answer() {
  const text = answerField.value;
  if (!text.trim() || stage !== 'answer') return;
  const program = await formsProgram();
  const started = performance.now();
  const answered = JSON.parse(program.ccall('nivoru_drill_answer', 'string', ['string'], [text]));
  state.lastCheckMs = performance.now() - started;
  if (answered.cajas !== undefined) store(kStoredBoxes, answered.cajas);
  if (answered.veredicto) showVerdict(answered);
  else if (answered.resumen) showSummary(answered.resumen);
}

function goOn() {
  if (stage !== 'verdict' || !after) return;
  if (after.pregunta) showPrompt(after.pregunta);
  else if (after.resumen) showSummary(after.resumen);
}

async function openTable() {
  if (!lastVerdict) return;
  const found = await linkOfVerb(lastVerdict.verb);
  if (!found.link) {
    tableButton.disabled = true;
    tableButton.title = found.problem || 'Las pantallas no muestran este verbo';
    return;
  }
  panels.close();
  openVerb(found.link + '&pantalla=' + lastVerdict.verdict.pantalla);
}

// The drill a link asks for ("practicar=capio,amo&modo=subjuntivo"), as a choice.
function linkChoice(asked) {
  const choice = { verbs: asked.value || '', missed: false };
  for (const name of kLinkFields) {
    const value = link.fieldAsked(name);
    if (value) choice[name] = value.split(',');
  }
  return choice;
}

export function openDrill(asked) {
  const fromLink = asked ? linkChoice(asked) : null;
  linkOnly = {};
  for (const name of kLinkFields) {
    if (fromLink && fromLink[name] && checked(name).length === 0) linkOnly[name] = fromLink[name];
  }
  restoreChoice(fromLink);
  panels.show(panel, verbsField);
  link.setPanel('practicar');
  stage = 'idle';
  if (asked && asked.value) start();
}

export function setUp(panelsModule, opener) {
  panels = panelsModule;
  openVerb = opener;
  document.getElementById('open-drill').addEventListener('click', () => openDrill());
  startButton.addEventListener('click', start);
  nextButton.addEventListener('click', goOn);
  tableButton.addEventListener('click', openTable);
  // ENTER checks the answer, and ENTER again goes on.
  answerField.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    if (stage === 'verdict') goOn();
    else answer();
  });
  verbsField.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      start();
    }
  });
}
