// SPDX-License-Identifier: GPL-2.0-or-later
// The verb link: the program reads the address's fragment when a run starts, to enter the
// verb it names, and gives the link of each new verb (and of the screen it shows), which
// replaces the fragment so that the address can be copied, reloaded or started again with the
// same verb and screen. A panel that is open adds its own field ("formas", "analizar=texto").
// A link that names no verb is said in one line above the screen, and stays in the address,
// so that it can be put right there.
const problemLine = document.getElementById('link-problem');

// The fields the page keeps for its panels; the program never sees them.
const kPanelFields = new Set(['formas', 'analizar', 'practicar', 'modo', 'tiempo', 'voz',
  'sistema']);

// A link typed into the address bar while the page is open starts the program on it.
window.addEventListener('hashchange', function () { location.reload(); });

let shownVerb = '';
let shownYet = false;
let shownPanel = '';

function fieldsOf(fragment) {
  return fragment.split('&').filter((field) => field !== '');
}

function nameOf(field) {
  const equals = field.indexOf('=');
  return equals < 0 ? field : field.slice(0, equals);
}

function fragment() {
  return location.hash.replace(/^#/, '');
}

// While the lexicon completes a link, the program starts on none, and then on the whole.
let held = false;
export function hold(on) {
  held = on;
}

// The link the program was last asked for, and one it refused: a new run on the same page
// (after an end) starts on no verb rather than say the problem again.
let lastAsked = '';
let refusedLink = null;

// What the program is asked for: the address's fragment without the panels' fields.
export function asked() {
  if (held) return '';
  const link = fieldsOf(fragment()).filter((field) => !kPanelFields.has(nameOf(field)))
    .join('&');
  lastAsked = link === refusedLink ? '' : link;
  return lastAsked;
}

// The panel the address asks for: its name and, for "analizar=texto", the text.
export function panelAsked() {
  for (const field of fieldsOf(fragment())) {
    const name = nameOf(field);
    if (!['formas', 'analizar', 'practicar'].includes(name)) continue;
    const value = field.length > name.length ? field.slice(name.length + 1) : undefined;
    try {
      return { name: name, value: value === undefined ? undefined : decodeURIComponent(value) };
    } catch (error) {
      return { name: name, value: undefined };
    }
  }
  return { name: '', value: undefined };
}

// The value of a field of the address ("modo" of "practicar=capio&modo=subjuntivo"), decoded;
// '' for none.
export function fieldAsked(wanted) {
  for (const field of fieldsOf(fragment())) {
    if (nameOf(field) !== wanted) continue;
    try {
      return decodeURIComponent(field.slice(wanted.length + 1));
    } catch (error) {
      return '';
    }
  }
  return '';
}

// The verb a link names: { example } for "ejemplo=amo", { parts, conjugation } for
// "verbo=capio,cepi,captum&conjugacion=3m" (parts decoded, in order, empty ones kept); null for
// a link that names none or is not well written (the program says what is wrong with it).
export function verbOf(fragmentOfLink) {
  const values = new Map();
  for (const field of fieldsOf(fragmentOfLink)) {
    const name = nameOf(field);
    values.set(name === 'conjugaci%C3%B3n' ? 'conjugacion' : name, field.slice(name.length + 1));
  }
  try {
    if (values.has('ejemplo')) return { example: decodeURIComponent(values.get('ejemplo')) };
    if (!values.has('verbo')) return null;
    // As the program reads them: a comma, escaped or not, blanks and '+' separate the parts.
    const parts = decodeURIComponent(values.get('verbo')).replace(/[+\t]/g, ' ').trim();
    return {
      parts: parts.split(/ *, *| +/),
      conjugation: decodeURIComponent(values.get('conjugacion') || ''),
    };
  } catch (error) {
    return null;
  }
}

// The verb a link names only by its present ("verbo=laudo"), with its class if it has one,
// which the lexicon completes; null for any other link.
export function presentAlone(fragmentAsked) {
  const named = verbOf(fragmentAsked);
  if (!named || !named.parts || named.parts.length !== 1 || named.parts[0] === '') return null;
  return { present: plainWord(named.parts[0]), conjugation: named.conjugation };
}

// A word as the program spells a link's part: without capitals, macrons or accents (ÁMŌ is
// amo), æ and œ as ae and oe; what is no letter is left for the lexicon to refuse.
function plainWord(word) {
  return word.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase()
    .replace(/æ/g, 'ae').replace(/œ/g, 'oe');
}

// The fields of a link other than its verb ("pantalla=perfecto"), to keep beside a verb the
// lexicon completed.
export function otherFields(fragmentAsked) {
  return fieldsOf(fragmentAsked)
    .filter((field) => !['verbo', 'conjugacion', 'conjugaci%C3%B3n'].includes(nameOf(field)));
}

function write() {
  const base = location.href.split('#')[0];
  // Until the program shows its first link, the address keeps the one it was opened with.
  const verbPart = shownYet ? shownVerb : asked();
  const fields = [verbPart, shownPanel].filter((part) => part !== '').join('&');
  const address = fields ? base + '#' + fields : base;
  if (address === location.href) return;
  try {
    history.replaceState(history.state, '', address);
  } catch (error) {
    // Some hosts (a page opened from a file in some browsers) refuse it: the link is lost,
    // the program is not.
  }
}

// The link of the verb (and screen) the program shows.
export function show(link) {
  shownVerb = link;
  shownYet = true;
  write();
}

// The link of the verb shown, without the screen: what a sheet of its forms is made from.
// Before the program has shown any, the verb the address asks for.
export function verb() {
  const fields = shownYet ? shownVerb : asked();
  return fieldsOf(fields).filter((field) => nameOf(field) !== 'pantalla').join('&');
}

// The panel's field while it is open ("formas", "analizar=…"), '' when none is.
export function setPanel(field) {
  shownPanel = field;
  write();
}

// Puts a link in the address for the program's next run to read, keeping the open panel's
// field.
export function replace(link) {
  shownVerb = link;
  write();
}

// Says why the link `broken` (by default the one the program was just asked for) names no
// verb, and puts it back in the address.
export function sayProblem(text, broken = lastAsked) {
  problemLine.textContent = text;
  problemLine.hidden = !text;
  if (!text || !broken) return;
  refusedLink = broken;
  shownVerb = broken;
  write();
}
