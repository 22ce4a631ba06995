// SPDX-License-Identifier: GPL-2.0-or-later
// What the screen's text holds beyond its rows, read from the same cells the canvas shows (the
// 30 rows as the display hands them over, frame lines as box-drawing characters, and each
// cell's colour): where a menu's items are and which is highlighted, the numbered choices of a
// page that asks for a digit, and a table of forms with its column and row heads. The touch
// on the screen and the mirror for screen readers both read it; nothing here draws.

// The menu chooser's pointers beside the highlighted item.
const kLeftPointer = '►';
// Menus draw their pointer five columns left of the item text and their frame three columns
// right of the pointer (the chooser's geometry).
const kPointerToFrame = 3;

// The menu on the screen: its items' rows (0-based), the highlighted one's index, and the
// columns from its left pointer to its right one; null when no item is highlighted in a frame.
export function menuOf(rows, colours, columns, highlight) {
  for (let row = 0; row < rows.length; ++row) {
    const column = rows[row].indexOf(kLeftPointer);
    if (column < 0 || colours[row * columns + column] !== highlight) continue;
    const frame = column + kPointerToFrame;
    let top = row;
    while (top > 0 && rows[top][frame] === '│') --top;
    let bottom = row;
    while (bottom + 1 < rows.length && rows[bottom + 1][frame] === '│') ++bottom;
    if (rows[top][frame] !== '┌' || bottom + 1 >= rows.length || rows[bottom + 1][frame] !== '└') {
      return null;
    }
    const items = [];
    for (let item = top + 1; item <= bottom; ++item) {
      items.push(rows[item].slice(frame + 1, rows[item].indexOf('│', frame + 1)).trim());
    }
    const right = rows[row].indexOf('◄', frame);
    return {
      first: top + 1, items: items, current: row - top - 1, left: column,
      right: right < 0 ? rows[row].length - 1 : right,
    };
  }
  return null;
}

// A page that asks for a digit ("teclea su número") lists its choices as "   1.  …".
export function numberedChoiceAt(rows, row) {
  if (!rows.some((text) => /teclea su número/.test(text))) return null;
  const match = /^[│ ]{2,7}([1-9])\. /.exec(rows[row] || '');
  return match ? match[1] : null;
}

// Whether the page turns with ◄ and ► (its key help says so: "flechas ◄  ►", or the perfect's
// "Género M-F-N:  ◄  ►"; a menu's pointers stand the other way round).
export function turnsPages(rows) {
  return rows.some((text) => /◄ +►/.test(text));
}

// The keys a tap on a cell (0-based row and column) stands for: moving to a menu item and
// ENTER, a numbered choice's digit, or on a page that turns the arrow of the screen's left or
// right third; none for anywhere else.
export function keysForTap(rows, colours, columns, highlight, row, column) {
  const menu = menuOf(rows, colours, columns, highlight);
  if (menu) {
    const item = row - menu.first;
    if (item < 0 || item >= menu.items.length || menu.items[item] === '') return [];
    if (column < menu.left || column > menu.right) return [];
    const step = item > menu.current ? 'ArrowDown' : 'ArrowUp';
    return Array(Math.abs(item - menu.current)).fill(step).concat(['Enter']);
  }
  const digit = numberedChoiceAt(rows, row);
  if (digit) return [digit];
  if (turnsPages(rows)) {
    const third = Math.round(columns / 3);
    if (column < third) return ['ArrowLeft'];
    if (column >= columns - third) return ['ArrowRight'];
  }
  return [];
}

// The abbreviations of the tables, as a screen reader says them.
const kSpokenHeads = {
  'Pres. ind.': 'presente de indicativo', 'Impf. ind.': 'imperfecto de indicativo',
  'Fut. ind.': 'futuro de indicativo', 'Pres. subj.': 'presente de subjuntivo',
  'Impf. subj': 'imperfecto de subjuntivo', 'Impf. subj.': 'imperfecto de subjuntivo',
  'Pres. imp.': 'presente de imperativo', 'Fut. imp.': 'futuro de imperativo',
  'Perf. ind.': 'perfecto de indicativo', 'Plusc. ind.': 'pluscuamperfecto de indicativo',
  'Fut. perf.': 'futuro perfecto', 'Perf. subj.': 'perfecto de subjuntivo',
  'Plusc. subj.': 'pluscuamperfecto de subjuntivo',
};
const kPersons = { 1: 'primera', 2: 'segunda', 3: 'tercera' };

export function spokenHead(head) {
  return kSpokenHeads[head] || head;
}

// "s1" as it is said: "primera persona del singular".
export function spokenPerson(code) {
  const match = /^([sp])([123])$/.exec(code);
  if (!match) return code;
  return kPersons[match[2]] + ' persona del ' + (match[1] === 's' ? 'singular' : 'plural');
}

function columnsOf(rows) {
  return rows.length ? rows[0].length : 0;
}

// Runs of text apart by two blanks or more, with the column each starts at.
function cellsOf(text, from, to) {
  const cells = [];
  const pattern = /\S+(?: \S+)*/g;
  const part = text.slice(from, to);
  for (let match = pattern.exec(part); match; match = pattern.exec(part)) {
    cells.push({ text: match[0], column: from + match.index });
  }
  return cells;
}

// The tables of forms by person ("s1 │ amo  amabam …" under a row of tense heads): each with
// its column heads, and rows of a person's code and one form a column ('' where none). Blocks
// apart by a rule (├) are tables of their own (the active and the passive voice). Rows are
// 0-based screen rows.
export function personTablesOf(rows) {
  const tables = [];
  let current = null;
  for (let row = 0; row < rows.length; ++row) {
    const person = /^([sp][123]) │/.exec(rows[row]);
    if (!person) {
      current = null;
      continue;
    }
    if (!current) {
      // A block under a rule takes the heads of the block above it.
      const above = tables[tables.length - 1];
      let heads = above && above.last === row - 2 ? above.heads : null;
      let headRow = -1;
      if (!heads) {
        headRow = row - 1;
        while (headRow >= 0 && /^[\s┌─┐]*$/.test(rows[headRow])) --headRow;
        heads = cellsOf(rows[headRow] || '', 0, columnsOf(rows));
      }
      current = { heads: heads, headRow: headRow, first: row, last: row, rows: [] };
      tables.push(current);
    }
    const end = rows[row].lastIndexOf('│');
    const forms = current.heads.map(() => '');
    for (const cell of cellsOf(rows[row], 4, end)) {
      let at = 0;
      current.heads.forEach((head, i) => { if (head.column <= cell.column + 1) at = i; });
      forms[at] = cell.text;
    }
    current.rows.push({ row: row, person: person[1], forms: forms });
    current.last = row;
  }
  return tables.map((table) => ({
    heads: table.heads.map((head) => head.text), headRow: table.headRow, first: table.first,
    last: table.last,
    rows: table.rows,
  }));
}

// The perfect's passive panel: its heading ("Perfecto pasivo (s1 masculino)") and a row for
// each tense, its form in the box beside it.
export function panelTableOf(rows) {
  for (let row = 0; row + 2 < rows.length; ++row) {
    const heading = /^\s*(Perfecto pasivo) \(([sp][123]) (\S+)\)\s*$/.exec(rows[row]);
    if (!heading) continue;
    const body = [];
    for (let line = row + 2; line < rows.length; ++line) {
      const match = /^\s+(\S.*?)\s+│ (.*?)\s*│/.exec(rows[line]);
      if (!match) break;
      body.push({ row: line, head: match[1], form: match[2] });
    }
    return {
      heading: rows[row].trim(), first: row, last: row + 1 + body.length + 1,
      person: heading[2], gender: heading[3], rows: body,
    };
  }
  return null;
}

// The other boxed tables of forms (the nominal forms, the periphrases): a label left of the
// box on each row, the forms inside it under the heads written above the box (or above the box
// before it: "Sustantivos  Adjetivos" heads the three boxes of the nominal forms), and the line
// left above the box as its caption ("Sobre el tema de presente:"). Rows are 0-based.
export function boxTablesOf(rows) {
  const tables = [];
  let heads = null;
  for (let top = 0; top < rows.length; ++top) {
    const edge = rows[top].indexOf('┌');
    if (edge <= 0 || rows[top].slice(0, edge).trim() !== '') continue;
    const right = rows[top].indexOf('┐', edge);
    let bottom = top + 1;
    while (bottom < rows.length && rows[bottom][edge] === '│') ++bottom;
    if (bottom >= rows.length || rows[bottom][edge] !== '└') continue;
    let caption = '';
    let headed = false;
    let from = top;
    for (let above = top - 1; above >= 0 && above >= top - 3; --above) {
      // The box above ends the search: its heads stand for this one too.
      if (/[└┘─]/.test(rows[above])) break;
      const left = rows[above].slice(0, edge).trim();
      const inside = cellsOf(rows[above], edge, right + 1);
      if (inside.length && !left && !headed) {
        heads = inside;
        headed = true;
        from = above;
      }
      if (left && !caption) {
        caption = left;
        from = Math.min(from, above);
      }
    }
    // The perfect's passive panel is read apart (panelTableOf), with its person and gender.
    if (heads && heads.length === 1 && /^Perfecto pasivo \(/.test(heads[0].text)) {
      heads = null;
      top = bottom;
      continue;
    }
    const body = [];
    for (let row = top + 1; row < bottom; ++row) {
      const label = rows[row].slice(0, edge).trim();
      const cells = cellsOf(rows[row], edge + 1, right);
      if (!label && !cells.length) continue;
      body.push({ row: row, head: label, cells: cells });
    }
    if (!body.length || body.some((row) => !row.head) ||
        body.some((row) => /^[sp][123]$/.test(row.head))) continue;
    const columns = heads || [{ text: '', column: edge + 2 }];
    tables.push({
      from: from, first: top, last: bottom, caption: caption,
      heads: columns.map((head) => head.text),
      rows: body.map((row) => {
        const forms = columns.map(() => '');
        for (const found of row.cells) {
          let at = 0;
          columns.forEach((head, i) => { if (head.column <= found.column + 1) at = i; });
          forms[at] = forms[at] ? forms[at] + ' ' + found.text : found.text;
        }
        return { row: row.row, head: row.head, forms: forms };
      }),
    });
    top = bottom;
  }
  return tables;
}
