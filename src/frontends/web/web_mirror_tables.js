// SPDX-License-Identifier: GPL-2.0-or-later
// The tables of the screen as tables in the mirror: the rows of a table of forms are left out
// of the row-by-row text and a <table> stands in for them, its column heads the tenses, its row
// heads the persons, each head's abbreviation spelt out for speech (the visible text stays the
// screen's), so that a screen reader says "futuro de indicativo, primera persona del singular:
// capiam". What a page turn brings is said as forms, not only as heads.
import {
  boxTablesOf, personTablesOf, panelTableOf, spokenHead, spokenPerson,
} from './web_screen_map.js';

function cell(tag, text, label) {
  const element = document.createElement(tag);
  element.textContent = text;
  if (label && label !== text) element.setAttribute('aria-label', label);
  return element;
}

// A head of its column ('col') or of its row ('row').
function headCell(scope, text, label) {
  const th = cell('th', text, label);
  th.scope = scope;
  return th;
}

function personTable(table, caption) {
  const element = document.createElement('table');
  if (caption) element.append(cell('caption', caption));
  const head = element.createTHead().insertRow();
  head.append(cell('td', ''));
  for (const name of table.heads) head.append(headCell('col', name, spokenHead(name)));
  const body = element.createTBody();
  for (const row of table.rows) {
    const tr = body.insertRow();
    tr.append(headCell('row', row.person, spokenPerson(row.person)));
    for (const form of row.forms) tr.append(cell('td', form === '-' ? '' : form, form === '-'
      ? 'no hay' : ''));
  }
  return element;
}

function panelTable(panel) {
  const element = document.createElement('table');
  const spokenHeading = 'Perfecto pasivo, ' + spokenPerson(panel.person) + ', ' + panel.gender;
  element.append(cell('caption', panel.heading, spokenHeading));
  const head = element.createTHead().insertRow();
  head.append(cell('td', ''));
  head.append(headCell('col', panel.person + ' ' + panel.gender,
    spokenPerson(panel.person) + ', ' + panel.gender));
  const body = element.createTBody();
  for (const row of panel.rows) {
    body.insertRow().append(headCell('row', row.head, spokenHead(row.head)), cell('td', row.form));
  }
  return element;
}

// A boxed table: the forms by the label of their row, under the box's heads, if it has any.
function boxTable(box) {
  const element = document.createElement('table');
  if (box.caption) element.append(cell('caption', box.caption));
  if (box.heads.some((head) => head)) {
    const head = element.createTHead().insertRow();
    head.append(cell('td', ''));
    for (const name of box.heads) head.append(headCell('col', name));
  }
  const body = element.createTBody();
  for (const row of box.rows) {
    const tr = body.insertRow();
    tr.append(headCell('row', row.head, spokenHead(row.head)));
    for (const form of row.forms) tr.append(cell('td', form));
  }
  return element;
}

// The screen's tables, read from its rows: the person tables, the perfect's panel and the
// other boxed tables, and the screen rows each covers.
export function tablesOf(rows) {
  const found = [];
  const tables = personTablesOf(rows);
  tables.forEach((table, i) => {
    const caption = tables.length === 2 ? (i === 0 ? 'Activa' : 'Pasiva') : '';
    const from = table.headRow >= 0 ? table.headRow : table.first - 1;
    found.push({ from: from, to: table.last + 1, build: () => personTable(table, caption),
      table: table, caption: caption });
  });
  const panel = panelTableOf(rows);
  if (panel) {
    found.push({ from: panel.first, to: panel.last, build: () => panelTable(panel),
      panel: panel });
  }
  for (const box of boxTablesOf(rows)) {
    found.push({ from: box.from, to: box.last, build: () => boxTable(box), box: box });
  }
  return found.sort((a, b) => a.from - b.from);
}

let shown = [];
let shownKey = '';

// Puts the tables in place of their rows; the rows outside every table stay as they are.
export function showTables(mirror, lines, rows) {
  const found = tablesOf(rows);
  const key = JSON.stringify(found.map((t) => t.table || t.panel || t.box));
  if (key === shownKey) return found;
  for (const element of shown) element.remove();
  shown = [];
  lines.forEach((line) => { line.hidden = false; });
  for (const table of found) {
    const element = table.build();
    mirror.insertBefore(element, lines[table.from]);
    for (let row = table.from; row <= table.to && row < lines.length; ++row) {
      lines[row].hidden = true;
    }
    shown.push(element);
  }
  shownKey = key;
  return found;
}

function columnSaid(table, column) {
  const forms = table.rows.map((row) => row.forms[column])
    .filter((form) => form && form !== '-');
  return spokenHead(table.heads[column]) + ': ' + forms.join(', ');
}

// What a key that turned a table's page brings, in words: the forms of the tenses that were
// not on the page before, or the panel's forms with their person and gender; '' when the
// tables are the same as before.
export function turnSaid(before, after) {
  const panel = after.find((t) => t.panel);
  const oldPanel = before.find((t) => t.panel);
  if (panel && JSON.stringify(panel.panel) !== JSON.stringify(oldPanel && oldPanel.panel)) {
    const p = panel.panel;
    return 'Perfecto pasivo, ' + spokenPerson(p.person) + ', ' + p.gender + ': ' +
      p.rows.map((row) => row.form).join(', ');
  }
  const tables = after.filter((t) => t.table);
  const oldTables = before.filter((t) => t.table);
  if (!tables.length || !oldTables.length) return '';
  const oldHeads = oldTables[0].table.heads;
  const heads = tables[0].table.heads;
  if (heads.join() === oldHeads.join()) return '';
  const fresh = heads.map((head, i) => i).filter((i) => !oldHeads.includes(heads[i]));
  // A page all new (a wrap to the other end) is named by its heads.
  if (fresh.length > 2 || fresh.length === 0) return heads.map(spokenHead).join(', ');
  const said = [];
  for (const t of tables) {
    const words = fresh.map((i) => columnSaid(t.table, i)).join('; ');
    said.push(t.caption ? t.caption + ', ' + words : words);
  }
  return said.join('. ');
}
